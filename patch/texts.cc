/*
 * Holds the program's texts as one constant table per language, fills placeholders in text
 * patterns, and works out a language from a Windows language id or a language name. The tables are
 * checked while compiling, so a text missing from one of them stops the build. The one piece of
 * changing state is the interface language, which SetUiLanguage stores and UiLanguage returns; the
 * functions that detect a language only return their result and leave that state alone. FormatText
 * and FormatNamed both go through Format. For a Windows user, LanguageOfWindowsUser takes either
 * the list of preferred names, each read by LanguageOfName, or the language id, read by
 * LanguageOfLangId.
 */
#include "patch/texts.h"

#include <algorithm>
#include <vector>

namespace {

using enum TextId;

// The place of a line is the number of its TextId, so a new id needs a line at the same place here
// and in each of the other full tables; a variant built by WithChanges takes it over from its
// base. Lines left out at the end still let the array itself compile, as empty entries, and it is
// the static_assert after g_textTables that refuses them.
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
    {GeneratorFuelWhat, u"木柴发电机的燃料消耗"},
    {GeneratorPowerWhat, u"木柴发电机的电力输出"},
    {SteelWhat, u"钢铁的易燃性"},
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
    {StrawberryCaption, u"草莓收成"},
    {PotatoCaption, u"馬鈴薯收成"},
    {GeneratorFuelCaption, u"發電機燃料消耗"},
    {GeneratorPowerCaption, u"發電機電力輸出"},
    {SteelCaption, u"鋼鐵易燃度"},
    {Normal, u"正常"},
    {StrawberryModified, u"產出雞肉"},
    {PotatoModified, u"產出鋼鐵"},
    {GeneratorFuelModified, u"燃料 1/10"},
    {GeneratorPowerModified, u"電力 100 倍"},
    {SteelModified, u"不可燃"},
    {StrawberryWhat, u"草莓收成時的產物"},
    {PotatoWhat, u"馬鈴薯收成時的產物"},
    {GeneratorFuelWhat, u"燃木發電機的燃料消耗"},
    {GeneratorPowerWhat, u"燃木發電機的電力輸出"},
    {SteelWhat, u"鋼鐵的易燃度"},
    {FileMissingMessage,
     u"找不到遊戲的檔案。請將 Quillet.exe 放到遊戲資料夾（含有 Data 或 Mods 資料夾的那個資料夾），"
     u"再從那裡執行。"},
    {OpenFailedMessage,
     u"無法開啟檔案。請關閉遊戲及其他正在使用這個檔案的程式，確認檔案不是唯讀，然後再試一次。"},
    {ValueNotFoundMessage, u"檔案中找不到要變更的數值。"},
    {WriteFailedMessage,
     u"無法寫入檔案，檔案仍保留原本的內容。請關閉其他正在使用這個檔案的程式，然後再試一次。"},
    {NotFoundStatus, u"找不到數值"},
    {BrokenLinkMessage, u"這個檔案是連結，但它指向的目標不存在。"},
    {OtherNamesMessage,
     u"這個檔案還有其他名稱（永久連結），這些名稱會保留舊的內容，因此未變更這個檔案。"},
    {BrokenLinkStatus, u"無效連結"},
    {UnknownVersionMessage, u"無法判斷遊戲版本，未做任何變更。"},
    {MissingFileStatus, u"找不到檔案"},
    {UnopenableStatus, u"無法開啟"},
    {CloseCaption, u"關閉"},
    {GameRunningMessage, u"遊戲正在執行中：遊戲下次啟動時才會讀取這項變更。"},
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

// French.

constexpr std::array<TextEntry, kTextIdCount> kFrench = {{
    {StrawberryCaption, u"Récolte des fraisiers"},
    {PotatoCaption, u"Récolte des pommes de terre"},
    {GeneratorFuelCaption, u"Consommation du générateur"},
    {GeneratorPowerCaption, u"Énergie du générateur"},
    {SteelCaption, u"Inflammabilité de l'acier"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Donne du poulet"},
    {PotatoModified, u"Donne de l'acier"},
    {GeneratorFuelModified, u"1/10 du carburant"},
    {GeneratorPowerModified, u"Énergie ×100"},
    {SteelModified, u"Ininflammable"},
    {StrawberryWhat, u"ce que donne un fraisier à la récolte"},
    {PotatoWhat, u"ce que donne un plant de pommes de terre à la récolte"},
    {GeneratorFuelWhat, u"consommation de carburant du générateur à bois"},
    {GeneratorPowerWhat, u"énergie produite par le générateur à bois"},
    {SteelWhat, u"inflammabilité de l'acier"},
    {FileMissingMessage,
     u"Les fichiers du jeu sont introuvables. Placez Quillet.exe dans le dossier du jeu (celui "
     u"qui contient le dossier Data ou Mods) et lancez-le depuis ce dossier."},
    {OpenFailedMessage,
     u"Impossible d'ouvrir le fichier. Fermez le jeu et tout autre programme qui l'utilise, "
     u"vérifiez que le fichier n'est pas en lecture seule, puis réessayez."},
    {ValueNotFoundMessage, u"La valeur à modifier ne se trouve pas dans le fichier."},
    {WriteFailedMessage,
     u"Impossible d'écrire dans le fichier ; il garde son ancien contenu. Fermez tout programme "
     u"qui l'utilise, puis réessayez."},
    {NotFoundStatus, u"Introuvable"},
    {BrokenLinkMessage, u"Le fichier est un lien dont la cible est introuvable."},
    {OtherNamesMessage,
     u"Le fichier a d'autres noms (liens physiques), qui garderaient l'ancien contenu : il n'est "
     u"pas modifié."},
    {BrokenLinkStatus, u"Lien rompu"},
    {UnknownVersionMessage, u"Impossible de déterminer la version du jeu : rien n'a été modifié."},
    {MissingFileStatus, u"Fichier manquant"},
    {UnopenableStatus, u"Ouverture impossible"},
    {CloseCaption, u"Fermer"},
    {GameRunningMessage,
     u"Le jeu est lancé : il ne prendra en compte cette modification qu'à son prochain démarrage."},
}};

// Italian.

constexpr std::array<TextEntry, kTextIdCount> kItalian = {{
    {StrawberryCaption, u"Raccolto di fragole"},
    {PotatoCaption, u"Raccolto di patate"},
    {GeneratorFuelCaption, u"Consumo del generatore"},
    {GeneratorPowerCaption, u"Energia del generatore"},
    {SteelCaption, u"Infiammabilità dell'acciaio"},
    {Normal, u"Normale"},
    {StrawberryModified, u"Dà pollo"},
    {PotatoModified, u"Dà acciaio"},
    {GeneratorFuelModified, u"1/10 di carburante"},
    {GeneratorPowerModified, u"Energia ×100"},
    {SteelModified, u"Non infiammabile"},
    {StrawberryWhat, u"cosa dà una pianta di fragole quando viene raccolta"},
    {PotatoWhat, u"cosa dà una pianta di patate quando viene raccolta"},
    {GeneratorFuelWhat, u"consumo di carburante del generatore a legna"},
    {GeneratorPowerWhat, u"energia prodotta dal generatore a legna"},
    {SteelWhat, u"infiammabilità dell'acciaio"},
    {FileMissingMessage,
     u"I file del gioco non sono stati trovati. Copia Quillet.exe nella cartella del gioco "
     u"(quella che contiene la cartella Data o Mods) e avvialo da lì."},
    {OpenFailedMessage,
     u"Impossibile aprire il file. Chiudi il gioco e qualsiasi altro programma che lo usa, "
     u"verifica che il file non sia di sola lettura e riprova."},
    {ValueNotFoundMessage, u"Il valore da modificare non è presente nel file."},
    {WriteFailedMessage,
     u"Impossibile scrivere nel file; il suo contenuto resta quello di prima. Chiudi qualsiasi "
     u"programma che lo usa e riprova."},
    {NotFoundStatus, u"Non trovato"},
    {BrokenLinkMessage, u"Il file è un collegamento che non porta da nessuna parte."},
    {OtherNamesMessage,
     u"Il file ha altri nomi (collegamenti fisici), che manterrebbero il vecchio contenuto: non "
     u"viene modificato."},
    {BrokenLinkStatus, u"Collegamento interrotto"},
    {UnknownVersionMessage,
     u"Impossibile determinare la versione del gioco: non è stato modificato nulla."},
    {MissingFileStatus, u"File mancante"},
    {UnopenableStatus, u"Impossibile aprire"},
    {CloseCaption, u"Chiudi"},
    {GameRunningMessage,
     u"Il gioco è in esecuzione: leggerà questa modifica solo al prossimo avvio."},
}};

// Polish.

constexpr std::array<TextEntry, kTextIdCount> kPolish = {{
    {StrawberryCaption, u"Zbiór truskawek"},
    {PotatoCaption, u"Zbiór ziemniaków"},
    {GeneratorFuelCaption, u"Zużycie paliwa generatora"},
    {GeneratorPowerCaption, u"Energia generatora"},
    {SteelCaption, u"Podatność stali na ogień"},
    {Normal, u"Domyślnie"},
    {StrawberryModified, u"Daje kurczaka"},
    {PotatoModified, u"Daje stal"},
    {GeneratorFuelModified, u"1/10 paliwa"},
    {GeneratorPowerModified, u"100× energii"},
    {SteelModified, u"Niepalna"},
    {StrawberryWhat, u"co daje krzew truskawek przy zbiorze"},
    {PotatoWhat, u"co daje sadzonka ziemniaka przy zbiorze"},
    {GeneratorFuelWhat, u"zużycie paliwa generatora na drewno"},
    {GeneratorPowerWhat, u"energia wytwarzana przez generator na drewno"},
    {SteelWhat, u"podatność stali na ogień"},
    {FileMissingMessage,
     u"Nie znaleziono plików gry. Umieść Quillet.exe w folderze gry (tym, w którym jest folder "
     u"Data lub Mods) i uruchom go stamtąd."},
    {OpenFailedMessage,
     u"Nie można otworzyć pliku. Zamknij grę i inne programy, które go używają, sprawdź, czy plik "
     u"nie jest tylko do odczytu, i spróbuj ponownie."},
    {ValueNotFoundMessage, u"W pliku nie ma wartości do zmiany."},
    {WriteFailedMessage,
     u"Nie można zapisać pliku; jego zawartość pozostała bez zmian. Zamknij programy, które go "
     u"używają, i spróbuj ponownie."},
    {NotFoundStatus, u"Nie znaleziono"},
    {BrokenLinkMessage, u"Plik jest łączem, które prowadzi donikąd."},
    {OtherNamesMessage,
     u"Plik ma inne nazwy (łącza stałe), które zachowałyby starą zawartość, więc nie został "
     u"zmieniony."},
    {BrokenLinkStatus, u"Zerwane łącze"},
    {UnknownVersionMessage, u"Nie można ustalić wersji gry, więc niczego nie zmieniono."},
    {MissingFileStatus, u"Brak pliku"},
    {UnopenableStatus, u"Nie można otworzyć"},
    {CloseCaption, u"Zamknij"},
    {GameRunningMessage,
     u"Gra jest uruchomiona: wczyta tę zmianę dopiero przy następnym uruchomieniu."},
}};

// Ukrainian: its own words, never Russian ones.

constexpr std::array<TextEntry, kTextIdCount> kUkrainian = {{
    {StrawberryCaption, u"Урожай полуниці"},
    {PotatoCaption, u"Урожай картоплі"},
    {GeneratorFuelCaption, u"Споживання палива генератора"},
    {GeneratorPowerCaption, u"Потужність генератора"},
    {SteelCaption, u"Горючість сталі"},
    {Normal, u"Звичайне"},
    {StrawberryModified, u"Дає курятину"},
    {PotatoModified, u"Дає сталь"},
    {GeneratorFuelModified, u"1/10 палива"},
    {GeneratorPowerModified, u"100× потужності"},
    {SteelModified, u"Негорюча"},
    {StrawberryWhat, u"що дає полуниця під час збору врожаю"},
    {PotatoWhat, u"що дає картопля під час збору врожаю"},
    {GeneratorFuelWhat, u"споживання палива генератора на дровах"},
    {GeneratorPowerWhat, u"вихідна потужність генератора на дровах"},
    {SteelWhat, u"горючість сталі"},
    {FileMissingMessage,
     u"Файли гри не знайдено. Покладіть Quillet.exe у папку гри (ту, де є папка Data або Mods) і "
     u"запустіть його звідти."},
    {OpenFailedMessage,
     u"Не вдається відкрити файл. Закрийте гру та інші програми, що його використовують, "
     u"переконайтеся, що файл не позначено як «лише для читання», і спробуйте ще раз."},
    {ValueNotFoundMessage, u"У файлі немає значення, яке треба змінити."},
    {WriteFailedMessage,
     u"Не вдається записати файл; його вміст лишився без змін. Закрийте програми, що його "
     u"використовують, і спробуйте ще раз."},
    {NotFoundStatus, u"Не знайдено"},
    {BrokenLinkMessage, u"Цей файл — посилання, що нікуди не веде."},
    {OtherNamesMessage,
     u"Файл має інші імена (жорсткі посилання), які зберегли б старий вміст, тому його не "
     u"змінено."},
    {BrokenLinkStatus, u"Недійсне посилання"},
    {UnknownVersionMessage, u"Не вдається визначити версію гри, тому нічого не змінено."},
    {MissingFileStatus, u"Немає файлу"},
    {UnopenableStatus, u"Не вдається відкрити"},
    {CloseCaption, u"Закрити"},
    {GameRunningMessage, u"Гру запущено: цю зміну вона прочитає лише під час наступного запуску."},
}};

// Korean.

constexpr std::array<TextEntry, kTextIdCount> kKorean = {{
    {StrawberryCaption, u"딸기 수확"},
    {PotatoCaption, u"감자 수확"},
    {GeneratorFuelCaption, u"화력발전기 연료 소모"},
    {GeneratorPowerCaption, u"화력발전기 출력량"},
    {SteelCaption, u"강철 가연성"},
    {Normal, u"기본값"},
    {StrawberryModified, u"닭고기 획득"},
    {PotatoModified, u"강철 획득"},
    {GeneratorFuelModified, u"연료 1/10"},
    {GeneratorPowerModified, u"출력 100배"},
    {SteelModified, u"불연성"},
    {StrawberryWhat, u"딸기를 수확하면 얻는 것"},
    {PotatoWhat, u"감자를 수확하면 얻는 것"},
    {GeneratorFuelWhat, u"나무 화력발전기의 연료 소모"},
    {GeneratorPowerWhat, u"나무 화력발전기의 전력 출력량"},
    {SteelWhat, u"강철의 가연성"},
    {FileMissingMessage,
     u"게임 파일을 찾을 수 없습니다. Quillet.exe를 게임 폴더(Data 또는 Mods 폴더가 있는 폴더)에 넣"
     u"고 그 폴더에서 실행하세요."},
    {OpenFailedMessage,
     u"파일을 열 수 없습니다. 게임이나 이 파일을 사용하는 다른 프로그램을 닫고, 파일이 읽기 전용이"
     u" 아닌지 확인한 다음 다시 시도하세요."},
    {ValueNotFoundMessage, u"파일에 변경할 값이 없습니다."},
    {WriteFailedMessage,
     u"파일에 쓸 수 없습니다. 파일은 이전 내용 그대로입니다. 이 파일을 사용하는 프로그램을 모두 닫"
     u"고 다시 시도하세요."},
    {NotFoundStatus, u"찾을 수 없음"},
    {BrokenLinkMessage, u"이 파일은 대상이 없는 링크입니다."},
    {OtherNamesMessage,
     u"이 파일에는 다른 이름(하드 링크)이 있어 변경하지 않았습니다. 변경하면 하드 링크 쪽에는 이전"
     u" 내용이 그대로 남습니다."},
    {BrokenLinkStatus, u"깨진 링크"},
    {UnknownVersionMessage, u"게임 버전을 알 수 없어 아무것도 변경하지 않았습니다."},
    {MissingFileStatus, u"파일 없음"},
    {UnopenableStatus, u"열 수 없음"},
    {CloseCaption, u"닫기"},
    {GameRunningMessage,
     u"게임이 실행 중입니다. 이 변경 사항은 게임을 다음에 시작할 때 적용됩니다."},
}};

// Japanese: the game's things named as docs/languages.md records.

constexpr std::array<TextEntry, kTextIdCount> kJapanese = {{
    {StrawberryCaption, u"苺の収穫"},
    {PotatoCaption, u"ジャガイモの収穫"},
    {GeneratorFuelCaption, u"発電機の燃料消費"},
    {GeneratorPowerCaption, u"発電機の発電量"},
    {SteelCaption, u"スチールの燃えやすさ"},
    {Normal, u"通常"},
    {StrawberryModified, u"ニワトリの肉になる"},
    {PotatoModified, u"スチールになる"},
    {GeneratorFuelModified, u"燃料 1/10"},
    {GeneratorPowerModified, u"発電量 100 倍"},
    {SteelModified, u"燃えない"},
    {StrawberryWhat, u"苺を収穫したときに得られるもの"},
    {PotatoWhat, u"ジャガイモを収穫したときに得られるもの"},
    {GeneratorFuelWhat, u"火力発電(樹)の燃料消費量"},
    {GeneratorPowerWhat, u"火力発電(樹)の発電量"},
    {SteelWhat, u"スチールの燃えやすさ"},
    {FileMissingMessage,
     u"ゲームのファイルが見つかりません。Quillet.exe をゲーム フォルダー（Data または Mods フォル"
     u"ダーがあるフォルダー）に置き、そこで起動してください。"},
    {OpenFailedMessage,
     u"ファイルを開けません。ゲームやこのファイルを使用しているほかのプログラムを閉じ、ファイルが"
     u"読み取り専用になっていないことを確認してから、もう一度お試しください。"},
    {ValueNotFoundMessage, u"変更する値がファイル内に見つかりません。"},
    {WriteFailedMessage,
     u"ファイルに書き込めません。ファイルの内容は元のままです。このファイルを使用しているプログラ"
     u"ムを閉じてから、もう一度お試しください。"},
    {NotFoundStatus, u"見つかりません"},
    {BrokenLinkMessage, u"このファイルは、リンク先が存在しないリンクです。"},
    {OtherNamesMessage,
     u"このファイルには別の名前（ハード リンク）があり、変更するとそちらに元の内容が残ってしまうた"
     u"め、変更しませんでした。"},
    {BrokenLinkStatus, u"リンク切れ"},
    {UnknownVersionMessage, u"ゲームのバージョンを判別できないため、何も変更しませんでした。"},
    {MissingFileStatus, u"ファイルなし"},
    {UnopenableStatus, u"開けません"},
    {CloseCaption, u"閉じる"},
    {GameRunningMessage,
     u"ゲームが実行中です。この変更は、次にゲームを起動したときに反映されます。"},
}};

// Turkish: the game's things named as docs/languages.md records.

constexpr std::array<TextEntry, kTextIdCount> kTurkish = {{
    {StrawberryCaption, u"Çilek hasadı"},
    {PotatoCaption, u"Patates hasadı"},
    {GeneratorFuelCaption, u"Jenaratör yakıt tüketimi"},
    {GeneratorPowerCaption, u"Jenaratör güç çıkışı"},
    {SteelCaption, u"Çelik yanıcılığı"},
    {Normal, u"Normal"},
    {StrawberryModified, u"Tavuk eti verir"},
    {PotatoModified, u"Çelik verir"},
    {GeneratorFuelModified, u"1/10 yakıt"},
    {GeneratorPowerModified, u"100 kat güç"},
    {SteelModified, u"Yanmaz"},
    {StrawberryWhat, u"çilek bitkisinin hasat edilince verdiği ürün"},
    {PotatoWhat, u"patates bitkisinin hasat edilince verdiği ürün"},
    {GeneratorFuelWhat, u"odun yakıtlı jenaratörün yakıt tüketimi"},
    {GeneratorPowerWhat, u"odun yakıtlı jenaratörün güç çıkışı"},
    {SteelWhat, u"çeliğin yanıcılığı"},
    {FileMissingMessage,
     u"Oyunun dosyaları bulunamadı. Quillet.exe dosyasını oyun klasörüne (Data veya Mods "
     u"klasörünü içeren klasöre) koyun ve oradan başlatın."},
    {OpenFailedMessage,
     u"Dosya açılamıyor. Oyunu ve dosyayı kullanan diğer programları kapatın, dosyanın salt "
     u"okunur olmadığından emin olun ve yeniden deneyin."},
    {ValueNotFoundMessage, u"Değiştirilecek değer dosyada bulunamadı."},
    {WriteFailedMessage,
     u"Dosyaya yazılamıyor; dosya eski içeriğini koruyor. Dosyayı kullanan programları kapatın ve "
     u"yeniden deneyin."},
    {NotFoundStatus, u"Bulunamadı"},
    {BrokenLinkMessage, u"Dosya, hedefi olmayan bir bağlantı."},
    {OtherNamesMessage,
     u"Dosyanın başka adları (sabit bağlantıları) var; bunlarda eski içerik kalacağı için dosya "
     u"değiştirilmedi."},
    {BrokenLinkStatus, u"Bozuk bağlantı"},
    {UnknownVersionMessage, u"Oyunun sürümü belirlenemiyor: hiçbir şey değiştirilmedi."},
    {MissingFileStatus, u"Dosya yok"},
    {UnopenableStatus, u"Açılamıyor"},
    {CloseCaption, u"Kapat"},
    {GameRunningMessage, u"Oyun çalışıyor: bu değişikliği ancak bir sonraki açılışında okur."},
}};

// The value that UiLanguage returns until SetUiLanguage is first called. It is a plain variable
// with neither lock nor atomic access, so a thread must not read it while another one sets it.
Language g_uiLanguage = Language::SimplifiedChinese;

}  // namespace

// One row per language, and kLanguageCount fixes the number of rows. The tag is taken from NamesOf
// instead of being written here again, so a row's tag cannot drift from the list of languages that
// the lookups below search.
constexpr std::array<TextTable, kLanguageCount> g_textTables = {{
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
// Stops the build when a table has a text out of place or empty. Were the SteelCaption line
// dropped from kGerman, Normal would move up to place 4 while its id is 5, and the check would
// fail there. The Latin American table is checked in its merged form, after WithChanges has laid
// its few lines over Spain's. What is compared is the order of texts within each table, not the
// order of the languages.
static_assert(EveryTableInIdOrder(g_textTables));

// Only stores the language. Texts that were fetched or shown before the call stay as they are, so
// whoever changes the language while something is on screen has to set those texts again.
void SetUiLanguage(Language language) { g_uiLanguage = language; }
Language UiLanguage() { return g_uiLanguage; }

namespace {

// Builds the result in one pass from left to right. "{{" gives a single brace, "{0}" to "{9}" take
// from `args`, and "{name}" takes from `named`. What is inserted goes straight to the output and
// is never scanned again, so a value that itself contains "{0}" comes out unchanged. A closing
// brace has no doubled form: "{{0}}" gives "{0}}", and "{{0}" is the way to write a literal "{0}".
std::u16string Format(std::u16string_view pattern, std::span<const std::u16string_view> args,
                      std::span<const NamedArg> named) {
  std::u16string text;
  // A first guess that spares reallocations while the plain text is copied; the string still grows
  // by itself when the inserted values are longer than their placeholders.
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    // This test has to come before the placeholder tests. In "{{0}" it consumes both braces, and
    // "0}" follows as plain text. Without it the first brace would be copied as an unknown name,
    // and the second would start a "{0}" that gets replaced.
    if (c == u'{' && i + 1 < pattern.size() && pattern[i + 1] == u'{') {
      text += u'{';
      // Skips the second brace; the loop's own step then moves past it.
      ++i;
      continue;
    }
    // Only a single digit makes a numbered placeholder, so there are ten at most. "{10}" fails
    // this test, because a third character other than the closing brace follows, and is looked up
    // below as the name "10". The length is tested first, which keeps the reads at i + 1 and i + 2
    // inside the pattern when it ends in an open brace.
    if (c == u'{' && i + 2 < pattern.size() && pattern[i + 1] >= u'0' && pattern[i + 1] <= u'9' &&
        pattern[i + 2] == u'}') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - u'0');
      // A number without an argument vanishes from the text: "{2}" with two arguments adds
      // nothing, and the placeholder is not kept. This differs from an unknown name, which stays
      // visible.
      if (index < args.size()) text += args[index];
      // Two characters here and one from the loop step over the three of "{0}".
      i += 2;
      continue;
    }
    if (c == u'{') {
      // The name runs up to the nearest closing brace. For "{file}" at i = 0 the brace is found at
      // 5, and the name is the 4 characters from 1. With no closing brace in the rest of the
      // pattern, the open brace is ordinary text.
      const std::size_t end = pattern.find(u'}', i + 1);
      if (end != std::u16string_view::npos) {
        const std::u16string_view name = pattern.substr(i + 1, end - i - 1);
        // Names are compared exactly, case included, and when two arguments carry the same name
        // the first one is used.
        const auto arg = std::find_if(named.begin(), named.end(),
                                      [&](const NamedArg& a) { return a.name == name; });
        if (arg != named.end()) {
          text += arg->value;
          // Jumps to the closing brace, which the loop's step then passes. The jump is made only
          // after a match, so an unknown name is not skipped but read on as text.
          i = end;
          continue;
        }
      }
    }
    // Takes ordinary characters and also an open brace that began nothing known. Only that one
    // brace is copied, and what follows it is still examined: with the argument "A", "{x {0}}"
    // looks up the name "x {0", finds none, copies "{x ", replaces "{0}" and ends as "{x A}".
    text += c;
  }
  return text;
}

}  // namespace

