#include "cli/shown.h"

#include <algorithm>

#include "os/utf.h"

namespace cli {

namespace fs = std::filesystem;

// A catalogue path as this system writes paths.
std::string ShownPath(std::u16string_view path) {
  std::string shown = Utf8FromUtf16(path);
#ifndef _WIN32
  std::replace(shown.begin(), shown.end(), '\\', '/');
#endif
  return shown;
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace cli
