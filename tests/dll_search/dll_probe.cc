// Loads each DLL named on its command line, as a program does at run time, and prints one line
// per name: the name, a tab, the file the system loaded ("-" for none). With --restrict first, it
// makes the programs' start-up call before.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "os/utf.h"
#include "os/win32/dll_search.h"

namespace {

std::string Utf8(const std::wstring& text) {
  return Utf8FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int first = 1;
  if (argc > 1 && std::wcscmp(argv[1], L"--restrict") == 0) {
    if (!RestrictDllSearchToSystem()) {
      std::printf("the DLL search could not be restricted\n");
      return 2;
    }
    first = 2;
  }
  for (int i = first; i < argc; ++i) {
    const HMODULE module = LoadLibraryW(argv[i]);
    std::wstring file = L"-";
    if (module != nullptr) {
      file.resize(32768);
      file.resize(GetModuleFileNameW(module, file.data(), static_cast<DWORD>(file.size())));
    }
    std::printf("%s\t%s\n", Utf8(argv[i]).c_str(), Utf8(file).c_str());
  }
  return 0;
}
