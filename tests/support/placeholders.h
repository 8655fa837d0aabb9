// The placeholders a text takes ("{0}" … "{9}", and named ones such as "{cause}"), sorted; "{{" is
// none. The tables of every language are checked against the English with it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::u16string> Placeholders(std::u16string_view text) {
  std::vector<std::u16string> names;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'{') continue;
    if (i + 1 < text.size() && text[i + 1] == u'{') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           ((text[end] >= u'a' && text[end] <= u'z') || (text[end] >= u'0' && text[end] <= u'9') ||
            text[end] == u'-' || text[end] == u':')) {
      ++end;
    }
    if (end > i + 1 && end < text.size() && text[end] == u'}') {
      names.emplace_back(text.substr(i + 1, end - i - 1));
      i = end;
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}
