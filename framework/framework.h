// Everything the Windows front end is written in.
#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>  // after windows.h, whose types it uses
// clang-format on

#include "framework/cmd_target.h"
#include "framework/dialog.h"
#include "framework/folder_watch.h"
#include "framework/managers.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
