#include "patch/texts.h"

namespace {

using enum TextId;

constexpr std::array<TextEntry, kTextIdCount> kSimplified = {{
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
    {StrawberryWhat, u"收获草莓植株所得的东西"},
    {PotatoWhat, u"收获土豆植株所得的东西"},
    {GeneratorFuelWhat, u"火力发电机的燃料消耗"},
    {GeneratorPowerWhat, u"火力发电机的发电量"},
    {SteelWhat, u"钢铁的可燃性"},
    {FileMissingMessage, u"找不到文件,请把修改器放在游戏程序所在目录下"},
    {OpenFailedMessage, u"文件无法打开"},
    {ValueNotFoundMessage, u"文件中找不到要修改的数值"},
    {WriteFailedMessage, u"文件无法写入"},
    {NotFoundStatus, u"未找到"},
    {BrokenLinkMessage, u"文件是无效的链接"},
    {OtherNamesMessage, u"文件另有硬链接,无法修改"},
    {BrokenLinkStatus, u"无效链接"},
    {UnknownVersionMessage, u"无法判断游戏版本，没有修改。"},
    {MissingFileStatus, u"缺少文件"},
    {UnopenableStatus, u"无法打开"},
    {CloseCaption, u"关闭程序"},
    {GameRunningMessage, u"游戏正在运行：游戏下次启动时才会读取这项改动。"},
}};

// The words of Taiwan and Hong Kong: 馬鈴薯 is the potato there (土豆 the peanut), 檔案 the file,
// 程式 the program, 開啟 to open.
constexpr std::array<TextEntry, kTextIdCount> kTraditional = {{
    {StrawberryCaption, u"種草莓"},
    {PotatoCaption, u"種馬鈴薯"},
    {GeneratorFuelCaption, u"火電耗木材"},
    {GeneratorPowerCaption, u"火電產電量"},
    {SteelCaption, u"鋼鐵可燃性"},
    {Normal, u"正常"},
    {StrawberryModified, u"得雞肉"},
    {PotatoModified, u"得鋼鐵"},
    {GeneratorFuelModified, u"1/10"},
    {GeneratorPowerModified, u"100倍"},
    {SteelModified, u"不可燃"},
    {StrawberryWhat, u"收穫草莓植株所得的東西"},
    {PotatoWhat, u"收穫馬鈴薯植株所得的東西"},
    {GeneratorFuelWhat, u"火力發電機的燃料消耗"},
    {GeneratorPowerWhat, u"火力發電機的發電量"},
    {SteelWhat, u"鋼鐵的可燃性"},
    {FileMissingMessage, u"找不到檔案,請把修改器放在遊戲程式所在目錄下"},
    {OpenFailedMessage, u"檔案無法開啟"},
    {ValueNotFoundMessage, u"檔案中找不到要修改的數值"},
    {WriteFailedMessage, u"檔案無法寫入"},
    {NotFoundStatus, u"未找到"},
    {BrokenLinkMessage, u"檔案是無效的連結"},
    {OtherNamesMessage, u"檔案另有硬連結,無法修改"},
    {BrokenLinkStatus, u"無效連結"},
    {UnknownVersionMessage, u"無法判斷遊戲版本，沒有修改。"},
    {MissingFileStatus, u"缺少檔案"},
    {UnopenableStatus, u"無法開啟"},
    {CloseCaption, u"關閉程式"},
    {GameRunningMessage, u"遊戲正在執行：遊戲下次啟動時才會讀取這項變更。"},
}};

// Captions say what the button changes, statuses what the game now does, messages what to do.
constexpr std::array<TextEntry, kTextIdCount> kEnglish = {{
    {StrawberryCaption, u"Strawberry harvest"},
    {PotatoCaption, u"Potato harvest"},
    {GeneratorFuelCaption, u"Generator fuel use"},
    {GeneratorPowerCaption, u"Generator power"},
    {SteelCaption, u"Steel flammability"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Gives chicken"},
    {PotatoModified, u"Gives steel"},
    {GeneratorFuelModified, u"1/10 fuel"},
    {GeneratorPowerModified, u"100x power"},
    {SteelModified, u"Nonflammable"},
    {StrawberryWhat, u"what a strawberry plant yields when harvested"},
    {PotatoWhat, u"what a potato plant yields when harvested"},
    {GeneratorFuelWhat, u"fuel consumption of the fuelled generator"},
    {GeneratorPowerWhat, u"power output of the fuelled generator"},
    {SteelWhat, u"flammability of steel"},
    {FileMissingMessage,
     u"The game's files were not found. Put Quillet.exe in the game's folder (the one that holds "
     u"the Data or Mods folder) and start it there."},
    {OpenFailedMessage,
     u"The file cannot be opened. Close the game or any other program that uses it, make sure "
     u"the file is not read-only, and try again."},
    {ValueNotFoundMessage, u"The value to change is not in the file."},
    {WriteFailedMessage,
     u"The file cannot be written; it keeps its old content. Close any program that uses it and "
     u"try again."},
    {NotFoundStatus, u"Not found"},
    {BrokenLinkMessage, u"The file is a link that leads nowhere."},
    {OtherNamesMessage,
     u"The file has other names (hard links), which would keep the old content: it is not "
     u"changed."},
    {BrokenLinkStatus, u"Broken link"},
    {UnknownVersionMessage, u"The game's version cannot be told: nothing was changed."},
    {MissingFileStatus, u"File missing"},
    {UnopenableStatus, u"Cannot open"},
    {CloseCaption, u"Close"},
    {GameRunningMessage, u"The game is running: it reads this change only when it next starts."},
}};

static_assert(InIdOrder(kSimplified) && InIdOrder(kTraditional) && InIdOrder(kEnglish));

Language g_uiLanguage = Language::SimplifiedChinese;

}  // namespace

// English needs wider buttons and labels: under Wine its longest caption ("Strawberry harvest")
// takes 102 pixels at 96 DPI and 200 at 192, its longest status ("Nonflammable") 80 and 152.
const std::array<TextTable, kLanguageCount> g_textTables = {{
    {Language::SimplifiedChinese,
     NamesOf(Language::SimplifiedChinese).tag,
     {100, 60, 150},
     kSimplified},
    {Language::TraditionalChinese,
     NamesOf(Language::TraditionalChinese).tag,
     {100, 60, 150},
     kTraditional},
    {Language::English, NamesOf(Language::English).tag, {120, 90, 150}, kEnglish},
}};

void SetUiLanguage(Language language) { g_uiLanguage = language; }
Language UiLanguage() { return g_uiLanguage; }

std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args) {
  std::u16string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (c == u'{' && i + 1 < pattern.size() && pattern[i + 1] == u'{') {
      text += u'{';
      ++i;
      continue;
    }
    if (c == u'{' && i + 2 < pattern.size() && pattern[i + 1] >= u'0' && pattern[i + 1] <= u'9' &&
        pattern[i + 2] == u'}') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - u'0');
      if (index < args.size()) text += *(args.begin() + index);
      i += 2;
      continue;
    }
    text += c;
  }
  return text;
}

Language LanguageOfLangId(std::uint16_t langId) {
  const LanguageNames* first = nullptr;
  for (const LanguageNames& names : kLanguages) {
    if (names.primaryLangId != (langId & 0x3FF)) continue;
    if (first == nullptr) first = &names;
    for (const std::uint16_t listed : names.langIds) {
      if (listed != 0 && listed == langId) return names.language;
    }
  }
  return first != nullptr ? first->language : kFallbackLanguage;
}

std::optional<Language> LanguageOfTag(std::string_view tag) {
  for (const LanguageNames& names : kLanguages) {
    if (tag == names.tag || (!names.alias.empty() && tag == names.alias)) return names.language;
  }
  return std::nullopt;
}