// Fills numbered placeholders only. With no named arguments handed on, a "{name}" in the pattern
// stays in the result as it is written.
std::u16string FormatText(std::u16string_view pattern,
                          std::initializer_list<std::u16string_view> args) {
  // The span merely points at the list's elements, which live until the caller's full expression
  // ends. That is long enough, since Format copies them into the string it returns and keeps no
  // view of them.
  return Format(pattern, std::span<const std::u16string_view>(args.begin(), args.size()), {});
}

// Fills named placeholders. As the list of numbered arguments is empty here, "{0}" to "{9}" are
// removed from the text, and an argument whose name is a single digit can never be reached,
// because Format tests for a digit first.
std::u16string FormatNamed(std::u16string_view pattern, std::span<const NamedArg> named) {
  return Format(pattern, {}, named);
}

// Looks for the id in three steps: a language that lists exactly this id, then the first language
// of the same primary language that lists no ids at all, then kFallbackLanguage. It therefore
// gives an answer for any number, zero included. For a language whose regions are told apart, the
// ids must be listed in its entry; one that covers all its regions leaves its list empty.
Language LanguageOfLangId(std::uint16_t langId) {
  // The candidate for the second step. It is only remembered during the search, because an entry
  // further down may still list the exact id.
  const LanguageNames* unlisted = nullptr;
  for (const LanguageNames& names : kLanguages) {
    // The low ten bits of a Windows language id are the primary language, and the six above them
    // the sublanguage. German of Germany (0x0407) and of Austria (0x0C07) both leave 0x07 here, so
    // an entry for that primary language is considered for either.
    if (names.primaryLangId != (langId & 0x3FF)) continue;
    bool listsAny = false;
    for (const std::uint16_t listed : names.langIds) {
      // Zero marks an unused slot of the list. It must neither count as a listed id, which would
      // keep a language without ids from being the candidate, nor match a langId of zero.
      if (listed == 0) continue;
      listsAny = true;
      // An exact id ends the search at once and so wins over a candidate remembered earlier,
      // wherever the two stand in the table.
      if (listed == langId) return names.language;
    }
    // An entry that lists ids, none of them this one, is passed over: its list is the whole set of
    // ids it stands for. Among entries without a list the first in kLanguages is kept, so their
    // order there matters.
    if (!listsAny && unlisted == nullptr) unlisted = &names;
  }
  // Reached without a candidate when the primary language is unknown, and also when every entry
  // for it lists ids and this one is not among them.
  return unlisted != nullptr ? unlisted->language : kFallbackLanguage;
}

