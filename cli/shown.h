// How the system's things are shown: catalogue paths as this system writes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

std::string ShownPath(std::u16string_view path);
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace cli
