// UTF-8 and UTF-16, converted without regard to the locale.
#pragma once

#include <string>
#include <string_view>

// A lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// Every ill-formed sequence (each maximal subpart) becomes one U+FFFD.
std::u16string Utf16FromUtf8(std::string_view bytes);
