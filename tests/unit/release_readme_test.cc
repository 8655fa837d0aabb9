// The release readme opens with the three steps in every language Quillet speaks, each quoting
// the dialog's own texts of that language: a table that changes a message changes its section.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "os/utf.h"
#include "patch/texts.h"

#ifdef QUILLET_RELEASE_README
namespace {

enum class Script { Latin, Cyrillic, Han, Hangul, Kana };

// Both forms of Chinese share one script, as do Russian and Ukrainian. A language without a case
// here counts as Latin, so a new one in another script needs its own case.
Script ScriptOf(Language language) {
  switch (language) {
    case Language::SimplifiedChinese:
    case Language::TraditionalChinese:
      return Script::Han;
    case Language::Russian:
    case Language::Ukrainian:
      return Script::Cyrillic;
    case Language::Korean:
      return Script::Hangul;
    case Language::Japanese:
      return Script::Kana;
    default:
      return Script::Latin;
  }
}

// Kana takes in hiragana and katakana but no kanji, which is why Japanese needs a lower share in
// the test below.
bool InScript(char32_t c, Script script) {
  switch (script) {
    case Script::Latin:
      return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F);
    case Script::Cyrillic:
      return c >= 0x400 && c <= 0x4FF;
    case Script::Han:
      return c >= 0x4E00 && c <= 0x9FFF;
    case Script::Hangul:
      return c >= 0xAC00 && c <= 0xD7A3;
    case Script::Kana:
      return c >= 0x3040 && c <= 0x30FF;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

std::u32string Decoded(std::string_view utf8) {
  std::u32string out;
  const std::u16string wide = Utf16FromUtf8(std::string(utf8));
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size()) {
      // Joins a surrogate pair and steps over its second half: D83C DF53 gives 0x10000 + 0xF000 +
      // 0x353 = 0x1F353. A high surrogate at the very end has no partner and is kept as it is.
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[++i] - 0xDC00);
    }
    out += c;
  }
  return out;
}

TEST(ReleaseReadme, EveryLanguageHasItsStepsInItsOwnScriptQuotingItsOwnTexts) {
  std::ifstream file(QUILLET_RELEASE_README, std::ios::binary);
  ASSERT_TRUE(file) << QUILLET_RELEASE_README;
  std::stringstream read;
  read << file.rdbuf();
  const std::string readme = read.str();
  // The first line of four dashes ends the part with the steps; the sections must all begin before
  // it.
  const std::size_t end = readme.find("\n----\n");
  ASSERT_NE(end, std::string::npos);
  for (const LanguageNames& names : kLanguages) {
    SCOPED_TRACE(std::string(names.tag));
    const std::string header = " [" + std::string(names.tag) + "] ==\n";
    const std::size_t at = readme.find(header);
    // A header that is not found gives npos, which is larger than end, so this also catches a
    // missing section.
    ASSERT_LT(at, end);
    const std::size_t lineStart = readme.rfind("\n== ", at);
    ASSERT_NE(lineStart, std::string::npos);
    const std::size_t next = readme.find("\n== ", at);
    // The section runs to the next heading or to the dashes, whichever comes first; for the last
    // language the dashes are what stop it.
    const std::string section =
        readme.substr(at + header.size(), std::min(next, end) - at - header.size());
    for (const TextId quoted : {TextId::GameRunningMessage, TextId::UnopenableStatus}) {
      EXPECT_NE(section.find(Utf8FromUtf16(TextOf(quoted, names.language))), std::string::npos)
          << static_cast<int>(quoted);
    }
    // Most of its letters are of its script (Japanese: kana among the kanji).
    int letters = 0;
    int ofScript = 0;
    for (const char32_t c : Decoded(section)) {
      // Everything beyond ASCII counts as a letter at first; the ranges below then take out
      // general, CJK and full-width punctuation, which would blur the share.
      const bool letter = c > 0x7F || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
      if (!letter || c == 0x2026 || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x303F) ||
          (c >= 0xFF00 && c <= 0xFFEF)) {
        continue;
      }
      ++letters;
      if (InScript(c, ScriptOf(names.language))) ++ofScript;
    }
    // The rest leaves room for Latin names and, in Japanese, for kanji. Of 100 letters more than
    // 60 must be in the script, or more than 20 kana. A section without letters fails too, as 0 is
    // not greater than 0.
    const double share = ScriptOf(names.language) == Script::Kana ? 0.2 : 0.6;
    EXPECT_GT(ofScript, letters * share) << ofScript << " of " << letters;
  }
  // Ukrainian is not Russian: its own letters.
  const std::size_t uk = readme.find(" [uk] ==");
  // The script check cannot tell the two apart, since both lie in the Cyrillic range; these four
  // letters do not occur in Russian.
  EXPECT_NE(Decoded(readme.substr(uk, readme.find("\n== ", uk) - uk)).find_first_of(U"іїєґ"),
            std::u32string::npos);
}

}  // namespace
#endif
