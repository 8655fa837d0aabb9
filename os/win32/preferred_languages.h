// The user's preferred UI languages, as Windows names them.
#pragma once

#include <windows.h>

#include <string>

// Names ("ru-RU", "zh-TW"), each ended by a NUL; empty where Windows gives none.
inline std::u16string PreferredUiLanguageNames() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return {};
  }
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(names.data()), size);
}
