#include "patch/texts.h"

#include <algorithm>
#include <vector>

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
    {GeneratorFuelWhat, u"fuel consumption of the wood-fired generator"},
    {GeneratorPowerWhat, u"power output of the wood-fired generator"},
    {SteelWhat, u"flammability of steel"},
    {FileMissingMessage,
     u"The game's files were not found. Put Quillet.exe in the game folder (the one that holds "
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

// The translated languages, each as a native player of it reviewed it.

// Russian.

constexpr std::array<TextEntry, kTextIdCount> kRussian = {{
    {StrawberryCaption, u"Урожай клубники"},
    {PotatoCaption, u"Урожай картофеля"},
    {GeneratorFuelCaption, u"Расход топлива генератора"},
    {GeneratorPowerCaption, u"Энерговыработка генератора"},
    {SteelCaption, u"Воспламеняемость стали"},
    {Normal, u"Обычное"},
    {StrawberryModified, u"Даёт курятину"},
    {PotatoModified, u"Даёт сталь"},
    {GeneratorFuelModified, u"1/10 топлива"},
    {GeneratorPowerModified, u"Энергия ×100"},
    {SteelModified, u"Не воспламеняется"},
    {StrawberryWhat, u"что даёт клубника при сборе урожая"},
    {PotatoWhat, u"что даёт картофель при сборе урожая"},
    {GeneratorFuelWhat, u"расход топлива генератора на дровах"},
    {GeneratorPowerWhat, u"энерговыработка генератора на дровах"},
    {SteelWhat, u"воспламеняемость стали"},
    {FileMissingMessage,
     u"Файлы игры не найдены. Поместите Quillet.exe в папку игры (ту, где находится папка Data или "
     u"Mods) и запустите его оттуда."},
    {OpenFailedMessage,
     u"Не удаётся открыть файл. Закройте игру и другие программы, которые его используют, "
     u"убедитесь, что у файла не установлен атрибут «Только чтение», и повторите попытку."},
    {ValueNotFoundMessage, u"В файле нет значения, которое нужно изменить."},
    {WriteFailedMessage,
     u"Не удаётся записать файл; его прежнее содержимое сохранено. Закройте программы, которые его "
     u"используют, и повторите попытку."},
    {NotFoundStatus, u"Не найдено"},
    {BrokenLinkMessage, u"Файл является ссылкой, которая никуда не ведёт."},
    {OtherNamesMessage,
     u"У файла есть другие имена (жёсткие ссылки), в которых осталось бы прежнее содержимое, "
     u"поэтому файл не изменён."},
    {BrokenLinkStatus, u"Битая ссылка"},
    {UnknownVersionMessage, u"Не удаётся определить версию игры, поэтому ничего не изменено."},
    {MissingFileStatus, u"Нет файла"},
    {UnopenableStatus, u"Не открывается"},
    {CloseCaption, u"Закрыть"},
    {GameRunningMessage, u"Игра запущена: изменение вступит в силу только после её перезапуска."},
}};

// German.

constexpr std::array<TextEntry, kTextIdCount> kGerman = {{
    {StrawberryCaption, u"Erdbeerernte"},
    {PotatoCaption, u"Kartoffelernte"},
    {GeneratorFuelCaption, u"Holzgenerator-Verbrauch"},
    {GeneratorPowerCaption, u"Holzgenerator-Leistung"},
    {SteelCaption, u"Stahl-Entflammbarkeit"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Ergibt Hühnerfleisch"},
    {PotatoModified, u"Ergibt Stahl"},
    {GeneratorFuelModified, u"1/10 Treibstoff"},
    {GeneratorPowerModified, u"100-fache Leistung"},
    {SteelModified, u"Nicht entflammbar"},
    {StrawberryWhat, u"was eine Erdbeerpflanze bei der Ernte ergibt"},
    {PotatoWhat, u"was eine Kartoffelpflanze bei der Ernte ergibt"},
    {GeneratorFuelWhat, u"Treibstoffverbrauch des Holzgenerators"},
    {GeneratorPowerWhat, u"Leistungsabgabe des Holzgenerators"},
    {SteelWhat, u"Entflammbarkeit von Stahl"},
    {FileMissingMessage,
     u"Die Spieldateien wurden nicht gefunden. Kopieren Sie Quillet.exe in den Spielordner (den "
     u"Ordner mit dem Unterordner „Data“ oder „Mods“) und starten Sie es dort."},
    {OpenFailedMessage,
     u"Die Datei kann nicht geöffnet werden. Schließen Sie das Spiel und alle anderen Programme, "
     u"die sie verwenden, stellen Sie sicher, dass die Datei nicht schreibgeschützt ist, und "
     u"versuchen Sie es erneut."},
    {ValueNotFoundMessage, u"Der zu ändernde Wert wurde in der Datei nicht gefunden."},
    {WriteFailedMessage,
     u"Die Datei kann nicht gespeichert werden; ihr bisheriger Inhalt bleibt erhalten. Schließen "
     u"Sie alle Programme, die sie verwenden, und versuchen Sie es erneut."},
    {NotFoundStatus, u"Nicht gefunden"},
    {BrokenLinkMessage, u"Die Datei ist eine symbolische Verknüpfung ohne gültiges Ziel."},
    {OtherNamesMessage,
     u"Die Datei hat weitere Namen (feste Verknüpfungen), unter denen der alte Inhalt erhalten "
     u"bliebe. Die Datei wurde daher nicht geändert."},
    {BrokenLinkStatus, u"Defekte Verknüpfung"},
    {UnknownVersionMessage,
     u"Die Spielversion kann nicht ermittelt werden. Es wurde nichts geändert."},
    {MissingFileStatus, u"Datei fehlt"},
    {UnopenableStatus, u"Öffnen fehlgeschlagen"},
    {CloseCaption, u"Schließen"},
    {GameRunningMessage,
     u"Das Spiel läuft gerade. Es übernimmt diese Änderung erst beim nächsten Start."},
}};

// Spanish of Spain.

constexpr std::array<TextEntry, kTextIdCount> kSpanishSpain = {{
    {StrawberryCaption, u"Cosecha de fresa"},
    {PotatoCaption, u"Cosecha de patata"},
    {GeneratorFuelCaption, u"Consumo del generador"},
    {GeneratorPowerCaption, u"Energía del generador"},
    {SteelCaption, u"Inflamabilidad del acero"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Da carne de pollo"},
    {PotatoModified, u"Da acero"},
    {GeneratorFuelModified, u"Consumo 1/10"},
    {GeneratorPowerModified, u"Energía x100"},
    {SteelModified, u"No inflamable"},
    {StrawberryWhat, u"lo que da una planta de fresa al cosecharla"},
    {PotatoWhat, u"lo que da una planta de patata al cosecharla"},
    {GeneratorFuelWhat, u"consumo de combustible del generador a leña"},
    {GeneratorPowerWhat, u"energía generada del generador a leña"},
    {SteelWhat, u"inflamabilidad del acero"},
    {FileMissingMessage,
     u"No se han encontrado los archivos del juego. Pon Quillet.exe en la carpeta del juego (la "
     u"que contiene la carpeta Data o Mods) y ejecútalo desde ahí."},
    {OpenFailedMessage,
     u"No se puede abrir el archivo. Cierra el juego o cualquier otro programa que lo esté usando, "
     u"comprueba que el archivo no sea de solo lectura y vuelve a intentarlo."},
    {ValueNotFoundMessage, u"El valor que hay que cambiar no está en el archivo."},
    {WriteFailedMessage,
     u"No se puede escribir en el archivo, que conserva su contenido anterior. Cierra cualquier "
     u"programa que lo esté usando y vuelve a intentarlo."},
    {NotFoundStatus, u"No encontrado"},
    {BrokenLinkMessage, u"El archivo es un vínculo que no apunta a ninguna parte."},
    {OtherNamesMessage,
     u"El archivo tiene otros nombres (vínculos físicos) que conservarían el contenido anterior, "
     u"así que no se modifica."},
    {BrokenLinkStatus, u"Vínculo roto"},
    {UnknownVersionMessage,
     u"No se puede determinar la versión del juego: no se ha cambiado nada."},
    {MissingFileStatus, u"Falta el archivo"},
    {UnopenableStatus, u"Error al abrir"},
    {CloseCaption, u"Cerrar"},
    {GameRunningMessage,
     u"El juego está en ejecución: no leerá este cambio hasta la próxima vez que se inicie."},
}};

// Spanish of Latin America: only what differs from Spain's, such as the potato (papa).

constexpr auto kSpanishLatinAmerica = WithChanges(
    kSpanishSpain,
    {
        {PotatoCaption, u"Cosecha de papa"},
        {PotatoWhat, u"lo que da una planta de papa al cosecharla"},
        {FileMissingMessage,
         u"No se encontraron los archivos del juego. Pon Quillet.exe en la carpeta del juego (la "
         u"que contiene la carpeta Data o Mods) y ejecútalo desde ahí."},
        {OpenFailedMessage,
         u"No se puede abrir el archivo. Cierra el juego o cualquier otro programa que lo esté "
         u"usando, verifica que el archivo no sea de solo lectura y vuelve a intentarlo."},
        {UnknownVersionMessage, u"No se puede determinar la versión del juego: no se cambió nada."},
    });

// Brazilian Portuguese.

constexpr std::array<TextEntry, kTextIdCount> kBrazilianPortuguese = {{
    {StrawberryCaption, u"Colheita de morango"},
    {PotatoCaption, u"Colheita de batata"},
    {GeneratorFuelCaption, u"Consumo do gerador"},
    {GeneratorPowerCaption, u"Potência do gerador"},
    {SteelCaption, u"Inflamabilidade do aço"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Dá carne de galinha"},
    {PotatoModified, u"Dá aço"},
    {GeneratorFuelModified, u"1/10 do consumo"},
    {GeneratorPowerModified, u"Potência 100x"},
    {SteelModified, u"Não inflamável"},
    {StrawberryWhat, u"o que o morango dá na colheita"},
    {PotatoWhat, u"o que a batata dá na colheita"},
    {GeneratorFuelWhat, u"consumo de combustível do gerador a lenha"},
    {GeneratorPowerWhat, u"potência do gerador a lenha"},
    {SteelWhat, u"inflamabilidade do aço"},
    {FileMissingMessage,
     u"Os arquivos do jogo não foram encontrados. Coloque o Quillet.exe na pasta do jogo (a que "
     u"contém a pasta Data ou Mods) e execute-o de lá."},
    {OpenFailedMessage,
     u"Não foi possível abrir o arquivo. Feche o jogo ou qualquer outro programa que esteja usando "
     u"o arquivo, verifique se ele não está marcado como somente leitura e tente novamente."},
    {ValueNotFoundMessage, u"O valor a ser alterado não foi encontrado no arquivo."},
    {WriteFailedMessage,
     u"Não foi possível gravar o arquivo; o conteúdo anterior foi mantido. Feche qualquer programa "
     u"que esteja usando o arquivo e tente novamente."},
    {NotFoundStatus, u"Não encontrado"},
    {BrokenLinkMessage, u"O arquivo é um link que não aponta para nenhum destino existente."},
    {OtherNamesMessage,
     u"O arquivo tem outros nomes (links físicos), que manteriam o conteúdo antigo; por isso, ele "
     u"não foi alterado."},
    {BrokenLinkStatus, u"Link quebrado"},
    {UnknownVersionMessage, u"Não foi possível identificar a versão do jogo. Nada foi alterado."},
    {MissingFileStatus, u"Arquivo ausente"},
    {UnopenableStatus, u"Erro ao abrir"},
    {CloseCaption, u"Fechar"},
    {GameRunningMessage,
     u"O jogo está em execução: ele só vai ler esta alteração quando for iniciado novamente."},
}};


constexpr std::array<TextEntry, kTextIdCount> kFrench = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kItalian = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kPolish = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kUkrainian = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kKorean = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kJapanese = kEnglish;  // TODO translation
constexpr std::array<TextEntry, kTextIdCount> kTurkish = kEnglish;  // TODO translation

static_assert(InIdOrder(kSimplified) && InIdOrder(kTraditional) && InIdOrder(kEnglish) &&
              InIdOrder(kRussian) && InIdOrder(kGerman) && InIdOrder(kSpanishSpain) &&
              InIdOrder(kSpanishLatinAmerica) && InIdOrder(kBrazilianPortuguese));

Language g_uiLanguage = Language::SimplifiedChinese;

}  // namespace

const std::array<TextTable, kLanguageCount> g_textTables = {{
    {Language::SimplifiedChinese, NamesOf(Language::SimplifiedChinese).tag, kSimplified},
    {Language::TraditionalChinese, NamesOf(Language::TraditionalChinese).tag, kTraditional},
    {Language::English, NamesOf(Language::English).tag, kEnglish},
    {Language::Russian, NamesOf(Language::Russian).tag, kRussian},
    {Language::German, NamesOf(Language::German).tag, kGerman},
    {Language::SpanishSpain, NamesOf(Language::SpanishSpain).tag, kSpanishSpain},
    {Language::SpanishLatinAmerica, NamesOf(Language::SpanishLatinAmerica).tag,
     kSpanishLatinAmerica},
    {Language::BrazilianPortuguese, NamesOf(Language::BrazilianPortuguese).tag,
     kBrazilianPortuguese},
    {Language::French, NamesOf(Language::French).tag, kFrench},
    {Language::Italian, NamesOf(Language::Italian).tag, kItalian},
    {Language::Polish, NamesOf(Language::Polish).tag, kPolish},
    {Language::Ukrainian, NamesOf(Language::Ukrainian).tag, kUkrainian},
    {Language::Korean, NamesOf(Language::Korean).tag, kKorean},
    {Language::Japanese, NamesOf(Language::Japanese).tag, kJapanese},
    {Language::Turkish, NamesOf(Language::Turkish).tag, kTurkish},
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
  const LanguageNames* unlisted = nullptr;
  for (const LanguageNames& names : kLanguages) {
    if (names.primaryLangId != (langId & 0x3FF)) continue;
    bool listsAny = false;
    for (const std::uint16_t listed : names.langIds) {
      if (listed == 0) continue;
      listsAny = true;
      if (listed == langId) return names.language;
    }
    if (!listsAny && unlisted == nullptr) unlisted = &names;
  }
  return unlisted != nullptr ? unlisted->language : kFallbackLanguage;
}

namespace {

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <std::size_t N>
bool Lists(const std::array<std::string_view, N>& list, std::string_view word) {
  for (const std::string_view listed : list) {
    if (!listed.empty() && listed == word) return true;
  }
  return false;
}

}  // namespace

std::optional<Language> LanguageOfName(std::string_view name) {
  // code[(-|_)subtag...], each part letters and digits, compared in lower case.
  std::string lower;
  for (const char c : name) {
    if (c == '-' || c == '_') {
      lower += '_';
    } else if (IsAsciiAlnum(c)) {
      lower += AsciiLower(c);
    } else {
      return std::nullopt;
    }
  }
  std::vector<std::string_view> parts;
  for (std::size_t begin = 0; begin <= lower.size();) {
    const std::size_t end = std::min(lower.find('_', begin), lower.size());
    if (end == begin) return std::nullopt;
    parts.emplace_back(std::string_view(lower).substr(begin, end - begin));
    begin = end + 1;
  }
  const LanguageNames* first = nullptr;
  for (const LanguageNames& names : kLanguages) {
    if (Lists(names.codes, parts[0]) && first == nullptr) first = &names;
  }
  if (first == nullptr) return std::nullopt;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    for (const LanguageNames& names : kLanguages) {
      if (Lists(names.codes, parts[0]) && Lists(names.regions, parts[i])) return names.language;
    }
  }
  return first->language;
}

std::optional<Language> LanguageOfTag(std::string_view tag) { return LanguageOfName(tag); }

std::optional<Language> LanguageOfPreferredNames(std::u16string_view names) {
  for (std::size_t begin = 0; begin < names.size();) {
    const std::size_t end = std::min(names.find(u'\0', begin), names.size());
    std::string name;
    bool ascii = true;
    for (const char16_t c : names.substr(begin, end - begin)) {
      ascii = ascii && c < 0x80;
      name += static_cast<char>(c);
    }
    if (ascii && !name.empty()) {
      if (const auto language = LanguageOfName(name)) return language;
    }
    begin = end + 1;
  }
  return std::nullopt;
}

Language LanguageOfWindowsUser(std::u16string_view preferredNames, std::uint16_t langId) {
  if (preferredNames.find_first_not_of(u'\0') == std::u16string_view::npos) {
    return LanguageOfLangId(langId);
  }
  return LanguageOfPreferredNames(preferredNames).value_or(kFallbackLanguage);
}
