/*
 * Holds two process-wide pointers: a shell manager that registers itself and is not owned here,
 * and a visual manager that is owned.
 */
#include "framework/managers.h"

#include <memory>

namespace {

CShellManager* g_shellManager = nullptr;
std::unique_ptr<CMFCVisualManager> g_visualManager;

}  // namespace

CShellManager::CShellManager() {
  // The first live instance stays registered; one made meanwhile changes nothing, here or when
  // destroyed.
  if (g_shellManager == nullptr) g_shellManager = this;
}

CShellManager::~CShellManager() {
  if (g_shellManager == this) g_shellManager = nullptr;
}

CShellManager* AfxGetShellManager() { return g_shellManager; }

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)

BOOL CMFCVisualManager::SetDefaultManager(const CRuntimeClass* managerClass) {
  if (managerClass == nullptr || !managerClass->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) {
    return FALSE;
  }
  std::unique_ptr<CObject> made(managerClass->CreateObject());
  if (!made) return FALSE;
  // The IsDerivedFrom check makes this cast valid. The previous manager is deleted, so pointers
  // GetInstance gave earlier end here.
  g_visualManager.reset(static_cast<CMFCVisualManager*>(made.release()));
  return TRUE;
}

CMFCVisualManager* CMFCVisualManager::GetInstance() { return g_visualManager.get(); }
