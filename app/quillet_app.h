// The application object: prepares the process and runs the main dialog to its end.
#pragma once

#include "framework/framework.h"

class CQuilletApp : public CWinApp {
 public:
  CQuilletApp();

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CQuilletApp theApp;
