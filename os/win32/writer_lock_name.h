// The name of a definitions file's writer lock on Windows, without its namespace prefix.
#pragma once

#include <string>
#include <string_view>

#include "os/file_services.h"

// Held with the name, Missing when the file's folder does not exist, Failed otherwise.
LockStatus WriterLockName(std::u16string_view defPath, std::wstring* mutexName);