namespace {

// Written out instead of calling std::isalnum, whose answer depends on the C locale and which must
// not be given a negative char. Bytes above 0x7F fall outside the three ranges whether char is
// signed or not.
bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Changes only 'A' to 'Z' and does not look at the locale, so 'I' becomes 'i' under a Turkish one
// too. For 'T' the sum is 84 - 65 + 97 = 116, which is 't'.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The lists have a fixed size, and a language that needs fewer words leaves the rest empty. Those
// empty slots are skipped and never match, not even an empty word. The comparison is exact and
// LanguageOfName passes words in lower case, so a code or region written with a capital in
// kLanguages would never be found.
template <std::size_t N>
bool Lists(const std::array<std::string_view, N>& list, std::string_view word) {
  for (const std::string_view listed : list) {
    if (!listed.empty() && listed == word) return true;
  }
  return false;
}

}  // namespace

// Reads names such as "pt-BR" or "zh_Hant_TW": the first part must be a known language code, and
// the later ones choose among the languages that share it. A later part that nothing lists is
// ignored, so a known language with an unknown region still gets an answer. None is returned for
// an unknown code, an empty part or a character that does not belong in a name.
std::optional<Language> LanguageOfName(std::string_view name) {
  // code[(-|_)subtag...], each part letters and digits, compared in lower case.
  std::string lower;
  for (const char c : name) {
    // Both separators become '_', so that the split below has one character to look for and
    // "pt-BR" and "pt_BR" end up the same.
    if (c == '-' || c == '_') {
      lower += '_';
    } else if (IsAsciiAlnum(c)) {
      lower += AsciiLower(c);
    } else {
      // One foreign character refuses the whole name; the part before it is not used.
      // "de_DE.UTF-8" gives nothing because of its dot, so a caller that holds a name with an
      // encoding has to cut that off first.
      return std::nullopt;
    }
  }
  // The parts are views into `lower`, so that string must not be changed or destroyed while they
  // are in use.
  std::vector<std::string_view> parts;
  // The condition is <= so that an empty last part is seen as well. For "en_", of length 3, the
  // second round starts at 3, finds end equal to begin and refuses the name; for "en" the next
  // begin is 3, beyond the length 2, and the loop ends. An empty name is refused in the first
  // round, which is why parts[0] exists below.
  for (std::size_t begin = 0; begin <= lower.size();) {
    // When no separator is left, find returns npos, the largest value of its type, and the minimum
    // turns that into the end of the string.
    const std::size_t end = std::min(lower.find('_', begin), lower.size());
    if (end == begin) return std::nullopt;
    parts.emplace_back(std::string_view(lower).substr(begin, end - begin));
    begin = end + 1;
  }
  const LanguageNames* first = nullptr;
  for (const LanguageNames& names : kLanguages) {
    // The first language in kLanguages with this code is what the bare code means. Where several
    // languages share a code, moving their entries changes the answer for names without a region,
    // or with one that no entry lists.
    if (Lists(names.codes, parts[0]) && first == nullptr) first = &names;
  }
  if (first == nullptr) return std::nullopt;
  // The parts are the outer loop, so an earlier part decides before a later one: in "zh_hant_hk",
  // "hant" is tried on every language before "hk" is looked at. The code is tested together with
  // the region, since the same region may be listed under another language's code and must not
  // lead there.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    for (const LanguageNames& names : kLanguages) {
      if (Lists(names.codes, parts[0]) && Lists(names.regions, parts[i])) return names.language;
    }
  }
  return first->language;
}

