#include "cli/cli_texts.h"

namespace {

using enum CliTextId;

constexpr std::array<CliTextEntry, kCliTextIdCount> kSimplified = {{
    {Usage,
     u"用法:quillet [-C 目录] [--json] [--lang 语言] status [行...]\n"
     u"      quillet [-C 目录] [--json] [--lang 语言] toggle 行...\n"
     u"      quillet [-C 目录] [--json] [--lang 语言] set 行... normal|modified\n"
     u"      quillet [-C 目录] [--json] [--lang 语言] reset\n"
     u"      quillet help | --help | --version\n"},
    {HelpIntro,
     u"Quillet 修改游戏定义文件中的五项游戏数值,只改动数值本身的字节。\n"
     u"请在游戏目录中运行它,或用 -C 指定游戏目录。\n"},
    {HelpCommands,
     u"命令:\n"
     u"  status  显示游戏文件中每一行(或所列各行)现在的值;不做任何修改\n"
     u"          (只能读、不能写的文件也会显示)\n"
     u"  toggle  按所给顺序切换每一行:正常值改为修改值,其他任何值改回正常值\n"
     u"  set     把每一行设为 normal(正常)或 modified(修改),不论现在是什么;\n"
     u"          已经是该状态的行保持不变,所以运行两次与运行一次相同\n"
     u"  reset   把所有不是正常值的行改回正常值;只为改动了或无法改动的行输出一行\n"
     u"toggle 和 set 先检查所列的每一行(文件存在、文件及其目录可写、找到数值),\n"
     u"有一行不行就什么都不改。\n"},
    {HelpOptions,
     u"选项:\n"
     u"  -C 目录, --game-dir 目录  在游戏目录中工作(多个 -C 依次生效)\n"
     u"  --json                    输出 JSON 数组而不是文本行\n"
     u"  --lang 语言               文字的语言:zh-Hans(或 zh)、zh-Hant、en\n"
     u"  -h, --help                显示本帮助\n"
     u"  -V, --version             显示版本\n"},
    {HelpRowsHeading, u"行,用名称(不分大小写)或对话框中从上往下的行号指定:\n"},
    {HelpRowLine, u"  {0}  {1}:{2}(按钮 {3})\n"},
    {StrawberryWhat, u"收获草莓植株所得的东西"},
    {PotatoWhat, u"收获土豆植株所得的东西"},
    {GeneratorFuelWhat, u"火力发电机的燃料消耗"},
    {GeneratorPowerWhat, u"火力发电机的发电量"},
    {SteelWhat, u"钢铁的可燃性"},
    {HelpValuesLine, u"     {0}:正常 {1},修改 {2}(显示为 {3})\n"},
    {EveryVersion, u"所有版本"},
    {VersionsFrom, u"{0} 及以后"},
    {VersionsRange, u"{0} 至 {1}"},
    {HelpVersions,
     u"数值取决于游戏版本,由游戏目录中的 Version.txt 指明;没有这个文件时由定义文件本身判断。\n"
     u"从 1.1 起定义文件位于 Data 之下,之前位于 Mods 之下。\n"},
    {HelpOutput,
     u"输出:每行一条,ROW<TAB>CAPTION<TAB>STATUS,UTF-8 编码。STATUS 与对话框显示的相同:\n"
     u"正常值显示为 {0},修改值显示为该行的修改文字,其他值按原样显示(制表符、换行、其他\n"
     u"控制字符和反斜杠写成 C 转义),或者说明该行为何无法读取或修改。超过 {1} 字节的值\n"
     u"(是损坏,不是设置)只显示前 {2} 个字符和 \u2026。不是 UTF-8 的字节显示为 U+FFFD。\n"
     u"每个失败的行还会在 stderr 输出一行:quillet: 行: 路径: 什么问题,以及原因。\n"
     u"\n"
     u"--json 输出 {{row, caption, state, value, status, layout, version, writable} 的数组:\n"
     u"\"value\" 是读到的值(没读到时为 null),不转义,同样使用 U+FFFD;\"layout\" 是所用数值\n"
     u"的版本(没有适用的时为 null);\"version\" 是 Version.txt 的第一个词(没读到时为 null);\n"
     u"文件不能修改的行 \"writable\" 为 false。被截短的值还有 \"cut\": true 和 \"byteLength\"\n"
     u"(值的字节长度)。键名以及 row、state、value、layout、cut、byteLength 字段在所有语言中\n"
     u"都相同。\n"},
    {HelpStates,
     u"状态(--json 中的 \"state\")及其退出状态:\n"
     u"  normal      0  游戏原来的值\n"
     u"  modified    0  Quillet 的修改值\n"
     u"  other       0  其他任何值,按原样显示\n"
     u"  missing     1  该行的文件(或其目录)不存在\n"
     u"  unopenable  1  文件无法打开:没有权限,或被别的程序占用\n"
     u"  busy        1  别的程序在整个等待期间(5 秒)一直持有该文件的写入锁\n"
     u"  not-found   1  文件中没有该行的数值\n"
     u"  unwritable  1  新内容无法写入;文件保持原来的内容\n"
     u"  lock-taken  1  写入锁的名称属于别的程序:什么都没写\n"
     u"  broken-link 1  文件是无效的符号链接(指向不存在的文件,或成环):什么都不读不写\n"
     u"  hard-linked 1  文件另有硬链接,它们会保留旧内容:不修改(status 仍显示其值)\n"
     u"  unknown-version 1  没有 Version.txt,植物文件又说不出游戏版本,而这项修改要写的值\n"
     u"                 因版本而异:什么都不写(status 仍显示其值)\n"},
    {HelpExit, u"退出状态:0 每一行都已完成;1 有行失败(见上面的状态);2 用法错误(什么都不改)。\n"},
    {VersionLicence, u"MIT 许可证;第三方声明见 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"运行 'quillet --help' 查看帮助。"},
    {NoCommand, u"没有给出命令(status、toggle、set 或 reset)"},
    {NotACommand, u"'{0}' 不是命令(status、toggle、set、reset 或 help)"},
    {NotACommandDidYouMean, u"'{0}' 不是命令;你是不是想用 '{1}'?"},
    {UnknownOption, u"未知选项 '{0}'"},
    {OptionNeedsFolder, u"{0} 后面要跟一个目录:{0} 目录"},
    {OptionNeedsLanguage, u"{0} 后面要跟一种语言:zh-Hans、zh、zh-Hant 或 en"},
    {BadLanguage, u"'{0}' 不是 Quillet 的语言:zh-Hans、zh、zh-Hant 或 en"},
    {NotARow,
     u"'{0}' 不是行:strawberry、potato、generator-fuel、generator-power、"
     u"steel-flammability,或 1 到 5"},
    {NeedsRows, u"{0} 至少需要一行"},
    {SetNeedsState, u"set 需要先给出行,再给出 normal 或 modified:set 行... normal|modified"},
    {TakesNoRows, u"reset 不接受行('{0}'):它会检查每一行"},
    {CannotEnter, u"无法进入目录 '{0}':{1}"},
    {CannotWriteOutput, u"无法写出输出:{0}"},
    {ForeignFormer, u"警告:{0} 不是 Quillet 的文件;游戏会把它当作更多的定义读取"},
    {LockTaken,
     u"{0}:什么都没写:{1} 的写入锁已被占用:它的名称属于一个不是 Quillet 的对象(别的程序的)"},
    {LockUnmakeable, u"{0}:什么都没写:{1} 的写入锁在这里无法创建"},
    {Waiting, u"正在等待别的程序用完 {0}"},
    {NothingToReset, u"没有要改回的:每一行都是正常值"},
    {NothingChanged, u"什么都没改:上面这些行无法修改"},
    {CannotRead, u"无法读取"},
    {CannotChange, u"无法修改"},
    {NotWritten, u"没有写入,文件保持原来的内容"},
    {ReadOnly, u"只读:status 可以显示,但 toggle、set 和 reset 无法修改它"},
    {WhyNoFile, u"没有这个文件"},
    {WhyNoFolder, u"没有目录 {0}"},
    {WhyNotAFolder, u"{0} 是文件,不是目录"},
    {WhyNotEnterable, u"没有权限:无法进入目录 {0}"},
    {WhyPermissionDenied, u"没有权限"},
    {WhyReadOnlyFile, u"文件是只读的"},
    {WhyReadOnlyFolder, u"它的目录是只读的"},
    {WhyHeld, u"被别的程序占用"},
    {WhyLockBusy, u"别的程序在整个等待期间一直持有它的写入锁"},
    {WhyBrokenLink, u"它是一个符号链接,指向不存在的文件或成环"},
    {WhyOtherNames, u"它另有硬链接,那些名字会保留旧内容"},
    {WhyValueNotThere, u"文件中没有这个数值"},
    {WhyWriteFailed, u"新内容无法放到位"},
    {WithSystemText, u"{0}({1})"},
    {UsingGameFolder, u"使用游戏目录 '{0}'"},
    {NotGameFolder,
     u"'{0}' 不是游戏目录(其下没有 Mods/Core/Defs 或 Data/Core/Defs):请在游戏目录中运行 quillet,"
     u"或用 -C 目录 指定它"},
    {SeveralGameFolders, u"找到多个游戏目录,什么都没改;请用 -C 目录 指定其中一个:"},
    {PassedOver, u"{0}:已跳过:{1}"},
    {GameRunningChanged, u"游戏正在运行({0},进程 {1}){2}:游戏下次启动时才会读取这项改动"},
    {GameRunningStatus, u"游戏正在运行({0},进程 {1}){2}:游戏使用的仍是它启动时读取的数值"},
    {GameRunningMore, u"(另有 {0} 个)"},
    {WhyUnresolvable, u"它是链接,而它指向的路径在这里无法表示"},
    {EraNoVersionFile, u"没有 Version.txt"},
    {EraUnknownVersionWord, u"Version.txt 写的版本({0})不认识"},
    {EraPlantsMissing, u"无法判断游戏版本:{0},而植物文件 {1} 不存在"},
    {EraPlantsEmpty, u"无法判断游戏版本:{0},而植物文件 {1} 是空的"},
    {EraPlantsUnreadable, u"无法判断游戏版本:{0},而植物文件 {1} 无法读取({2})"},
    {EraPlantsNoPlants, u"无法判断游戏版本:{0},而植物文件 {1} 中没有植物的定义"},
}};

constexpr std::array<CliTextEntry, kCliTextIdCount> kTraditional = {{
    {Usage,
     u"用法:quillet [-C 目錄] [--json] [--lang 語言] status [行...]\n"
     u"      quillet [-C 目錄] [--json] [--lang 語言] toggle 行...\n"
     u"      quillet [-C 目錄] [--json] [--lang 語言] set 行... normal|modified\n"
     u"      quillet [-C 目錄] [--json] [--lang 語言] reset\n"
     u"      quillet help | --help | --version\n"},
    {HelpIntro,
     u"Quillet 修改遊戲定義檔案中的五項遊戲數值,只改動數值本身的位元組。\n"
     u"請在遊戲目錄中執行它,或用 -C 指定遊戲目錄。\n"},
    {HelpCommands,
     u"命令:\n"
     u"  status  顯示遊戲檔案中每一行(或所列各行)現在的值;不做任何修改\n"
     u"          (只能讀、不能寫的檔案也會顯示)\n"
     u"  toggle  按所給順序切換每一行:正常值改為修改值,其他任何值改回正常值\n"
     u"  set     把每一行設為 normal(正常)或 modified(修改),不論現在是什麼;\n"
     u"          已經是該狀態的行保持不變,所以執行兩次與執行一次相同\n"
     u"  reset   把所有不是正常值的行改回正常值;只為改動了或無法改動的行輸出一行\n"
     u"toggle 和 set 先檢查所列的每一行(檔案存在、檔案及其目錄可寫、找到數值),\n"
     u"有一行不行就什麼都不改。\n"},
    {HelpOptions,
     u"選項:\n"
     u"  -C 目錄, --game-dir 目錄  在遊戲目錄中工作(多個 -C 依次生效)\n"
     u"  --json                    輸出 JSON 陣列而不是文字行\n"
     u"  --lang 語言               文字的語言:zh-Hans(或 zh)、zh-Hant、en\n"
     u"  -h, --help                顯示本說明\n"
     u"  -V, --version             顯示版本\n"},
    {HelpRowsHeading, u"行,用名稱(不分大小寫)或對話方塊中從上往下的行號指定:\n"},
    {HelpRowLine, u"  {0}  {1}:{2}(按鈕 {3})\n"},
    {StrawberryWhat, u"收穫草莓植株所得的東西"},
    {PotatoWhat, u"收穫馬鈴薯植株所得的東西"},
    {GeneratorFuelWhat, u"火力發電機的燃料消耗"},
    {GeneratorPowerWhat, u"火力發電機的發電量"},
    {SteelWhat, u"鋼鐵的可燃性"},
    {HelpValuesLine, u"     {0}:正常 {1},修改 {2}(顯示為 {3})\n"},
    {EveryVersion, u"所有版本"},
    {VersionsFrom, u"{0} 及以後"},
    {VersionsRange, u"{0} 至 {1}"},
    {HelpVersions,
     u"數值取決於遊戲版本,由遊戲目錄中的 Version.txt 指明;沒有這個檔案時由定義檔案本身判斷。\n"
     u"從 1.1 起定義檔案位於 Data 之下,之前位於 Mods 之下。\n"},
    {HelpOutput,
     u"輸出:每行一條,ROW<TAB>CAPTION<TAB>STATUS,UTF-8 編碼。STATUS 與對話方塊顯示的相同:\n"
     u"正常值顯示為 {0},修改值顯示為該行的修改文字,其他值按原樣顯示(定位字元、換行、其他\n"
     u"控制字元和反斜線寫成 C 跳脫序列),或者說明該行為何無法讀取或修改。超過 {1} 位元組的值\n"
     u"(是損壞,不是設定)只顯示前 {2} 個字元和 \u2026。不是 UTF-8 的位元組顯示為 U+FFFD。\n"
     u"每個失敗的行還會在 stderr 輸出一行:quillet: 行: 路徑: 什麼問題,以及原因。\n"
     u"\n"
     u"--json 輸出 {{row, caption, state, value, status, layout, version, writable} 的陣列:\n"
     u"\"value\" 是讀到的值(沒讀到時為 null),不跳脫,同樣使用 U+FFFD;\"layout\" 是所用數值\n"
     u"的版本(沒有適用的時為 null);\"version\" 是 Version.txt 的第一個詞(沒讀到時為 null);\n"
     u"檔案不能修改的行 \"writable\" 為 false。被截短的值還有 \"cut\": true 和 \"byteLength\"\n"
     u"(值的位元組長度)。鍵名以及 row、state、value、layout、cut、byteLength 欄位在所有語言中\n"
     u"都相同。\n"},
    {HelpStates,
     u"狀態(--json 中的 \"state\")及其結束狀態:\n"
     u"  normal      0  遊戲原來的值\n"
     u"  modified    0  Quillet 的修改值\n"
     u"  other       0  其他任何值,按原樣顯示\n"
     u"  missing     1  該行的檔案(或其目錄)不存在\n"
     u"  unopenable  1  檔案無法開啟:沒有權限,或被別的程式佔用\n"
     u"  busy        1  別的程式在整個等待期間(5 秒)一直持有該檔案的寫入鎖\n"
     u"  not-found   1  檔案中沒有該行的數值\n"
     u"  unwritable  1  新內容無法寫入;檔案保持原來的內容\n"
     u"  lock-taken  1  寫入鎖的名稱屬於別的程式:什麼都沒寫\n"
     u"  broken-link 1  檔案是無效的符號連結(指向不存在的檔案,或成環):什麼都不讀不寫\n"
     u"  hard-linked 1  檔案另有硬連結,它們會保留舊內容:不修改(status 仍顯示其值)\n"
     u"  unknown-version 1  沒有 Version.txt,植物檔案又說不出遊戲版本,而這項修改要寫的值\n"
     u"                 因版本而異:什麼都不寫(status 仍顯示其值)\n"},
    {HelpExit, u"結束狀態:0 每一行都已完成;1 有行失敗(見上面的狀態);2 用法錯誤(什麼都不改)。\n"},
    {VersionLicence, u"MIT 授權;第三方聲明見 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"執行 'quillet --help' 檢視說明。"},
    {NoCommand, u"沒有給出命令(status、toggle、set 或 reset)"},
    {NotACommand, u"'{0}' 不是命令(status、toggle、set、reset 或 help)"},
    {NotACommandDidYouMean, u"'{0}' 不是命令;你是不是想用 '{1}'?"},
    {UnknownOption, u"未知選項 '{0}'"},
    {OptionNeedsFolder, u"{0} 後面要跟一個目錄:{0} 目錄"},
    {OptionNeedsLanguage, u"{0} 後面要跟一種語言:zh-Hans、zh、zh-Hant 或 en"},
    {BadLanguage, u"'{0}' 不是 Quillet 的語言:zh-Hans、zh、zh-Hant 或 en"},
    {NotARow,
     u"'{0}' 不是行:strawberry、potato、generator-fuel、generator-power、"
     u"steel-flammability,或 1 到 5"},
    {NeedsRows, u"{0} 至少需要一行"},
    {SetNeedsState, u"set 需要先給出行,再給出 normal 或 modified:set 行... normal|modified"},
    {TakesNoRows, u"reset 不接受行('{0}'):它會檢查每一行"},
    {CannotEnter, u"無法進入目錄 '{0}':{1}"},
    {CannotWriteOutput, u"無法寫出輸出:{0}"},
    {ForeignFormer, u"警告:{0} 不是 Quillet 的檔案;遊戲會把它當作更多的定義讀取"},
    {LockTaken,
     u"{0}:什麼都沒寫:{1} 的寫入鎖已被佔用:它的名稱屬於一個不是 Quillet 的物件(別的程式的)"},
    {LockUnmakeable, u"{0}:什麼都沒寫:{1} 的寫入鎖在這裡無法建立"},
    {Waiting, u"正在等待別的程式用完 {0}"},
    {NothingToReset, u"沒有要改回的:每一行都是正常值"},
    {NothingChanged, u"什麼都沒改:上面這些行無法修改"},
    {CannotRead, u"無法讀取"},
    {CannotChange, u"無法修改"},
    {NotWritten, u"沒有寫入,檔案保持原來的內容"},
    {ReadOnly, u"唯讀:status 可以顯示,但 toggle、set 和 reset 無法修改它"},
    {WhyNoFile, u"沒有這個檔案"},
    {WhyNoFolder, u"沒有目錄 {0}"},
    {WhyNotAFolder, u"{0} 是檔案,不是目錄"},
    {WhyNotEnterable, u"沒有權限:無法進入目錄 {0}"},
    {WhyPermissionDenied, u"沒有權限"},
    {WhyReadOnlyFile, u"檔案是唯讀的"},
    {WhyReadOnlyFolder, u"它的目錄是唯讀的"},
    {WhyHeld, u"被別的程式佔用"},
    {WhyLockBusy, u"別的程式在整個等待期間一直持有它的寫入鎖"},
    {WhyBrokenLink, u"它是一個符號連結,指向不存在的檔案或成環"},
    {WhyOtherNames, u"它另有硬連結,那些名稱會保留舊內容"},
    {WhyValueNotThere, u"檔案中沒有這個數值"},
    {WhyWriteFailed, u"新內容無法放到位"},
    {WithSystemText, u"{0}({1})"},
    {UsingGameFolder, u"使用遊戲目錄 '{0}'"},
    {NotGameFolder,
     u"'{0}' 不是遊戲目錄(其下沒有 Mods/Core/Defs 或 Data/Core/Defs):請在遊戲目錄中執行 quillet,"
     u"或用 -C 目錄 指定它"},
    {SeveralGameFolders, u"找到多個遊戲目錄,什麼都沒改;請用 -C 目錄 指定其中一個:"},
    {PassedOver, u"{0}:已略過:{1}"},
    {GameRunningChanged, u"遊戲正在執行({0},處理程序 {1}){2}:遊戲下次啟動時才會讀取這項變更"},
    {GameRunningStatus, u"遊戲正在執行({0},處理程序 {1}){2}:遊戲使用的仍是它啟動時讀取的數值"},
    {GameRunningMore, u"(另有 {0} 個)"},
    {WhyUnresolvable, u"它是連結,而它指向的路徑在這裡無法表示"},
    {EraNoVersionFile, u"沒有 Version.txt"},
    {EraUnknownVersionWord, u"Version.txt 寫的版本({0})不認識"},
    {EraPlantsMissing, u"無法判斷遊戲版本:{0},而植物檔案 {1} 不存在"},
    {EraPlantsEmpty, u"無法判斷遊戲版本:{0},而植物檔案 {1} 是空的"},
    {EraPlantsUnreadable, u"無法判斷遊戲版本:{0},而植物檔案 {1} 無法讀取({2})"},
    {EraPlantsNoPlants, u"無法判斷遊戲版本:{0},而植物檔案 {1} 中沒有植物的定義"},
}};

constexpr std::array<CliTextEntry, kCliTextIdCount> kEnglish = {{
    {Usage,
     u"usage: quillet [-C DIR] [--json] [--lang LANG] status [ROW...]\n"
     u"       quillet [-C DIR] [--json] [--lang LANG] toggle ROW...\n"
     u"       quillet [-C DIR] [--json] [--lang LANG] set ROW... normal|modified\n"
     u"       quillet [-C DIR] [--json] [--lang LANG] reset\n"
     u"       quillet help | --help | --version\n"},
    {HelpIntro,
     u"Quillet flips five gameplay values in the game's definition files, changing only the\n"
     u"value's bytes. Run it in the game's folder, or name that folder with -C.\n"},
    {HelpCommands,
     u"Commands:\n"
     u"  status  show what the game's files hold for every row, or for the rows named;\n"
     u"          changes nothing (a file it may read but not write is shown too)\n"
     u"  toggle  flip each ROW in the order given: the modified value where the normal one\n"
     u"          stands, the normal value in place of any other\n"
     u"  set     put each ROW to normal or modified, whatever it holds now; a row already\n"
     u"          there is left as it is, so running it twice is the same as once\n"
     u"  reset   put every row that is not normal back to normal; prints a line only for the\n"
     u"          rows it changed or could not change\n"
     u"toggle and set first check every row they name (its file there, the file and its\n"
     u"folder writable, its value found) and change nothing when one fails.\n"},
    {HelpOptions,
     u"Options:\n"
     u"  -C DIR, --game-dir DIR  work in the game folder DIR (several apply one after another)\n"
     u"  --json                  write a JSON array instead of lines\n"
     u"  --lang LANG             the language of the texts: zh-Hans (or zh), zh-Hant, en\n"
     u"  -h, --help              show this help\n"
     u"  -V, --version           show the version\n"},
    {HelpRowsHeading, u"Rows, by name (in any case) or by the dialog's row number from the top:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (button {3})\n"},
    {StrawberryWhat, u"what a strawberry plant yields when harvested"},
    {PotatoWhat, u"what a potato plant yields when harvested"},
    {GeneratorFuelWhat, u"fuel consumption of the fuelled generator"},
    {GeneratorPowerWhat, u"power output of the fuelled generator"},
    {SteelWhat, u"flammability of steel"},
    {HelpValuesLine, u"     {0}: normal {1}, modified {2} (shown as {3})\n"},
    {EveryVersion, u"every version"},
    {VersionsFrom, u"{0} and later"},
    {VersionsRange, u"{0} to {1}"},
    {HelpVersions,
     u"The values depend on the game's version, which Version.txt in the game folder names;\n"
     u"without it the definitions themselves tell. From 1.1 on they lie below Data, before\n"
     u"below Mods.\n"},
    {HelpOutput,
     u"Output: one line per row, ROW<TAB>CAPTION<TAB>STATUS, in UTF-8. STATUS is what the dialog\n"
     u"shows: {0} for the normal value, the row's modified text, any other value as it stands\n"
     u"(tabs, line breaks, other control characters and backslashes as C escapes), or why the\n"
     u"row could not be read or changed. A value of more than {1} bytes (damage, not a setting)\n"
     u"is shown by its first {2} characters and \u2026. Bytes that are not UTF-8 show as U+FFFD.\n"
     u"Every row that fails also gives one line on stderr: quillet: ROW: PATH: what, and why.\n"
     u"\n"
     u"--json gives an array of {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" is the value read, whenever one was read (null otherwise), without escapes and\n"
     u"with the same U+FFFD; \"layout\" the version whose values were used (null when none\n"
     u"applied); \"version\" the first word of Version.txt (null when it was not read);\n"
     u"\"writable\" false for a row whose file may not be changed. A value cut short also has\n"
     u"\"cut\": true and \"byteLength\", its length in bytes. The keys and the fields row, state,\n"
     u"value, layout, cut and byteLength are the same in every language.\n"},
    {HelpStates,
     u"States (\"state\" in --json) and the exit status they give:\n"
     u"  normal      0  the game's own value\n"
     u"  modified    0  Quillet's value\n"
     u"  other       0  any other value, shown as it stands\n"
     u"  missing     1  the row's file (or its folder) is not there\n"
     u"  unopenable  1  the file cannot be opened: permissions, or another program holds it\n"
     u"  busy        1  another program kept the file's writer lock for the whole wait (5 s)\n"
     u"  not-found   1  the file holds no value for the row\n"
     u"  unwritable  1  the new content could not be written; the file keeps its old content\n"
     u"  lock-taken  1  the writer lock's name belongs to another program: nothing written\n"
     u"  broken-link 1  the file is a symbolic link that leads nowhere or in a loop: nothing is\n"
     u"                 read or written\n"
     u"  hard-linked 1  the file has other hard links, which would keep the old content: not\n"
     u"                 changed (status still shows its value)\n"
     u"  unknown-version 1  no Version.txt, and the plants file tells no version, while the\n"
     u"                 value to write differs by version: nothing written (status still\n"
     u"                 shows its value)\n"},
    {HelpExit,
     u"Exit status: 0 every row done; 1 some row failed (its state above); 2 bad usage\n"
     u"(nothing is changed).\n"},
    {VersionLicence, u"MIT licence; third-party notices in THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Run 'quillet --help'."},
    {NoCommand, u"no command given (status, toggle, set or reset)"},
    {NotACommand, u"'{0}' is not a command (status, toggle, set, reset or help)"},
    {NotACommandDidYouMean, u"'{0}' is not a command; did you mean '{1}'?"},
    {UnknownOption, u"unknown option '{0}'"},
    {OptionNeedsFolder, u"{0} needs a folder: {0} DIR"},
    {OptionNeedsLanguage, u"{0} needs a language: zh-Hans, zh, zh-Hant or en"},
    {BadLanguage, u"'{0}' is not a language of Quillet's: zh-Hans, zh, zh-Hant or en"},
    {NotARow,
     u"'{0}' is not a row: strawberry, potato, generator-fuel, generator-power, "
     u"steel-flammability, or 1 to 5"},
    {NeedsRows, u"{0} needs at least one row"},
    {SetNeedsState, u"set needs the rows and then normal or modified: set ROW... normal|modified"},
    {TakesNoRows, u"reset takes no rows ('{0}'): it puts every row back"},
    {CannotEnter, u"cannot enter the folder '{0}': {1}"},
    {CannotWriteOutput, u"cannot write the output: {0}"},
    {ForeignFormer,
     u"warning: {0} is not a file of Quillet's; the game reads it as more definitions"},
    {LockTaken,
     u"{0}: nothing written: the writer lock of {1} is taken: its name belongs to an object "
     u"that is not Quillet's (another program's)"},
    {LockUnmakeable, u"{0}: nothing written: the writer lock of {1} cannot be made here"},
    {Waiting, u"waiting for another program to finish with {0}"},
    {NothingToReset, u"nothing to reset: every row is normal"},
    {NothingChanged, u"nothing changed: the rows above cannot be changed"},
    {CannotRead, u"cannot be read"},
    {CannotChange, u"cannot be changed"},
    {NotWritten, u"not written, the file keeps its old content"},
    {ReadOnly, u"read-only: status shows it, but toggle, set and reset cannot change it"},
    {WhyNoFile, u"no such file"},
    {WhyNoFolder, u"no such folder {0}"},
    {WhyNotAFolder, u"{0} is a file, not a folder"},
    {WhyNotEnterable, u"permission denied: the folder {0} cannot be entered"},
    {WhyPermissionDenied, u"permission denied"},
    {WhyReadOnlyFile, u"the file is read-only"},
    {WhyReadOnlyFolder, u"its folder is read-only"},
    {WhyHeld, u"held by another program"},
    {WhyLockBusy, u"another program kept its writer lock for the whole wait"},
    {WhyBrokenLink, u"it is a symbolic link that leads nowhere or in a loop"},
    {WhyOtherNames, u"it has other hard links, which would keep the old content"},
    {WhyValueNotThere, u"the value is not in the file"},
    {WhyWriteFailed, u"the new content could not be put in place"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"using the game folder '{0}'"},
    {NotGameFolder,
     u"'{0}' is not the game's folder (no Mods/Core/Defs or Data/Core/Defs below it): run quillet "
     u"there, or name it with -C DIR"},
    {SeveralGameFolders, u"several game folders found, nothing changed; name one with -C DIR:"},
    {PassedOver, u"{0}: passed over: {1}"},
    {GameRunningChanged,
     u"the game is running ({0}, process {1}){2}: it reads the change when it next starts"},
    {GameRunningStatus,
     u"the game is running ({0}, process {1}){2}: it uses the values it read when it started"},
    {GameRunningMore, u" (and {0} more)"},
    {WhyUnresolvable, u"it is a link to a path that cannot be named here"},
    {EraNoVersionFile, u"no Version.txt"},
    {EraUnknownVersionWord, u"Version.txt names no version known here ({0})"},
    {EraPlantsMissing,
     u"the game's version cannot be told: {0}, and the plants file {1} is missing"},
    {EraPlantsEmpty, u"the game's version cannot be told: {0}, and the plants file {1} is empty"},
    {EraPlantsUnreadable,
     u"the game's version cannot be told: {0}, and the plants file {1} cannot be read ({2})"},
    {EraPlantsNoPlants,
     u"the game's version cannot be told: {0}, and the plants file {1} holds no plant's "
     u"definition"},
}};

constexpr bool InCliTextIdOrder(const std::array<CliTextEntry, kCliTextIdCount>& entries) {
  for (int i = 0; i < kCliTextIdCount; ++i) {
    if (static_cast<int>(entries[static_cast<std::size_t>(i)].id) != i) return false;
    if (entries[static_cast<std::size_t>(i)].text.empty()) return false;
  }
  return true;
}
static_assert(InCliTextIdOrder(kSimplified) && InCliTextIdOrder(kTraditional) &&
              InCliTextIdOrder(kEnglish));

}  // namespace

const std::array<CliTextTable, kLanguageCount> g_cliTextTables = {{
    {Language::SimplifiedChinese, kSimplified},
    {Language::TraditionalChinese, kTraditional},
    {Language::English, kEnglish},
}};
