// The tables of texts, one per language, and the choice of the language.
#include "patch/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/placeholders.h"

namespace {

using enum TextId;

// What the dialog and the command line have always shown; scripts and players rely on it.
TEST(Texts, SimplifiedChineseIsTodaysTextsByteForByte) {
  const std::pair<TextId, std::u16string_view> kToday[] = {
      {StrawberryCaption, u"种草莓"},
      {PotatoCaption, u"种土豆"},
      {GeneratorFuelCaption, u"火电耗木材"},
      {GeneratorPowerCaption, u"火电产电量"},
      {SteelCaption, u"钢铁可燃性"},
      {Normal, u"正常"},
      {StrawberryModified, u"得鸡肉"},
      {PotatoModified, u"得钢铁"},
      {GeneratorFuelModified, u"1/10"},
      {GeneratorPowerModified, u"100倍"},
      {SteelModified, u"不可燃"},
      {FileMissingMessage, u"找不到文件,请把修改器放在游戏程序所在目录下"},
      {OpenFailedMessage, u"文件无法打开"},
      {ValueNotFoundMessage, u"文件中找不到要修改的数值"},
      {WriteFailedMessage, u"文件无法写入"},
      {NotFoundStatus, u"未找到"},
      {MissingFileStatus, u"缺少文件"},
      {UnopenableStatus, u"无法打开"},
      {CloseCaption, u"关闭程序"},
  };
  for (const auto& [id, text] : kToday) {
    EXPECT_EQ(TextOf(id, Language::SimplifiedChinese), text) << static_cast<int>(id);
  }
}

// Taiwan's words (馬鈴薯 for the potato, 檔案, 資料夾, 永久連結 for a hard link, the game's
// 燃木發電機), none of the mainland's, and Chinese punctuation in its prose.
TEST(Texts, TraditionalChineseIsWrittenAsInTaiwan) {
  const std::pair<TextId, std::u16string_view> kHolds[] = {
      {PotatoCaption, u"馬鈴薯"},
      {PotatoWhat, u"馬鈴薯"},
      {GeneratorFuelWhat, u"燃木發電機"},
      {GeneratorPowerWhat, u"燃木發電機"},
      {SteelCaption, u"鋼鐵"},
      {FileMissingMessage, u"資料夾"},
      {OpenFailedMessage, u"唯讀"},
      {OtherNamesMessage, u"永久連結"},
      {NotFoundStatus, u"找不到數值"},
      {MissingFileStatus, u"檔案"},
  };
  for (const auto& [id, word] : kHolds) {
    EXPECT_NE(TextOf(id, Language::TraditionalChinese).find(word), std::u16string_view::npos)
        << static_cast<int>(id);
  }
  for (int i = 0; i < kTextIdCount; ++i) {
    const std::u16string_view text = TextOf(static_cast<TextId>(i), Language::TraditionalChinese);
    for (const std::u16string_view mainland :
         {u"火電", u"產電量", u"目錄", u"文件", u"硬連結", u"未找到", u"土豆", u"修改器"}) {
      EXPECT_EQ(text.find(mainland), std::u16string_view::npos) << i;
    }
    for (const char16_t halfWidth : {u',', u';', u'?', u'(', u')'}) {
      EXPECT_EQ(text.find(halfWidth), std::u16string_view::npos) << i;
    }
  }
}

TEST(Texts, EveryLanguageHasEveryTextInItsPlace) {
  for (const TextTable& table : g_textTables) {
    EXPECT_EQ(&TextTableOf(table.language), &table) << table.tag;
    EXPECT_EQ(LanguageOfTag(table.tag), table.language) << table.tag;
    for (int i = 0; i < kTextIdCount; ++i) {
      const TextEntry& entry = table.entries[static_cast<std::size_t>(i)];
      EXPECT_EQ(static_cast<int>(entry.id), i) << table.tag;
      EXPECT_FALSE(entry.text.empty()) << table.tag << " has no text " << i;
    }
  }
}

// Every language fills the same placeholders as the English: a text that lost one drops a name
// or a path from a message.
TEST(Texts, EveryTableTakesTheEnglishPlaceholders) {
  for (const TextTable& table : g_textTables) {
    for (int i = 0; i < kTextIdCount; ++i) {
      const auto id = static_cast<TextId>(i);
      EXPECT_EQ(Placeholders(TextOf(id, table.language)),
                Placeholders(TextOf(id, Language::English)))
          << table.tag << " " << i;
    }
  }
  EXPECT_EQ(Placeholders(u"{1} {{0} {0} {cause}"),
            (std::vector<std::u16string>{u"0", u"1", u"cause"}));
}

// The widths come from the texts as measured, never narrower than the first layout's: the
// Simplified texts keep it to the pixel at every scale; a longer text widens only its column.
TEST(Texts, DialogWidthsHoldTheTextsAndNeverShrinkBelowTheFirstLayout) {
  // 12 pixels a character at 96 DPI, as the dialog's font about draws a Chinese one.
  const auto perCharacter = [](int dpi) {
    return
        [dpi](std::u16string_view text) { return static_cast<int>(text.size()) * 12 * dpi / 96; };
  };
  const struct {
    Language language;
    int dpi, padding;
    DialogWidths widths;
  } kCases[] = {
      {Language::SimplifiedChinese, 96, 12, {100, 60, 150}},
      {Language::SimplifiedChinese, 192, 24, {200, 120, 300}},
      {Language::SimplifiedChinese, 120, 15, {125, 75, 188}},
      // "Strawberry harvest" (18), "Gives chicken" (13) and "Close".
      {Language::English, 96, 12, {18 * 12 + 12, 13 * 12, 150}},
      {Language::English, 192, 24, {18 * 24 + 24, 13 * 24, 300}},
      // "Энерговыработка генератора" (26), "Не воспламеняется" (17).
      {Language::Russian, 96, 12, {26 * 12 + 12, 17 * 12, 150}},
  };
  for (const auto& c : kCases) {
    const DialogWidths widths = WidthsForTexts(c.language, c.dpi, c.padding, perCharacter(c.dpi));
    EXPECT_EQ(widths.buttonWidth, c.widths.buttonWidth) << NamesOf(c.language).tag << " " << c.dpi;
    EXPECT_EQ(widths.labelWidth, c.widths.labelWidth) << NamesOf(c.language).tag << " " << c.dpi;
    EXPECT_EQ(widths.closeWidth, c.widths.closeWidth) << NamesOf(c.language).tag << " " << c.dpi;
  }
  // A close caption wider than the first layout's button widens it, with its padding.
  const auto wide = [](std::u16string_view text) {
    return text == TextOf(CloseCaption, Language::German) ? 170 : 10;
  };
  EXPECT_EQ(WidthsForTexts(Language::German, 96, 12, wide).closeWidth, 182);
}

TEST(Texts, TheChosenLanguageGivesTheTexts) {
  SetUiLanguage(Language::English);
  EXPECT_EQ(Text(CloseCaption), TextOf(CloseCaption, Language::English));
  SetUiLanguage(Language::TraditionalChinese);
  EXPECT_EQ(Text(PotatoCaption), u"馬鈴薯收成");
  SetUiLanguage(Language::SimplifiedChinese);
  EXPECT_EQ(Text(PotatoCaption), u"种土豆");
}

// A regional variant's table holds only what differs from its base: the rest is the base's.
namespace variant {
enum class Id : int { Hello, Goodbye, Thanks, Count };
struct Entry {
  Id id;
  std::u16string_view text;
};
constexpr std::array<Entry, 3> kBase = {{
    {Id::Hello, u"hola"},
    {Id::Goodbye, u"adiós"},
    {Id::Thanks, u"gracias"},
}};
constexpr std::array<Entry, 3> kRegional = WithChanges(kBase, {{Id::Goodbye, u"chau"}});
static_assert(InIdOrder(kBase) && InIdOrder(kRegional));
}  // namespace variant

TEST(Texts, ARegionalVariantHoldsOnlyWhatDiffers) {
  using variant::Id;
  EXPECT_EQ(variant::kRegional[static_cast<int>(Id::Hello)].text, u"hola");
  EXPECT_EQ(variant::kRegional[static_cast<int>(Id::Goodbye)].text, u"chau");
  EXPECT_EQ(variant::kRegional[static_cast<int>(Id::Thanks)].text, u"gracias");
  EXPECT_EQ(variant::kBase[static_cast<int>(Id::Goodbye)].text, u"adiós");
  // The dialog's own tables take the same form.
  const auto& english = TextTableOf(Language::English).entries;
  const auto shut = WithChanges(english, {{CloseCaption, u"Shut"}});
  for (int i = 0; i < kTextIdCount; ++i) {
    const auto id = static_cast<TextId>(i);
    EXPECT_EQ(shut[static_cast<std::size_t>(i)].text,
              id == CloseCaption ? u"Shut" : english[static_cast<std::size_t>(i)].text);
  }
}

TEST(Texts, LanguageOfTheWindowsUserInterfaceLanguage) {
  const struct {
    std::uint16_t langId;
    Language language;
  } kCases[] = {
      {0x0804, Language::SimplifiedChinese},   // China
      {0x1004, Language::SimplifiedChinese},   // Singapore
      {0x0004, Language::SimplifiedChinese},   // Chinese, no region
      {0x0404, Language::TraditionalChinese},  // Taiwan
      {0x0C04, Language::TraditionalChinese},  // Hong Kong
      {0x1404, Language::TraditionalChinese},  // Macao
      {0x7C04, Language::TraditionalChinese},  // Traditional, no region
      {0x0409, Language::English},             // United States
      {0x0809, Language::English},             // United Kingdom
      {0x0411, Language::Japanese},
      {0x0412, Language::Korean},
      {0x0419, Language::Russian},
      {0x0422, Language::Ukrainian},  // never a neighbour's language
      {0x0423, Language::English},    // Belarusian: none of ours, so not Russian either
      {0x0413, Language::English},    // Dutch
      {0x040C, Language::French},
      {0x0C0C, Language::French},  // Canada
      {0x080C, Language::French},  // Belgium
      {0x0410, Language::Italian},
      {0x0415, Language::Polish},
      {0x041F, Language::Turkish},
      {0x0C0A, Language::SpanishSpain},
      {0x080A, Language::SpanishLatinAmerica},  // Mexico
      {0x0416, Language::BrazilianPortuguese},
      {0x0000, Language::English},  // none
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(LanguageOfLangId(c.langId), c.language) << std::hex << c.langId;
  }
}

TEST(Texts, LanguageOfATag) {
  const struct {
    std::string_view tag;
    std::optional<Language> language;
  } kCases[] = {
      {"zh-Hans", Language::SimplifiedChinese},
      {"zh", Language::SimplifiedChinese},
      {"zh-Hant", Language::TraditionalChinese},
      {"en", Language::English},
      {"", std::nullopt},
      {"EN", Language::English},
      {"zh-hant", Language::TraditionalChinese},
      {"en-US", Language::English},
      {"ru", Language::Russian},
      {"de", Language::German},
      {"es-ES", Language::SpanishSpain},
      {"es", Language::SpanishSpain},
      {"es-419", Language::SpanishLatinAmerica},
      {"es_MX", Language::SpanishLatinAmerica},
      {"pt-BR", Language::BrazilianPortuguese},
      {"uk", Language::Ukrainian},
      {"fr", Language::French},
      {"fr-CA", Language::French},
      {"ko_KR", Language::Korean},
      {"ja", Language::Japanese},
      {"tr-TR", Language::Turkish},
      {"nl", std::nullopt},
      {"be", std::nullopt},
      {"zh-Hans ", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(LanguageOfTag(c.tag), c.language) << '"' << c.tag << '"';
}

}  // namespace