// A tag follows the same rules as a name, so it may differ in case or separator from the one in
// the table, and an unknown region does not make it fail.
std::optional<Language> LanguageOfTag(std::string_view tag) { return LanguageOfName(tag); }

// Takes a list of names separated by NUL characters, in order of preference, and returns the first
// one the program has a language for. Names it does not know are passed over, so a user whose
// first choice is not available gets the second. None is returned when the list is empty or no
// name in it is known.
std::optional<Language> LanguageOfPreferredNames(std::u16string_view names) {
  for (std::size_t begin = 0; begin < names.size();) {
    // The last name may end with the view instead of a NUL. Two NULs in a row, as at the end of a
    // Windows list of strings, yield an empty piece that is skipped below.
    const std::size_t end = std::min(names.find(u'\0', begin), names.size());
    std::string name;
    bool ascii = true;
    for (const char16_t c : names.substr(begin, end - begin)) {
      // The cast on the next line keeps only the low byte, so U+0165 would turn into 0x65, the
      // letter 'e', and could make up a valid name. The flag remembers that such a character was
      // there, and the whole name is then dropped.
      ascii = ascii && c < 0x80;
      name += static_cast<char>(c);
    }
    if (ascii && !name.empty()) {
      // A name that is not recognized does not end the search; the loop goes on to the next
      // preference.
      if (const auto language = LanguageOfName(name)) return language;
    }
    // Steps over the NUL. After a last name without one, begin becomes the size plus one, and the
    // loop ends.
    begin = end + 1;
  }
  return std::nullopt;
}

// The list of names takes precedence, and `langId` counts only when that list holds no name at
// all. When there are names but none is known, the answer is kFallbackLanguage and not the
// language of `langId`, even if the program has that one.
Language LanguageOfWindowsUser(std::u16string_view preferredNames, std::uint16_t langId) {
  // True for an empty view and for one made of NULs alone, so a list that consists only of its
  // terminators counts as no list.
  if (preferredNames.find_first_not_of(u'\0') == std::u16string_view::npos) {
    return LanguageOfLangId(langId);
  }
  return LanguageOfPreferredNames(preferredNames).value_or(kFallbackLanguage);
}
