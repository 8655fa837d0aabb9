/*
 * Answers two Windows questions for the game search: whether a file exists but lies past the
 * ordinary path limit, and which folder the registry gives for the store. Both ask for a size,
 * then fill a buffer; failure gives false or an empty path.
 */
#include <windows.h>

#include <cwchar>
#include <string>

#include "cli/game_search.h"

bool IsTooLongToOpen(const std::filesystem::path& file) {
  const std::wstring& given = file.native();
  const DWORD needed = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return false;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(given.c_str(), needed, full.data(), nullptr);
  // On success the length leaves out the terminating NUL that `needed` counts, so a result not
  // below `needed` means the buffer was too small.
  if (length == 0 || length >= needed) return false;
  full.resize(length);
  // MAX_PATH (260) counts the NUL: 259 characters still fit, 260 do not.
  if (full.size() < MAX_PATH || full.starts_with(L"\\\\?\\")) return false;
  // Only the long form reaches it; the paths the rows open do not.
  const std::wstring extended =
      full.starts_with(L"\\\\") ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
  const DWORD attributes = GetFileAttributesW(extended.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::filesystem::path SteamPathFromRegistry() {
  constexpr const wchar_t* kKey = L"Software\\Valve\\Steam";
  // The value may grow between asking its size and reading it.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"SteamPath", RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
      return {};
    }
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kKey, L"SteamPath", RRF_RT_REG_SZ,
                                        nullptr, value.data(), &bytes);
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) return {};
    // The size read counts the terminator and the buffer has a spare character, so the path is cut
    // at its first NUL.
    value.resize(wcsnlen(value.data(), value.size()));
    return std::filesystem::path(value);
  }
  return {};
}
