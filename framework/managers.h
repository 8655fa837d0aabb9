// The shell manager and the visual manager that an application sets up at start-up.
#pragma once

#include "framework/cmd_target.h"

// One per process; shell controls find it through AfxGetShellManager().
class CShellManager : public CObject {
 public:
  CShellManager();
  ~CShellManager() override;
  CShellManager(const CShellManager&) = delete;
  CShellManager& operator=(const CShellManager&) = delete;
};

CShellManager* AfxGetShellManager();

// How framework-drawn parts look. The process has one default manager, made from a run-time class.
class CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)

 public:
  // Replaces the default manager by a new object of this class (derived from CMFCVisualManager).
  static BOOL SetDefaultManager(const CRuntimeClass* managerClass);
  static CMFCVisualManager* GetInstance();
};

// The native Windows look.
class CMFCVisualManagerWindows : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerWindows)
};
