#include "os/win32/dll_search.h"

#include <windows.h>

#include <cstddef>

// The load configuration that the system reads before the program runs: DependentLoadFlags makes
// the DLLs that the program imports come from the system folder as well. ld writes the structure
// but not the header's data directory that points to it; cmake/set_load_config does that after the
// link. It lives here, with the run-time restriction, so that every program that calls that one
// also carries this one. mingw's header still calls the field Reserved1.
namespace {
constexpr IMAGE_LOAD_CONFIG_DIRECTORY LoadConfig() {
  IMAGE_LOAD_CONFIG_DIRECTORY config{};
  config.Size = sizeof(IMAGE_LOAD_CONFIG_DIRECTORY);
  config.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
  return config;
}
}  // namespace

// Constant-initialised: the system reads it before any of our code has run.
extern "C" constinit const IMAGE_LOAD_CONFIG_DIRECTORY _load_config_used = LoadConfig();
static_assert(offsetof(IMAGE_LOAD_CONFIG_DIRECTORY, Reserved1) == (sizeof(void*) == 8 ? 78 : 54),
              "DependentLoadFlags is where the system reads it");

bool RestrictDllSearchToSystem() {
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  if (kernel32 == nullptr) return false;
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(
      reinterpret_cast<void*>(GetProcAddress(kernel32, "SetDefaultDllDirectories")));
  return setDefault != nullptr && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}
