// The command line's own words in its messages' language, and the lists and counts they name.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/cli_texts.h"
#include "os/file_services.h"
#include "os/utf.h"
#include "patch/texts.h"

namespace cli {

// The name the command line was started as (argv[0]'s, without its folder and, on Windows, its
// .exe), which its messages and usage say; "quillet" until it is set.
const std::string& ProgramName();
void SetProgramName(std::string_view name);
// What each line on stderr starts with: "quillet: ".
inline std::string Prefix() { return ProgramName() + ": "; }

// ASCII lower case: row names, commands and states are matched in any case.
std::string Lower(std::string_view text);

// The rows' texts follow UiLanguage(); these, the messages' language.
class Words {
 public:
  // `cLocale`: the C locale chose the language, so the system's texts are the C locale's.
  explicit Words(Language language, bool cLocale = false)
      : language_(language),
        system_(cLocale
                    ? SystemLanguage{}
                    : SystemLanguage{NamesOf(language).ownLangId, NamesOf(language).posixLocale}) {}
  std::string operator()(CliTextId id) const { return Utf8FromUtf16(CliTextOf(id, language_)); }
  std::string operator()(CliTextId id, std::string_view a) const {
    return Utf8FromUtf16(FormatText(CliTextOf(id, language_), {Utf16FromUtf8(a)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b) const {
    return Utf8FromUtf16(
        FormatText(CliTextOf(id, language_), {Utf16FromUtf8(a), Utf16FromUtf8(b)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b,
                         std::string_view c) const {
    return Utf8FromUtf16(FormatText(CliTextOf(id, language_),
                                    {Utf16FromUtf8(a), Utf16FromUtf8(b), Utf16FromUtf8(c)}));
  }
  std::string operator()(CliTextId id, std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) const {
    return Utf8FromUtf16(
        FormatText(CliTextOf(id, language_),
                   {Utf16FromUtf8(a), Utf16FromUtf8(b), Utf16FromUtf8(c), Utf16FromUtf8(d)}));
  }
  // A text whose placeholders are named ("{row}", "{path}", "{cause}").
  struct Named {
    std::string_view name;
    std::string_view value;
  };
  std::string Fill(CliTextId id, std::initializer_list<Named> named) const {
    std::vector<std::u16string> names, values;
    for (const Named& arg : named) {
      names.push_back(Utf16FromUtf8(arg.name));
      values.push_back(Utf16FromUtf8(arg.value));
    }
    std::vector<NamedArg> args;
    for (std::size_t i = 0; i < names.size(); ++i) args.push_back({names[i], values[i]});
    return Utf8FromUtf16(FormatNamed(CliTextOf(id, language_), args));
  }
  // The system's own text of an error in the messages' language where the system has it; empty
  // for an error without one.
  std::string System(const OsError& error) const {
    return error.text.empty() && error.code == 0 ? std::string()
                                                 : Utf8FromUtf16(OsErrorText(error, system_));
  }
  // A text of the rows' table, but in the messages' language.
  std::string operator()(TextId id) const { return Utf8FromUtf16(TextOf(id, language_)); }
  // A count as the texts say it: a word where the language has one.
  std::string Count(int count) const {
    const std::u16string_view words = CliTextOf(CliTextId::NumberWords, language_);
    std::size_t begin = 0;
    for (int i = 0; begin <= words.size(); ++i) {
      const std::size_t end = std::min(words.find(u' ', begin), words.size());
      if (i == count) return Utf8FromUtf16(words.substr(begin, end - begin));
      begin = end + 1;
    }
    return std::to_string(count);
  }
  std::string List(const std::vector<std::string>& items) const {
    std::string list;
    for (const std::string& item : items) {
      if (!list.empty()) list += (*this)(CliTextId::ListSeparator);
      list += item;
    }
    return list;
  }
  // "a、b 或 c"
  std::string Choice(std::vector<std::string> items) const {
    if (items.size() < 2) return List(items);
    const std::string last = std::move(items.back());
    items.pop_back();
    return (*this)(CliTextId::ListOr, List(items), last);
  }
  // The names --lang takes, each language's alias beside its tag.
  std::string Tags() const {
    std::vector<std::string> tags;
    for (const LanguageNames& names : kLanguages) {
      tags.emplace_back(names.tag);
      if (!names.alias.empty()) tags.emplace_back(names.alias);
    }
    return Choice(std::move(tags));
  }
  std::string TagsWithAliases() const {
    std::vector<std::string> tags;
    for (const LanguageNames& names : kLanguages) {
      tags.push_back(names.alias.empty()
                         ? std::string(names.tag)
                         : (*this)(CliTextId::TagWithAlias, names.tag, names.alias));
    }
    return List(tags);
  }

 private:
  Language language_;
  SystemLanguage system_;
};

}  // namespace cli
