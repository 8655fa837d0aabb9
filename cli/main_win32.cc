// quillet-cli.exe: the command line on Windows, with the same commands, output and exit codes.
#include <windows.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/quillet_cli.h"
#include "cli/std_handle_buffer.h"
#include "cli/words.h"
#include "os/utf.h"
#include "os/win32/dll_search.h"
#include "os/win32/preferred_languages.h"

int wmain(int argc, wchar_t** argv) {
  // Before anything can load a DLL: the folder it lies in may hold one of a system DLL's name.
  RestrictDllSearchToSystem();
  // Raw bytes: a pipe or a file gets exactly what quillet writes on Linux, LF line ends included.
  StdHandleBuffer outBuffer(STD_OUTPUT_HANDLE), errBuffer(STD_ERROR_HANDLE);
  std::ostream out(&outBuffer), err(&errBuffer);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::wstring_view arg(argv[i]);
    args.push_back(Utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(arg.data()), arg.size())));
  }
  // As it is typed: without its folder and its .exe.
  if (argc > 0) {
    std::filesystem::path name = std::filesystem::path(argv[0]).filename();
    if (_wcsicmp(name.extension().c_str(), L".exe") == 0) name.replace_extension();
    const std::wstring text = name.wstring();
    cli::SetProgramName(Utf8FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size())));
  }
  const int code =
      RunQuillet(args, out, err,
                 LanguagesOfWindowsUser(PreferredUiLanguageNames(), GetUserDefaultUILanguage()));
  out.flush();
  err.flush();
  return code;
}
