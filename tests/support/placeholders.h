// The placeholders a text takes ("{0}" … "{9}"), sorted; "{{" is none. The tables of every
// language are checked against the English with it.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

inline std::vector<int> Placeholders(std::u16string_view text) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'{') continue;
    if (i + 1 < text.size() && text[i + 1] == u'{') {
      ++i;
    } else if (i + 2 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9' &&
               text[i + 2] == u'}') {
      numbers.push_back(text[i + 1] - u'0');
    }
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}
