#include "cli/cli_texts.h"

namespace {

using enum CliTextId;

constexpr std::array<CliTextEntry, kCliTextIdCount> kSimplified = {{
    {UsageFirst, u"用法:"},
    {UsageNext, u"      "},
    {UsageOptions, u"[-C 目录] [--json] [--lang 语言] "},
    {UsageStatus, u"status [行...]"},
    {UsageToggle, u"toggle 行..."},
    {UsageSet, u"set 行... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet 修改游戏定义文件中的{0}项游戏数值,只改动数值本身的字节。\n"
     u"请在游戏目录中运行它,或用 -C 指定游戏目录。\n"},
    {HelpCommandsHeading, u"命令:\n"},
    {HelpStatus,
     u"显示游戏文件中每一行(或所列各行)现在的值;不做任何修改\n"
     u"          (只能读、不能写的文件也会显示)\n"},
    {HelpToggle, u"按所给顺序切换每一行:正常值改为修改值,其他任何值改回正常值\n"},
    {HelpSet,
     u"把每一行设为 normal(正常)或 modified(修改),不论现在是什么;\n"
     u"          已经是该状态的行保持不变,所以运行两次与运行一次相同\n"},
    {HelpReset, u"把所有不是正常值的行改回正常值;只为改动了或无法改动的行输出一行\n"},
    {HelpCommandsNote,
     u"toggle 和 set 先检查所列的每一行(文件存在、文件及其目录可写、找到数值),\n"
     u"有一行不行就什么都不改。\n"},
    {HelpOptions,
     u"选项:\n"
     u"  -C 目录, --game-dir 目录  在游戏目录中工作(多个 -C 依次生效)\n"
     u"  --json                    输出 JSON 数组而不是文本行\n"
     u"  --lang 语言               文字的语言:{0}\n"
     u"  -h, --help                显示本帮助\n"
     u"  -V, --version             显示版本\n"},
    {HelpRowsHeading, u"行,用名称(不分大小写)或对话框中从上往下的行号指定:\n"},
    {HelpRowLine, u"  {0}  {1}:{2}(按钮 {3})\n"},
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
     u"每个失败的行还会在 stderr 输出一行:{3}: 行: 路径: 什么问题,以及原因。\n"
     u"\n"
     u"--json 输出 {{row, caption, state, value, status, layout, version, writable} 的数组:\n"
     u"\"value\" 是读到的值(没读到时为 null),不转义,同样使用 U+FFFD;\"layout\" 是所用数值\n"
     u"的版本(没有适用的时为 null);\"version\" 是 Version.txt 的第一个词(没读到时为 null);\n"
     u"文件不能修改的行 \"writable\" 为 false。被截短的值还有 \"cut\": true 和 \"byteLength\"\n"
     u"(值的字节长度)。键名以及 row、state、value、layout、cut、byteLength 字段在所有语言中\n"
     u"都相同。\n"},
    {HelpStatesHeading, u"状态(--json 中的 \"state\")及其退出状态:\n"},
    {StateNormal, u"游戏原来的值\n"},
    {StateModified, u"Quillet 的修改值\n"},
    {StateOther, u"其他任何值,按原样显示\n"},
    {StateMissing, u"该行的文件(或其目录)不存在\n"},
    {StateUnopenable, u"文件无法打开:没有权限,或被别的程序占用\n"},
    {StateBusy, u"别的程序在整个等待期间(5 秒)一直持有该文件的写入锁\n"},
    {StateNotFound, u"文件中没有该行的数值\n"},
    {StateUnwritable, u"新内容无法写入;文件保持原来的内容\n"},
    {StateLockTaken, u"写入锁的名称属于别的程序:什么都没写\n"},
    {StateBrokenLink, u"文件是无效的符号链接(指向不存在的文件,或成环):什么都不读不写\n"},
    {StateHardLinked, u"文件另有硬链接,它们会保留旧内容:不修改(status 仍显示其值)\n"},
    {StateUnknownVersion,
     u"没有 Version.txt,植物文件又说不出游戏版本,而这项修改要写的值\n"
     u"                 因版本而异:什么都不写(status 仍显示其值)\n"},
    {HelpExit,
     u"退出状态:0 每一行都已完成;1 有行失败(见上面的状态),或者没有找到游戏目录、找到多个游戏目录;\n"
     u"2 用法错误(什么都不改)。\n"},
    {VersionLicence, u"MIT 许可证;第三方声明见 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"运行 '{0} --help' 查看帮助。"},
    {NoCommand, u"没有给出命令({0})"},
    {NotACommand, u"'{0}' 不是命令({1})"},
    {NotACommandDidYouMean, u"'{0}' 不是命令;你是不是想用 '{1}'?"},
    {UnknownOption, u"未知选项 '{0}'"},
    {OptionNeedsFolder, u"{0} 后面要跟一个目录:{0} 目录"},
    {OptionNeedsLanguage, u"{0} 后面要跟一种语言:{1}"},
    {BadLanguage, u"'{0}' 不是 Quillet 的语言:{1}"},
    {NotARow, u"'{0}' 不是行:{1},或 1 到 {2}"},
    {ListSeparator, u"、"},
    {ListOr, u"{0} 或 {1}"},
    {TagWithAlias, u"{0}(或 {1})"},
    {NumberWords, u"零 一 二 三 四 五 六 七 八 九 十"},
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
     u"'{0}' 不是游戏目录(其下没有 Mods/Core/Defs 或 Data/Core/Defs):请在游戏目录中运行 {1},"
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
    {StatusBusy, u"正被占用"},
    {StatusUnwritable, u"无法写入"},
    {StatusLockTaken, u"锁名被占"},
    {StatusHardLinked, u"有硬链接"},
    {StatusUnknownVersion, u"版本不明"},
}};

constexpr std::array<CliTextEntry, kCliTextIdCount> kTraditional = {{
    {UsageFirst, u"用法:"},
    {UsageNext, u"      "},
    {UsageOptions, u"[-C 目錄] [--json] [--lang 語言] "},
    {UsageStatus, u"status [行...]"},
    {UsageToggle, u"toggle 行..."},
    {UsageSet, u"set 行... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet 修改遊戲定義檔案中的{0}項遊戲數值,只改動數值本身的位元組。\n"
     u"請在遊戲目錄中執行它,或用 -C 指定遊戲目錄。\n"},
    {HelpCommandsHeading, u"命令:\n"},
    {HelpStatus,
     u"顯示遊戲檔案中每一行(或所列各行)現在的值;不做任何修改\n"
     u"          (只能讀、不能寫的檔案也會顯示)\n"},
    {HelpToggle, u"按所給順序切換每一行:正常值改為修改值,其他任何值改回正常值\n"},
    {HelpSet,
     u"把每一行設為 normal(正常)或 modified(修改),不論現在是什麼;\n"
     u"          已經是該狀態的行保持不變,所以執行兩次與執行一次相同\n"},
    {HelpReset, u"把所有不是正常值的行改回正常值;只為改動了或無法改動的行輸出一行\n"},
    {HelpCommandsNote,
     u"toggle 和 set 先檢查所列的每一行(檔案存在、檔案及其目錄可寫、找到數值),\n"
     u"有一行不行就什麼都不改。\n"},
    {HelpOptions,
     u"選項:\n"
     u"  -C 目錄, --game-dir 目錄  在遊戲目錄中工作(多個 -C 依次生效)\n"
     u"  --json                    輸出 JSON 陣列而不是文字行\n"
     u"  --lang 語言               文字的語言:{0}\n"
     u"  -h, --help                顯示本說明\n"
     u"  -V, --version             顯示版本\n"},
    {HelpRowsHeading, u"行,用名稱(不分大小寫)或對話方塊中從上往下的行號指定:\n"},
    {HelpRowLine, u"  {0}  {1}:{2}(按鈕 {3})\n"},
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
     u"每個失敗的行還會在 stderr 輸出一行:{3}: 行: 路徑: 什麼問題,以及原因。\n"
     u"\n"
     u"--json 輸出 {{row, caption, state, value, status, layout, version, writable} 的陣列:\n"
     u"\"value\" 是讀到的值(沒讀到時為 null),不跳脫,同樣使用 U+FFFD;\"layout\" 是所用數值\n"
     u"的版本(沒有適用的時為 null);\"version\" 是 Version.txt 的第一個詞(沒讀到時為 null);\n"
     u"檔案不能修改的行 \"writable\" 為 false。被截短的值還有 \"cut\": true 和 \"byteLength\"\n"
     u"(值的位元組長度)。鍵名以及 row、state、value、layout、cut、byteLength 欄位在所有語言中\n"
     u"都相同。\n"},
    {HelpStatesHeading, u"狀態(--json 中的 \"state\")及其結束狀態:\n"},
    {StateNormal, u"遊戲原來的值\n"},
    {StateModified, u"Quillet 的修改值\n"},
    {StateOther, u"其他任何值,按原樣顯示\n"},
    {StateMissing, u"該行的檔案(或其目錄)不存在\n"},
    {StateUnopenable, u"檔案無法開啟:沒有權限,或被別的程式佔用\n"},
    {StateBusy, u"別的程式在整個等待期間(5 秒)一直持有該檔案的寫入鎖\n"},
    {StateNotFound, u"檔案中沒有該行的數值\n"},
    {StateUnwritable, u"新內容無法寫入;檔案保持原來的內容\n"},
    {StateLockTaken, u"寫入鎖的名稱屬於別的程式:什麼都沒寫\n"},
    {StateBrokenLink, u"檔案是無效的符號連結(指向不存在的檔案,或成環):什麼都不讀不寫\n"},
    {StateHardLinked, u"檔案另有硬連結,它們會保留舊內容:不修改(status 仍顯示其值)\n"},
    {StateUnknownVersion,
     u"沒有 Version.txt,植物檔案又說不出遊戲版本,而這項修改要寫的值\n"
     u"                 因版本而異:什麼都不寫(status 仍顯示其值)\n"},
    {HelpExit,
     u"結束狀態:0 每一行都已完成;1 有行失敗(見上面的狀態),或者沒有找到遊戲目錄、找到多個遊戲目錄;\n"
     u"2 用法錯誤(什麼都不改)。\n"},
    {VersionLicence, u"MIT 授權;第三方聲明見 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"執行 '{0} --help' 檢視說明。"},
    {NoCommand, u"沒有給出命令({0})"},
    {NotACommand, u"'{0}' 不是命令({1})"},
    {NotACommandDidYouMean, u"'{0}' 不是命令;你是不是想用 '{1}'?"},
    {UnknownOption, u"未知選項 '{0}'"},
    {OptionNeedsFolder, u"{0} 後面要跟一個目錄:{0} 目錄"},
    {OptionNeedsLanguage, u"{0} 後面要跟一種語言:{1}"},
    {BadLanguage, u"'{0}' 不是 Quillet 的語言:{1}"},
    {NotARow, u"'{0}' 不是行:{1},或 1 到 {2}"},
    {ListSeparator, u"、"},
    {ListOr, u"{0} 或 {1}"},
    {TagWithAlias, u"{0}(或 {1})"},
    {NumberWords, u"零 一 二 三 四 五 六 七 八 九 十"},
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
     u"'{0}' 不是遊戲目錄(其下沒有 Mods/Core/Defs 或 Data/Core/Defs):請在遊戲目錄中執行 {1},"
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
    {StatusBusy, u"使用中"},
    {StatusUnwritable, u"無法寫入"},
    {StatusLockTaken, u"鎖定名稱被占用"},
    {StatusHardLinked, u"有永久連結"},
    {StatusUnknownVersion, u"版本不明"},
}};

constexpr std::array<CliTextEntry, kCliTextIdCount> kEnglish = {{
    {UsageFirst, u"usage: "},
    {UsageNext, u"       "},
    {UsageOptions, u"[-C DIR] [--json] [--lang LANG] "},
    {UsageStatus, u"status [ROW...]"},
    {UsageToggle, u"toggle ROW..."},
    {UsageSet, u"set ROW... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet flips {0} gameplay values in the game's definition files, changing only the\n"
     u"value's bytes. Run it in the game folder, or name that folder with -C.\n"},
    {HelpCommandsHeading, u"Commands:\n"},
    {HelpStatus,
     u"show what the game's files hold for every row, or for the rows named;\n"
     u"          changes nothing (a file it may read but not write is shown too)\n"},
    {HelpToggle,
     u"flip each ROW in the order given: the modified value where the normal one\n"
     u"          stands, the normal value in place of any other\n"},
    {HelpSet,
     u"put each ROW to normal or modified, whatever it holds now; a row already\n"
     u"          there is left as it is, so running it twice is the same as once\n"},
    {HelpReset,
     u"put every row that is not normal back to normal; prints a line only for the\n"
     u"          rows it changed or could not change\n"},
    {HelpCommandsNote,
     u"toggle and set first check every row they name (its file there, the file and its\n"
     u"folder writable, its value found) and change nothing when one fails.\n"},
    {HelpOptions,
     u"Options:\n"
     u"  -C DIR, --game-dir DIR  work in the game folder DIR (several apply one after another)\n"
     u"  --json                  write a JSON array instead of lines\n"
     u"  --lang LANG             the language of the texts: {0}\n"
     u"  -h, --help              show this help\n"
     u"  -V, --version           show the version\n"},
    {HelpRowsHeading, u"Rows, by name (in any case) or by the dialog's row number from the top:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (button {3})\n"},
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
     u"Every row that fails also gives one line on stderr: {3}: ROW: PATH: what, and why.\n"
     u"\n"
     u"--json gives an array of {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" is the value read, whenever one was read (null otherwise), without escapes and\n"
     u"with the same U+FFFD; \"layout\" the version whose values were used (null when none\n"
     u"applied); \"version\" the first word of Version.txt (null when it was not read);\n"
     u"\"writable\" false for a row whose file may not be changed. A value cut short also has\n"
     u"\"cut\": true and \"byteLength\", its length in bytes. The keys and the fields row, state,\n"
     u"value, layout, cut and byteLength are the same in every language.\n"},
    {HelpStatesHeading, u"States (\"state\" in --json) and the exit status they give:\n"},
    {StateNormal, u"the game's own value\n"},
    {StateModified, u"Quillet's value\n"},
    {StateOther, u"any other value, shown as it stands\n"},
    {StateMissing, u"the row's file (or its folder) is not there\n"},
    {StateUnopenable, u"the file cannot be opened: permissions, or another program holds it\n"},
    {StateBusy, u"another program kept the file's write lock for the whole wait (5 s)\n"},
    {StateNotFound, u"the file holds no value for the row\n"},
    {StateUnwritable, u"the new content could not be written; the file keeps its old content\n"},
    {StateLockTaken, u"the write lock's name belongs to another program: nothing written\n"},
    {StateBrokenLink,
     u"the file is a symbolic link that leads nowhere or in a loop: nothing is\n"
     u"                 read or written\n"},
    {StateHardLinked,
     u"the file has other hard links, which would keep the old content: not\n"
     u"                 changed (status still shows its value)\n"},
    {StateUnknownVersion,
     u"no Version.txt, and the plants file tells no version, while the\n"
     u"                 value to write differs by version: nothing written (status still\n"
     u"                 shows its value)\n"},
    {HelpExit,
     u"Exit status: 0 every row done; 1 some row failed (its state above), or no game folder or\n"
     u"several game folders were found; 2 bad usage (nothing is changed).\n"},
    {VersionLicence, u"MIT License; third-party notices in THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Run '{0} --help'."},
    {NoCommand, u"no command given ({0})"},
    {NotACommand, u"'{0}' is not a command ({1})"},
    {NotACommandDidYouMean, u"'{0}' is not a command; did you mean '{1}'?"},
    {UnknownOption, u"unknown option '{0}'"},
    {OptionNeedsFolder, u"{0} needs a folder: {0} DIR"},
    {OptionNeedsLanguage, u"{0} needs a language: {1}"},
    {BadLanguage, u"'{0}' is not a language of Quillet's: {1}"},
    {NotARow, u"'{0}' is not a row: {1}, or 1 to {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} or {1}"},
    {TagWithAlias, u"{0} (or {1})"},
    {NumberWords, u"zero one two three four five six seven eight nine ten"},
    {NeedsRows, u"{0} needs at least one row"},
    {SetNeedsState, u"set needs the rows and then normal or modified: set ROW... normal|modified"},
    {TakesNoRows, u"reset takes no rows ('{0}'): it puts every row back"},
    {CannotEnter, u"cannot enter the folder '{0}': {1}"},
    {CannotWriteOutput, u"cannot write the output: {0}"},
    {ForeignFormer,
     u"warning: {0} is not a file of Quillet's; the game reads it as more definitions"},
    {LockTaken,
     u"{0}: nothing written: the write lock of {1} is taken: its name belongs to an object "
     u"that is not Quillet's (another program's)"},
    {LockUnmakeable, u"{0}: nothing written: the write lock of {1} cannot be made here"},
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
    {WhyLockBusy, u"another program kept its write lock for the whole wait"},
    {WhyBrokenLink, u"it is a symbolic link that leads nowhere or in a loop"},
    {WhyOtherNames, u"it has other hard links, which would keep the old content"},
    {WhyValueNotThere, u"the value is not in the file"},
    {WhyWriteFailed, u"the new content could not be put in place"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"using the game folder '{0}'"},
    {NotGameFolder,
     u"'{0}' is not a game folder (no Mods/Core/Defs or Data/Core/Defs below it): run {1} "
     u"there, or name it with -C DIR"},
    {SeveralGameFolders, u"several game folders found, nothing changed; name one with -C DIR:"},
    {PassedOver, u"{0}: skipped: {1}"},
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
    {StatusBusy, u"Busy"},
    {StatusUnwritable, u"Cannot write"},
    {StatusLockTaken, u"Lock taken"},
    {StatusHardLinked, u"Hard-linked"},
    {StatusUnknownVersion, u"Unknown version"},
}};

// The translated languages, each as a native player of it reviewed it.

// Russian.

constexpr std::array<CliTextEntry, kCliTextIdCount> kRussian = {{
    {UsageFirst, u"Использование: "},
    {UsageNext, u"               "},
    {UsageOptions, u"[-C ПАПКА] [--json] [--lang ЯЗЫК] "},
    {UsageStatus, u"status [СТРОКА...]"},
    {UsageToggle, u"toggle СТРОКА..."},
    {UsageSet, u"set СТРОКА... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet меняет {0} игровых значений в файлах определений игры, затрагивая только байты "
     u"самого\n"
     u"значения. Запускайте его в папке игры или укажите эту папку через -C.\n"},
    {HelpCommandsHeading, u"Команды:\n"},
    {HelpStatus,
     u"показывает, что хранят файлы игры для всех строк или только для указанных;\n"
     u"          ничего не меняет (файл, доступный только для чтения, тоже показывается)\n"},
    {HelpToggle,
     u"переключает каждую СТРОКУ в заданном порядке: обычное значение — на изменённое,\n"
     u"          любое другое — на обычное\n"},
    {HelpSet,
     u"задаёт каждой СТРОКЕ normal или modified, что бы в ней ни было; строка, которая\n"
     u"          уже в этом состоянии, не меняется, так что два запуска подряд дают то же, что "
     u"один\n"},
    {HelpReset,
     u"возвращает обычное значение во все строки, где стоит другое; выводит сообщение\n"
     u"          только о строках, которые изменил или не смог изменить\n"},
    {HelpCommandsNote,
     u"toggle и set сначала проверяют каждую указанную строку (файл на месте, файл и его папка\n"
     u"доступны для записи, значение найдено) и ничего не меняют, если хоть одна проверка не "
     u"прошла.\n"},
    {HelpOptions,
     u"Параметры:\n"
     u"  -C ПАПКА, --game-dir ПАПКА  работать в папке игры ПАПКА (несколько -C применяются по "
     u"очереди)\n"
     u"  --json                      выводить массив JSON вместо текстовых строк\n"
     u"  --lang ЯЗЫК                 язык текстов: {0}\n"
     u"  -h, --help                  показать эту справку\n"
     u"  -V, --version               показать версию\n"},
    {HelpRowsHeading,
     u"Строки — по имени (регистр не важен) или по номеру строки в окне, считая сверху:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (кнопка «{3}»)\n"},
    {HelpValuesLine, u"     {0}: обычное {1}, изменённое {2} (показывается как «{3}»)\n"},
    {EveryVersion, u"все версии"},
    {VersionsFrom, u"{0} и новее"},
    {VersionsRange, u"с {0} по {1}"},
    {HelpVersions,
     u"Значения зависят от версии игры, которую указывает файл Version.txt в папке игры; без него\n"
     u"версия определяется по самим файлам определений. Начиная с версии 1.1 они лежат в папке "
     u"Data,\n"
     u"в более ранних — в Mods.\n"},
    {HelpOutput,
     u"Вывод: для каждой строки — одна строка текста ROW<TAB>CAPTION<TAB>STATUS в UTF-8. STATUS —\n"
     u"то же, что показывает окно: {0} для обычного значения, текст изменённого значения этой "
     u"строки,\n"
     u"любое другое значение как есть (табуляции, переводы строк, другие управляющие символы и "
     u"обратные\n"
     u"косые черты — в виде escape-последовательностей C) или причина, по которой строку не "
     u"удалось\n"
     u"прочитать или изменить. Значение длиннее {1} байт (это повреждение, а не настройка) "
     u"показывается\n"
     u"первыми {2} символами и \u2026. Байты, не являющиеся UTF-8, показываются как U+FFFD.\n"
     u"Для каждой неудавшейся строки в stderr выводится ещё одна строка: {3}: ROW: PATH: что и "
     u"почему.\n"
     u"\n"
     u"--json выдаёт массив {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" — прочитанное значение, если оно прочитано (иначе null), без "
     u"escape-последовательностей\n"
     u"и с теми же U+FFFD; \"layout\" — версия, значения которой использованы (null, если ни одна "
     u"не\n"
     u"подошла); \"version\" — первое слово Version.txt (null, если файл не прочитан); "
     u"\"writable\" —\n"
     u"false для строки, файл которой нельзя изменить. У обрезанного значения есть также \"cut\": "
     u"true\n"
     u"и \"byteLength\" — его длина в байтах. Ключи и поля row, state, value, layout, cut и "
     u"byteLength\n"
     u"не зависят от языка.\n"},
    {HelpStatesHeading, u"Состояния (\"state\" в --json) и их коды завершения:\n"},
    {StateNormal, u"собственное значение игры\n"},
    {StateModified, u"значение Quillet\n"},
    {StateOther, u"любое другое значение, показывается как есть\n"},
    {StateMissing, u"файла этой строки (или его папки) нет\n"},
    {StateUnopenable,
     u"файл не удаётся открыть: нет прав доступа или он занят другой программой\n"},
    {StateBusy, u"другая программа держала блокировку записи файла всё время ожидания (5 с)\n"},
    {StateNotFound, u"в файле нет значения для этой строки\n"},
    {StateUnwritable,
     u"новое содержимое не удалось записать; в файле осталось прежнее содержимое\n"},
    {StateLockTaken, u"имя блокировки записи занято другой программой: ничего не записано\n"},
    {StateBrokenLink,
     u"файл — символическая ссылка, которая никуда не ведёт или ведёт по кругу:\n"
     u"                 ничего не прочитано и не записано\n"},
    {StateHardLinked,
     u"у файла есть другие жёсткие ссылки, в которых осталось бы прежнее содержимое:\n"
     u"                 файл не изменён (status всё равно показывает его значение)\n"},
    {StateUnknownVersion,
     u"нет Version.txt, и по файлу растений версию не определить, а записываемое\n"
     u"                 значение зависит от версии: ничего не записано (status всё равно "
     u"показывает\n"
     u"                 его значение)\n"},
    {HelpExit,
     u"Коды завершения: 0 — все строки обработаны; 1 — ошибка в одной из строк (её состояние см. "
     u"выше)\n"
     u"или папка игры не найдена либо найдено несколько; 2 — ошибка в командной строке (ничего\n"
     u"не изменено).\n"},
    {VersionLicence,
     u"Лицензия MIT; уведомления о сторонних компонентах — в THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Для справки запустите '{0} --help'."},
    {NoCommand, u"не указана команда ({0})"},
    {NotACommand, u"неизвестная команда '{0}' ({1})"},
    {NotACommandDidYouMean, u"неизвестная команда '{0}'; возможно, вы имели в виду '{1}'?"},
    {UnknownOption, u"неизвестный параметр '{0}'"},
    {OptionNeedsFolder, u"после {0} нужно указать папку: {0} ПАПКА"},
    {OptionNeedsLanguage, u"после {0} нужно указать язык: {1}"},
    {BadLanguage, u"неподдерживаемый язык '{0}': укажите {1}"},
    {NotARow, u"неизвестная строка '{0}': укажите {1} или номер от 1 до {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} или {1}"},
    {TagWithAlias, u"{0} (или {1})"},
    {NumberWords, u"ноль одно два три четыре пять шесть семь восемь девять десять"},
    {NeedsRows, u"для {0} нужно указать хотя бы одну строку"},
    {SetNeedsState,
     u"для set нужно указать строки, а затем normal или modified: set СТРОКА... normal|modified"},
    {TakesNoRows,
     u"reset не принимает строки ('{0}'): он возвращает обычные значения во все строки"},
    {CannotEnter, u"не удаётся перейти в папку '{0}': {1}"},
    {CannotWriteOutput, u"не удаётся записать вывод: {0}"},
    {ForeignFormer,
     u"предупреждение: {0} — не файл Quillet; игра читает его как дополнительные определения"},
    {LockTaken,
     u"{0}: ничего не записано: блокировка записи для {1} занята: её имя принадлежит объекту "
     u"другой программы, а не Quillet"},
    {LockUnmakeable,
     u"{0}: ничего не записано: здесь не удаётся создать блокировку записи для {1}"},
    {Waiting, u"ожидание, пока другая программа закончит работу с {0}"},
    {NothingToReset, u"сбрасывать нечего: во всех строках обычные значения"},
    {NothingChanged, u"ничего не изменено: строки выше изменить нельзя"},
    {CannotRead, u"не удаётся прочитать"},
    {CannotChange, u"не удаётся изменить"},
    {NotWritten, u"не записано, в файле осталось прежнее содержимое"},
    {ReadOnly,
     u"только для чтения: status показывает значение, но toggle, set и reset не могут его "
     u"изменить"},
    {WhyNoFile, u"нет такого файла"},
    {WhyNoFolder, u"нет папки {0}"},
    {WhyNotAFolder, u"{0} — файл, а не папка"},
    {WhyNotEnterable, u"отказано в доступе: не удаётся перейти в папку {0}"},
    {WhyPermissionDenied, u"отказано в доступе"},
    {WhyReadOnlyFile, u"файл доступен только для чтения"},
    {WhyReadOnlyFolder, u"его папка доступна только для чтения"},
    {WhyHeld, u"занят другой программой"},
    {WhyLockBusy, u"другая программа держала его блокировку записи всё время ожидания"},
    {WhyBrokenLink, u"это символическая ссылка, которая никуда не ведёт или ведёт по кругу"},
    {WhyOtherNames, u"у него есть другие жёсткие ссылки, в которых осталось бы прежнее содержимое"},
    {WhyValueNotThere, u"в файле нет этого значения"},
    {WhyWriteFailed, u"не удалось заменить файл новым содержимым"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"используется папка игры '{0}'"},
    {NotGameFolder,
     u"'{0}' — не папка игры (в ней нет Mods/Core/Defs или Data/Core/Defs): запустите {1} в "
     u"папке игры или укажите её через -C ПАПКА"},
    {SeveralGameFolders,
     u"найдено несколько папок игры, ничего не изменено; укажите одну через -C ПАПКА:"},
    {PassedOver, u"{0}: пропущено: {1}"},
    {GameRunningChanged,
     u"игра запущена ({0}, процесс {1}){2}: изменение вступит в силу при её следующем запуске"},
    {GameRunningStatus,
     u"игра запущена ({0}, процесс {1}){2}: она использует значения, прочитанные при запуске"},
    {GameRunningMore, u" (и ещё {0})"},
    {WhyUnresolvable, u"это ссылка на путь, который здесь не удаётся обработать"},
    {EraNoVersionFile, u"нет Version.txt"},
    {EraUnknownVersionWord, u"в Version.txt указана неизвестная версия ({0})"},
    {EraPlantsMissing, u"не удаётся определить версию игры: {0}, а файла растений {1} нет"},
    {EraPlantsEmpty, u"не удаётся определить версию игры: {0}, а файл растений {1} пуст"},
    {EraPlantsUnreadable,
     u"не удаётся определить версию игры: {0}, а файл растений {1} не удаётся прочитать ({2})"},
    {EraPlantsNoPlants,
     u"не удаётся определить версию игры: {0}, а в файле растений {1} нет ни одного определения "
     u"растения"},
    {StatusBusy, u"Занят"},
    {StatusUnwritable, u"Ошибка записи"},
    {StatusLockTaken, u"Блокировка чужая"},
    {StatusHardLinked, u"Есть жёсткие ссылки"},
    {StatusUnknownVersion, u"Версия неизвестна"},
}};

// German.

constexpr std::array<CliTextEntry, kCliTextIdCount> kGerman = {{
    {UsageFirst, u"Aufruf: "},
    {UsageNext, u"        "},
    {UsageOptions, u"[-C ORDNER] [--json] [--lang SPRACHE] "},
    {UsageStatus, u"status [ZEILE...]"},
    {UsageToggle, u"toggle ZEILE..."},
    {UsageSet, u"set ZEILE... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet schaltet {0} Spielwerte in den Definitionsdateien des Spiels um und ändert dabei\n"
     u"nur die Bytes des jeweiligen Werts. Starten Sie es im Spielordner oder geben Sie ihn mit -C "
     u"an.\n"},
    {HelpCommandsHeading, u"Befehle:\n"},
    {HelpStatus,
     u"zeigt, was die Spieldateien für jede Zeile (oder nur die genannten Zeilen) enthalten;\n"
     u"          ändert nichts (zeigt auch Dateien, die gelesen, aber nicht geschrieben werden "
     u"können)\n"},
    {HelpToggle,
     u"schaltet jede ZEILE in der angegebenen Reihenfolge um: wo der normale Wert steht,\n"
     u"          wird der geänderte gesetzt, statt jedes anderen Werts der normale\n"},
    {HelpSet,
     u"setzt jede ZEILE auf normal oder modified, egal was sie jetzt enthält; eine Zeile,\n"
     u"          die schon so steht, bleibt unverändert, zweimal ausführen wirkt also wie "
     u"einmal\n"},
    {HelpReset,
     u"setzt jede Zeile, die nicht normal ist, auf normal zurück; gibt nur für die Zeilen,\n"
     u"          die es geändert hat oder nicht ändern konnte, eine Meldung aus\n"},
    {HelpCommandsNote,
     u"toggle und set prüfen zuerst jede genannte Zeile (Datei vorhanden, Datei und Ordner\n"
     u"beschreibbar, Wert gefunden) und ändern nichts, wenn eine Prüfung fehlschlägt.\n"},
    {HelpOptions,
     u"Optionen:\n"
     u"  -C ORDNER, --game-dir ORDNER  im Spielordner ORDNER arbeiten (mehrere -C gelten "
     u"nacheinander)\n"
     u"  --json                        ein JSON-Array statt Textzeilen ausgeben\n"
     u"  --lang SPRACHE                Sprache der Texte: {0}\n"
     u"  -h, --help                    diese Hilfe anzeigen\n"
     u"  -V, --version                 die Version anzeigen\n"},
    {HelpRowsHeading,
     u"Zeilen, per Name (Groß-/Kleinschreibung beliebig) oder per Nummer im Dialog, von oben "
     u"gezählt:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (Schaltfläche {3})\n"},
    {HelpValuesLine, u"     {0}: normal {1}, geändert {2} (angezeigt als {3})\n"},
    {EveryVersion, u"alle Versionen"},
    {VersionsFrom, u"ab {0}"},
    {VersionsRange, u"{0} bis {1}"},
    {HelpVersions,
     u"Die Werte hängen von der Spielversion ab, die in Version.txt im Spielordner steht; fehlt "
     u"diese\n"
     u"Datei, wird die Version aus den Definitionen selbst ermittelt. Ab 1.1 liegen die "
     u"Definitionen\n"
     u"unter Data, davor unter Mods.\n"},
    {HelpOutput,
     u"Ausgabe: eine Textzeile je Zeile, ROW<TAB>CAPTION<TAB>STATUS, in UTF-8. STATUS ist, was "
     u"der\n"
     u"Dialog anzeigt: {0} für den normalen Wert, der Kurztext der Zeile für den geänderten, "
     u"jeder\n"
     u"andere Wert unverändert (Tabulatoren, Zeilenumbrüche, andere Steuerzeichen und Backslashes "
     u"als\n"
     u"C-Escapes) oder der Grund, warum die Zeile nicht gelesen oder geändert werden konnte. Ein "
     u"Wert\n"
     u"mit mehr als {1} Bytes (eine Beschädigung, keine Einstellung) wird mit seinen ersten {2} "
     u"Zeichen\n"
     u"und \u2026 angezeigt. Bytes, die kein gültiges UTF-8 sind, erscheinen als U+FFFD.\n"
     u"Jede fehlgeschlagene Zeile meldet zudem auf stderr: {3}: ZEILE: PFAD: was und warum.\n"
     u"\n"
     u"--json liefert ein Array aus {{row, caption, state, value, status, layout, version, "
     u"writable}:\n"
     u"\"value\" ist der gelesene Wert, sofern einer gelesen wurde (sonst null), ohne Escapes und "
     u"mit\n"
     u"demselben U+FFFD; \"layout\" die Version, deren Werte verwendet wurden (null, wenn keine\n"
     u"zutraf); \"version\" das erste Wort von Version.txt (null, wenn sie nicht gelesen wurde);\n"
     u"\"writable\" ist false für eine Zeile, deren Datei nicht geändert werden darf. Ein "
     u"gekürzter Wert\n"
     u"hat zusätzlich \"cut\": true und \"byteLength\", seine Länge in Bytes. Die Schlüssel und "
     u"die Felder\n"
     u"row, state, value, layout, cut und byteLength sind in jeder Sprache gleich.\n"},
    {HelpStatesHeading, u"Zustände (\"state\" in --json) und der Exit-Code, den sie ergeben:\n"},
    {StateNormal, u"der eigene Wert des Spiels\n"},
    {StateModified, u"der Wert von Quillet\n"},
    {StateOther, u"ein anderer Wert, unverändert angezeigt\n"},
    {StateMissing, u"die Datei der Zeile (oder ihr Ordner) ist nicht vorhanden\n"},
    {StateUnopenable,
     u"die Datei kann nicht geöffnet werden: keine Berechtigung oder ein anderes\n"
     u"                 Programm verwendet sie\n"},
    {StateBusy,
     u"ein anderes Programm hielt die Schreibsperre der Datei die ganze Wartezeit\n"
     u"                 (5 s) lang\n"},
    {StateNotFound, u"die Datei enthält keinen Wert für die Zeile\n"},
    {StateUnwritable,
     u"der neue Inhalt ließ sich nicht schreiben; die Datei behält ihren alten Inhalt\n"},
    {StateLockTaken,
     u"der Name der Schreibsperre gehört einem anderen Programm: nichts geschrieben\n"},
    {StateBrokenLink,
     u"die Datei ist eine symbolische Verknüpfung ohne gültiges Ziel oder mit einer\n"
     u"                 Schleife: es wird nichts gelesen oder geschrieben\n"},
    {StateHardLinked,
     u"die Datei hat weitere feste Verknüpfungen, die den alten Inhalt behalten\n"
     u"                 würden: nicht geändert (status zeigt den Wert trotzdem an)\n"},
    {StateUnknownVersion,
     u"keine Version.txt, und die Pflanzendatei verrät keine Version, aber der\n"
     u"                 zu schreibende Wert hängt von der Version ab: nichts geschrieben (status\n"
     u"                 zeigt den Wert trotzdem an)\n"},
    {HelpExit,
     u"Exit-Code: 0 alle Zeilen erledigt; 1 eine Zeile ist fehlgeschlagen (Zustand siehe oben), "
     u"oder\n"
     u"kein oder mehrere Spielordner gefunden; 2 falscher Aufruf (es wird nichts geändert).\n"},
    {VersionLicence, u"MIT-Lizenz; Hinweise zu Drittanbietern in THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Führen Sie '{0} --help' aus."},
    {NoCommand, u"kein Befehl angegeben ({0})"},
    {NotACommand, u"'{0}' ist kein Befehl ({1})"},
    {NotACommandDidYouMean, u"'{0}' ist kein Befehl; meinten Sie '{1}'?"},
    {UnknownOption, u"unbekannte Option '{0}'"},
    {OptionNeedsFolder, u"{0} erwartet einen Ordner: {0} ORDNER"},
    {OptionNeedsLanguage, u"{0} erwartet eine Sprache: {1}"},
    {BadLanguage, u"'{0}' ist keine Sprache von Quillet: {1}"},
    {NotARow, u"'{0}' ist keine Zeile: {1} oder 1 bis {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} oder {1}"},
    {TagWithAlias, u"{0} (oder {1})"},
    {NumberWords, u"null eins zwei drei vier fünf sechs sieben acht neun zehn"},
    {NeedsRows, u"{0} erwartet mindestens eine Zeile"},
    {SetNeedsState,
     u"set erwartet die Zeilen und danach normal oder modified: set ZEILE... normal|modified"},
    {TakesNoRows, u"reset erwartet keine Zeilen ('{0}'): es setzt alle Zeilen zurück"},
    {CannotEnter, u"Wechsel in den Ordner '{0}' nicht möglich: {1}"},
    {CannotWriteOutput, u"Ausgabe kann nicht geschrieben werden: {0}"},
    {ForeignFormer,
     u"Warnung: {0} ist keine Datei von Quillet; das Spiel liest sie als zusätzliche Definitionen "
     u"ein"},
    {LockTaken,
     u"{0}: nichts geschrieben: die Schreibsperre für {1} ist belegt: ihr Name gehört einem Objekt "
     u"eines anderen Programms, nicht Quillet"},
    {LockUnmakeable,
     u"{0}: nichts geschrieben: die Schreibsperre für {1} kann hier nicht angelegt werden"},
    {Waiting, u"warte, bis ein anderes Programm {0} freigibt"},
    {NothingToReset, u"nichts zurückzusetzen: alle Zeilen sind normal"},
    {NothingChanged, u"nichts geändert: die Zeilen oben können nicht geändert werden"},
    {CannotRead, u"kann nicht gelesen werden"},
    {CannotChange, u"kann nicht geändert werden"},
    {NotWritten, u"nicht geschrieben; die Datei behält ihren alten Inhalt"},
    {ReadOnly,
     u"schreibgeschützt: status zeigt den Wert an, aber toggle, set und reset können ihn nicht "
     u"ändern"},
    {WhyNoFile, u"Datei nicht vorhanden"},
    {WhyNoFolder, u"Ordner {0} nicht vorhanden"},
    {WhyNotAFolder, u"{0} ist eine Datei, kein Ordner"},
    {WhyNotEnterable, u"Zugriff verweigert: Wechsel in den Ordner {0} nicht möglich"},
    {WhyPermissionDenied, u"Zugriff verweigert"},
    {WhyReadOnlyFile, u"die Datei ist schreibgeschützt"},
    {WhyReadOnlyFolder, u"ihr Ordner ist schreibgeschützt"},
    {WhyHeld, u"wird von einem anderen Programm verwendet"},
    {WhyLockBusy, u"ein anderes Programm hielt ihre Schreibsperre während der gesamten Wartezeit"},
    {WhyBrokenLink,
     u"sie ist eine symbolische Verknüpfung ohne gültiges Ziel oder mit einer Schleife"},
    {WhyOtherNames, u"sie hat weitere feste Verknüpfungen, die den alten Inhalt behalten würden"},
    {WhyValueNotThere, u"der Wert ist nicht in der Datei enthalten"},
    {WhyWriteFailed, u"die Datei konnte nicht durch den neuen Inhalt ersetzt werden"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"verwende den Spielordner '{0}'"},
    {NotGameFolder,
     u"'{0}' ist nicht der Spielordner (kein Mods/Core/Defs oder Data/Core/Defs darin): führen Sie "
     u"{1} im Spielordner aus oder geben Sie diesen mit -C ORDNER an"},
    {SeveralGameFolders,
     u"mehrere Spielordner gefunden, nichts geändert; geben Sie einen mit -C ORDNER an:"},
    {PassedOver, u"{0}: übersprungen: {1}"},
    {GameRunningChanged,
     u"das Spiel läuft ({0}, Prozess {1}){2}: es übernimmt die Änderung erst beim nächsten Start"},
    {GameRunningStatus,
     u"das Spiel läuft ({0}, Prozess {1}){2}: es verwendet die Werte, die es beim Start gelesen "
     u"hat"},
    {GameRunningMore, u" (und {0} weitere)"},
    {WhyUnresolvable,
     u"sie ist eine Verknüpfung zu einem Pfad, der hier nicht dargestellt werden kann"},
    {EraNoVersionFile, u"keine Version.txt"},
    {EraUnknownVersionWord, u"Version.txt nennt eine unbekannte Version ({0})"},
    {EraPlantsMissing,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} fehlt"},
    {EraPlantsEmpty,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} ist leer"},
    {EraPlantsUnreadable,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} kann nicht "
     u"gelesen werden ({2})"},
    {EraPlantsNoPlants,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} enthält keine "
     u"Pflanzendefinition"},
    {StatusBusy, u"Belegt"},
    {StatusUnwritable, u"Nicht schreibbar"},
    {StatusLockTaken, u"Sperre belegt"},
    {StatusHardLinked, u"Hat Hardlinks"},
    {StatusUnknownVersion, u"Version unbekannt"},
}};

// Spanish of Spain.

constexpr std::array<CliTextEntry, kCliTextIdCount> kSpanishSpain = {{
    {UsageFirst, u"uso: "},
    {UsageNext, u"     "},
    {UsageOptions, u"[-C CARPETA] [--json] [--lang IDIOMA] "},
    {UsageStatus, u"status [FILA...]"},
    {UsageToggle, u"toggle FILA..."},
    {UsageSet, u"set FILA... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet alterna {0} valores del juego en sus archivos de definiciones y solo cambia los "
     u"bytes\n"
     u"de cada valor. Ejecútalo en la carpeta del juego o indica esa carpeta con -C.\n"},
    {HelpCommandsHeading, u"Comandos:\n"},
    {HelpStatus,
     u"muestra qué contienen los archivos del juego para cada fila o para las filas indicadas;\n"
     u"          no cambia nada (también muestra los archivos que se pueden leer pero no "
     u"escribir)\n"},
    {HelpToggle,
     u"alterna cada FILA en el orden dado: pone el valor modificado donde está el normal\n"
     u"          y el valor normal en lugar de cualquier otro\n"},
    {HelpSet,
     u"pone cada FILA en normal o modified, tenga el valor que tenga; una fila que ya está\n"
     u"          así se deja tal cual, de modo que ejecutarlo dos veces equivale a hacerlo una\n"},
    {HelpReset,
     u"devuelve a normal todas las filas que no lo están; solo escribe una línea por las\n"
     u"          filas que ha cambiado o que no ha podido cambiar\n"},
    {HelpCommandsNote,
     u"toggle y set comprueban primero todas las filas indicadas (que exista su archivo, que se "
     u"pueda\n"
     u"escribir en el archivo y su carpeta, que se encuentre el valor) y no cambian nada si alguna "
     u"falla.\n"},
    {HelpOptions,
     u"Opciones:\n"
     u"  -C CARPETA, --game-dir CARPETA  usa la carpeta del juego CARPETA (varios -C se aplican en "
     u"orden)\n"
     u"  --json                          escribe una matriz JSON en lugar de líneas\n"
     u"  --lang IDIOMA                   idioma de los textos: {0}\n"
     u"  -h, --help                      muestra esta ayuda\n"
     u"  -V, --version                   muestra la versión\n"},
    {HelpRowsHeading,
     u"Filas, por nombre (sin distinguir mayúsculas) o por su número en la ventana, desde "
     u"arriba:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (botón {3})\n"},
    {HelpValuesLine, u"     {0}: normal {1}, modificado {2} (se muestra como {3})\n"},
    {EveryVersion, u"todas las versiones"},
    {VersionsFrom, u"{0} y posteriores"},
    {VersionsRange, u"de {0} a {1}"},
    {HelpVersions,
     u"Los valores dependen de la versión del juego, que indica el archivo Version.txt de la "
     u"carpeta\n"
     u"del juego; sin él, la indican las propias definiciones. A partir de la 1.1 están en Data; "
     u"antes,\n"
     u"en Mods.\n"},
    {HelpOutput,
     u"Salida: una línea por fila, ROW<TAB>CAPTION<TAB>STATUS, en UTF-8. STATUS es lo que muestra "
     u"la\n"
     u"ventana: {0} para el valor normal, el texto de la fila para el valor modificado, cualquier "
     u"otro\n"
     u"valor tal cual (tabulaciones, saltos de línea, otros caracteres de control y barras "
     u"invertidas\n"
     u"como escapes de C) o el motivo por el que la fila no se pudo leer o cambiar. Un valor de "
     u"más de\n"
     u"{1} bytes (un archivo dañado, no un ajuste) se muestra con sus primeros {2} caracteres y "
     u"\u2026.\n"
     u"Los bytes que no son UTF-8 se muestran como U+FFFD. Cada fila que falla da además una línea "
     u"en\n"
     u"stderr: {3}: FILA: RUTA: qué ocurre y por qué.\n"
     u"\n"
     u"--json da una matriz de {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" es el valor leído, siempre que se haya leído alguno (si no, null), sin escapes y "
     u"con el\n"
     u"mismo U+FFFD; \"layout\", la versión cuyos valores se usaron (null si no se aplicó "
     u"ninguna);\n"
     u"\"version\", la primera palabra de Version.txt (null si no se leyó); \"writable\", false en "
     u"una fila\n"
     u"cuyo archivo no se puede modificar. Un valor recortado tiene además \"cut\": true y "
     u"\"byteLength\",\n"
     u"su longitud en bytes. Las claves y los campos row, state, value, layout, cut y byteLength "
     u"son\n"
     u"iguales en todos los idiomas.\n"},
    {HelpStatesHeading, u"Estados (\"state\" en --json) y el código de salida que devuelven:\n"},
    {StateNormal, u"el valor propio del juego\n"},
    {StateModified, u"el valor de Quillet\n"},
    {StateOther, u"cualquier otro valor, que se muestra tal cual\n"},
    {StateMissing, u"el archivo de la fila (o su carpeta) no existe\n"},
    {StateUnopenable,
     u"no se puede abrir el archivo: faltan permisos u otro programa lo tiene abierto\n"},
    {StateBusy,
     u"otro programa mantuvo el bloqueo de escritura del archivo toda la espera (5 s)\n"},
    {StateNotFound, u"el archivo no contiene ningún valor para la fila\n"},
    {StateUnwritable, u"no se pudo escribir el contenido nuevo; el archivo conserva el anterior\n"},
    {StateLockTaken,
     u"el nombre del bloqueo de escritura pertenece a otro programa: no se escribe nada\n"},
    {StateBrokenLink,
     u"el archivo es un vínculo simbólico que no apunta a ninguna parte o forma un bucle:\n"
     u"                 no se lee ni se escribe nada\n"},
    {StateHardLinked,
     u"el archivo tiene otros vínculos físicos, que conservarían el contenido anterior:\n"
     u"                 no se modifica (status sigue mostrando su valor)\n"},
    {StateUnknownVersion,
     u"no hay Version.txt, el archivo de plantas no indica ninguna versión y el\n"
     u"                 valor que hay que escribir depende de la versión: no se escribe nada "
     u"(status\n"
     u"                 sigue mostrando su valor)\n"},
    {HelpExit,
     u"Código de salida: 0, todas las filas se han completado; 1, alguna fila ha fallado (véase "
     u"su\n"
     u"estado arriba), o no se ha encontrado ninguna carpeta del juego o se han encontrado "
     u"varias;\n"
     u"2, uso incorrecto (no se cambia nada).\n"},
    {VersionLicence, u"Licencia MIT; avisos de terceros en THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Ejecuta '{0} --help' para ver la ayuda."},
    {NoCommand, u"no se ha indicado ningún comando ({0})"},
    {NotACommand, u"'{0}' no es un comando ({1})"},
    {NotACommandDidYouMean, u"'{0}' no es un comando; ¿querías decir '{1}'?"},
    {UnknownOption, u"opción desconocida '{0}'"},
    {OptionNeedsFolder, u"{0} necesita una carpeta: {0} CARPETA"},
    {OptionNeedsLanguage, u"{0} necesita un idioma: {1}"},
    {BadLanguage, u"'{0}' no es un idioma de Quillet: {1}"},
    {NotARow, u"'{0}' no es una fila: {1} o un número del 1 al {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} o {1}"},
    {TagWithAlias, u"{0} (o {1})"},
    {NumberWords, u"cero uno dos tres cuatro cinco seis siete ocho nueve diez"},
    {NeedsRows, u"{0} necesita al menos una fila"},
    {SetNeedsState,
     u"set necesita las filas y después normal o modified: set FILA... normal|modified"},
    {TakesNoRows, u"reset no admite filas ('{0}'): devuelve todas las filas a su valor normal"},
    {CannotEnter, u"no se puede entrar en la carpeta '{0}': {1}"},
    {CannotWriteOutput, u"no se puede escribir la salida: {0}"},
    {ForeignFormer,
     u"aviso: {0} no es un archivo de Quillet; el juego lo lee como definiciones adicionales"},
    {LockTaken,
     u"{0}: no se ha escrito nada: el bloqueo de escritura de {1} está ocupado: su nombre "
     u"pertenece a un objeto que no es de Quillet (es de otro programa)"},
    {LockUnmakeable,
     u"{0}: no se ha escrito nada: aquí no se puede crear el bloqueo de escritura de {1}"},
    {Waiting, u"esperando a que otro programa termine de usar {0}"},
    {NothingToReset, u"nada que restablecer: todas las filas tienen su valor normal"},
    {NothingChanged, u"no se ha cambiado nada: las filas de arriba no se pueden cambiar"},
    {CannotRead, u"no se puede leer"},
    {CannotChange, u"no se puede cambiar"},
    {NotWritten, u"no se ha escrito; el archivo conserva su contenido anterior"},
    {ReadOnly, u"solo lectura: status lo muestra, pero toggle, set y reset no pueden cambiarlo"},
    {WhyNoFile, u"el archivo no existe"},
    {WhyNoFolder, u"no existe la carpeta {0}"},
    {WhyNotAFolder, u"{0} es un archivo, no una carpeta"},
    {WhyNotEnterable, u"acceso denegado: no se puede entrar en la carpeta {0}"},
    {WhyPermissionDenied, u"acceso denegado"},
    {WhyReadOnlyFile, u"el archivo es de solo lectura"},
    {WhyReadOnlyFolder, u"su carpeta es de solo lectura"},
    {WhyHeld, u"en uso por otro programa"},
    {WhyLockBusy, u"otro programa mantuvo su bloqueo de escritura durante toda la espera"},
    {WhyBrokenLink, u"es un vínculo simbólico que no apunta a ninguna parte o forma un bucle"},
    {WhyOtherNames, u"tiene otros vínculos físicos, que conservarían el contenido anterior"},
    {WhyValueNotThere, u"el valor no está en el archivo"},
    {WhyWriteFailed, u"no se pudo colocar el contenido nuevo en su lugar"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"usando la carpeta del juego '{0}'"},
    {NotGameFolder,
     u"'{0}' no es la carpeta del juego (no contiene Mods/Core/Defs ni Data/Core/Defs): ejecuta "
     u"{1} ahí o indícala con -C CARPETA"},
    {SeveralGameFolders,
     u"se han encontrado varias carpetas del juego y no se ha cambiado nada; indica una con -C "
     u"CARPETA:"},
    {PassedOver, u"{0}: omitido: {1}"},
    {GameRunningChanged,
     u"el juego está en ejecución ({0}, proceso {1}){2}: leerá el cambio la próxima vez que se "
     u"inicie"},
    {GameRunningStatus,
     u"el juego está en ejecución ({0}, proceso {1}){2}: usa los valores que leyó al iniciarse"},
    {GameRunningMore, u" (y {0} más)"},
    {WhyUnresolvable, u"es un vínculo a una ruta que no se puede representar aquí"},
    {EraNoVersionFile, u"no hay Version.txt"},
    {EraUnknownVersionWord, u"Version.txt no indica ninguna versión conocida ({0})"},
    {EraPlantsMissing,
     u"no se puede determinar la versión del juego: {0}, y falta el archivo de plantas {1}"},
    {EraPlantsEmpty,
     u"no se puede determinar la versión del juego: {0}, y el archivo de plantas {1} está vacío"},
    {EraPlantsUnreadable,
     u"no se puede determinar la versión del juego: {0}, y el archivo de plantas {1} no se puede "
     u"leer ({2})"},
    {EraPlantsNoPlants,
     u"no se puede determinar la versión del juego: {0}, y el archivo de plantas {1} no contiene "
     u"ninguna definición de planta"},
    {StatusBusy, u"Ocupado"},
    {StatusUnwritable, u"No se puede escribir"},
    {StatusLockTaken, u"Bloqueo ajeno"},
    {StatusHardLinked, u"Con vínculos físicos"},
    {StatusUnknownVersion, u"Versión desconocida"},
}};

// Spanish of Latin America: only what differs from Spain's, such as the potato (papa).

constexpr auto kSpanishLatinAmerica = WithChanges(
    kSpanishSpain,
    {
        {HelpReset,
         u"devuelve a normal todas las filas que no lo están; solo escribe una línea por las\n"
         u"          filas que cambió o que no pudo cambiar\n"},
        {HelpCommandsNote,
         u"toggle y set verifican primero todas las filas indicadas (que exista su archivo, que se "
         u"pueda\n"
         u"escribir en el archivo y su carpeta, que se encuentre el valor) y no cambian nada si "
         u"alguna falla.\n"},
        {HelpExit,
         u"Código de salida: 0, todas las filas se completaron; 1, alguna fila falló (véase su\n"
         u"estado arriba), o no se encontró ninguna carpeta del juego o se encontraron varias;\n"
         u"2, uso incorrecto (no se cambia nada).\n"},
        {NoCommand, u"no se indicó ningún comando ({0})"},
        {ForeignFormer,
         u"advertencia: {0} no es un archivo de Quillet; el juego lo lee como definiciones "
         u"adicionales"},
        {LockTaken,
         u"{0}: no se escribió nada: el bloqueo de escritura de {1} está ocupado: su nombre "
         u"pertenece a un objeto que no es de Quillet (es de otro programa)"},
        {LockUnmakeable,
         u"{0}: no se escribió nada: aquí no se puede crear el bloqueo de escritura de {1}"},
        {NothingChanged, u"no se cambió nada: las filas de arriba no se pueden cambiar"},
        {NotWritten, u"no se escribió; el archivo conserva su contenido anterior"},
        {SeveralGameFolders,
         u"se encontraron varias carpetas del juego y no se cambió nada; indica una con -C "
         u"CARPETA:"},
    });

// Brazilian Portuguese.

constexpr std::array<CliTextEntry, kCliTextIdCount> kBrazilianPortuguese = {{
    {UsageFirst, u"uso: "},
    {UsageNext, u"     "},
    {UsageOptions, u"[-C PASTA] [--json] [--lang IDIOMA] "},
    {UsageStatus, u"status [LINHA...]"},
    {UsageToggle, u"toggle LINHA..."},
    {UsageSet, u"set LINHA... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"O Quillet alterna {0} valores de jogabilidade nos arquivos de definição do jogo,\n"
     u"mudando só os bytes do valor. Execute-o na pasta do jogo ou indique essa pasta com -C.\n"},
    {HelpCommandsHeading, u"Comandos:\n"},
    {HelpStatus,
     u"mostra o que os arquivos do jogo contêm para cada linha, ou para as linhas indicadas;\n"
     u"          não altera nada (um arquivo que pode ser lido, mas não gravado, também é "
     u"mostrado)\n"},
    {HelpToggle,
     u"alterna cada LINHA na ordem dada: põe o valor modificado onde está o normal e o\n"
     u"          normal no lugar de qualquer outro\n"},
    {HelpSet,
     u"põe cada LINHA em normal ou modified, seja qual for o valor atual; uma linha que já\n"
     u"          está assim fica como está, então executar duas vezes é o mesmo que executar "
     u"uma\n"},
    {HelpReset,
     u"volta ao normal toda linha que não está normal; só exibe as linhas que alterou\n"
     u"          ou não conseguiu alterar\n"},
    {HelpCommandsNote,
     u"toggle e set primeiro verificam cada linha indicada (se o arquivo existe, se ele e a pasta\n"
     u"dele podem ser gravados, se o valor foi encontrado) e não alteram nada se uma delas "
     u"falhar.\n"},
    {HelpOptions,
     u"Opções:\n"
     u"  -C PASTA, --game-dir PASTA  usa a pasta do jogo PASTA (vários -C são aplicados em "
     u"sequência)\n"
     u"  --json                      grava um array JSON em vez de linhas de texto\n"
     u"  --lang IDIOMA               o idioma dos textos: {0}\n"
     u"  -h, --help                  mostra esta ajuda\n"
     u"  -V, --version               mostra a versão\n"},
    {HelpRowsHeading,
     u"Linhas, pelo nome (em maiúsculas ou minúsculas) ou pelo número na janela, de cima para "
     u"baixo:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (botão {3})\n"},
    {HelpValuesLine, u"     {0}: normal {1}, modificado {2} (exibido como {3})\n"},
    {EveryVersion, u"todas as versões"},
    {VersionsFrom, u"{0} ou posterior"},
    {VersionsRange, u"{0} a {1}"},
    {HelpVersions,
     u"Os valores dependem da versão do jogo, indicada pelo Version.txt na pasta do jogo;\n"
     u"sem ele, as próprias definições a indicam. A partir da 1.1 elas ficam em Data; antes,\n"
     u"ficavam em Mods.\n"},
    {HelpOutput,
     u"Saída: uma linha de texto para cada linha, ROW<TAB>CAPTION<TAB>STATUS, em UTF-8. STATUS é "
     u"o\n"
     u"que a janela mostra: {0} para o valor normal, o texto de modificado da linha, qualquer "
     u"outro\n"
     u"valor como está (tabulações, quebras de linha, outros caracteres de controle e barras "
     u"invertidas\n"
     u"como escapes C), ou o motivo de a linha não poder ser lida ou alterada. Um valor de mais de "
     u"{1}\n"
     u"bytes (sinal de arquivo danificado, não uma configuração) é mostrado pelos seus primeiros "
     u"{2}\n"
     u"caracteres e \u2026. Bytes que não são UTF-8 aparecem como U+FFFD. Cada linha que falha "
     u"também\n"
     u"gera uma linha em stderr: {3}: LINHA: CAMINHO: o que houve e por quê.\n"
     u"\n"
     u"--json gera um array de {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" é o valor lido, sempre que algum foi lido (null caso contrário), sem escapes e "
     u"com o\n"
     u"mesmo U+FFFD; \"layout\", a versão cujos valores foram usados (null quando nenhuma se "
     u"aplicou);\n"
     u"\"version\", a primeira palavra do Version.txt (null quando ele não foi lido); "
     u"\"writable\", false\n"
     u"para uma linha cujo arquivo não pode ser alterado. Um valor cortado também tem \"cut\": "
     u"true e\n"
     u"\"byteLength\", o seu tamanho em bytes. As chaves e os campos row, state, value, layout, "
     u"cut e\n"
     u"byteLength são os mesmos em todos os idiomas.\n"},
    {HelpStatesHeading, u"Estados (\"state\" no --json) e o código de saída de cada um:\n"},
    {StateNormal, u"o valor original do jogo\n"},
    {StateModified, u"o valor do Quillet\n"},
    {StateOther, u"qualquer outro valor, mostrado como está\n"},
    {StateMissing, u"o arquivo da linha (ou a pasta dele) não existe\n"},
    {StateUnopenable,
     u"não foi possível abrir o arquivo: permissões, ou outro programa o está usando\n"},
    {StateBusy, u"outro programa ficou com o bloqueio de gravação durante toda a espera (5 s)\n"},
    {StateNotFound, u"o arquivo não contém nenhum valor para a linha\n"},
    {StateUnwritable,
     u"não foi possível gravar o novo conteúdo; o arquivo mantém o conteúdo anterior\n"},
    {StateLockTaken,
     u"o nome do bloqueio de gravação pertence a outro programa: nada foi gravado\n"},
    {StateBrokenLink,
     u"o arquivo é um link simbólico que não leva a lugar nenhum ou forma um loop:\n"
     u"                 nada é lido nem gravado\n"},
    {StateHardLinked,
     u"o arquivo tem outros links físicos, que manteriam o conteúdo antigo: não é\n"
     u"                 alterado (status ainda mostra o valor)\n"},
    {StateUnknownVersion,
     u"sem Version.txt, e o arquivo de plantas não indica a versão, mas o\n"
     u"                 valor a gravar varia conforme a versão: nada é gravado (status ainda\n"
     u"                 mostra o valor)\n"},
    {HelpExit,
     u"Código de saída: 0 todas as linhas concluídas; 1 alguma linha falhou (veja o estado "
     u"acima),\n"
     u"ou nenhuma ou várias pastas do jogo foram encontradas; 2 uso incorreto (nada é "
     u"alterado).\n"},
    {VersionLicence, u"Licença MIT; avisos de terceiros em THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Para obter ajuda, execute '{0} --help'."},
    {NoCommand, u"nenhum comando informado ({0})"},
    {NotACommand, u"'{0}' não é um comando ({1})"},
    {NotACommandDidYouMean, u"'{0}' não é um comando; você quis dizer '{1}'?"},
    {UnknownOption, u"opção desconhecida '{0}'"},
    {OptionNeedsFolder, u"{0} precisa de uma pasta: {0} PASTA"},
    {OptionNeedsLanguage, u"{0} precisa de um idioma: {1}"},
    {BadLanguage, u"'{0}' não é um idioma do Quillet: {1}"},
    {NotARow, u"'{0}' não é uma linha: {1}, ou de 1 a {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} ou {1}"},
    {TagWithAlias, u"{0} (ou {1})"},
    {NumberWords, u"zero um dois três quatro cinco seis sete oito nove dez"},
    {NeedsRows, u"{0} precisa de pelo menos uma linha"},
    {SetNeedsState,
     u"set precisa das linhas e depois de normal ou modified: set LINHA... normal|modified"},
    {TakesNoRows, u"reset não aceita linhas ('{0}'): ele volta todas as linhas ao normal"},
    {CannotEnter, u"não foi possível entrar na pasta '{0}': {1}"},
    {CannotWriteOutput, u"não foi possível gravar a saída: {0}"},
    {ForeignFormer,
     u"aviso: {0} não é um arquivo do Quillet; o jogo o lê como definições adicionais"},
    {LockTaken,
     u"{0}: nada foi gravado: o bloqueio de gravação de {1} está ocupado: o nome dele pertence a "
     u"um objeto de outro programa, não do Quillet"},
    {LockUnmakeable,
     u"{0}: nada foi gravado: não é possível criar aqui o bloqueio de gravação de {1}"},
    {Waiting, u"aguardando outro programa terminar de usar {0}"},
    {NothingToReset, u"nada a redefinir: todas as linhas estão normais"},
    {NothingChanged, u"nada foi alterado: as linhas acima não podem ser alteradas"},
    {CannotRead, u"não pode ser lido"},
    {CannotChange, u"não pode ser alterado"},
    {NotWritten, u"não gravado; o arquivo mantém o conteúdo anterior"},
    {ReadOnly, u"somente leitura: status o mostra, mas toggle, set e reset não podem alterá-lo"},
    {WhyNoFile, u"o arquivo não existe"},
    {WhyNoFolder, u"a pasta {0} não existe"},
    {WhyNotAFolder, u"{0} é um arquivo, não uma pasta"},
    {WhyNotEnterable, u"acesso negado: não é possível entrar na pasta {0}"},
    {WhyPermissionDenied, u"acesso negado"},
    {WhyReadOnlyFile, u"o arquivo é somente leitura"},
    {WhyReadOnlyFolder, u"a pasta dele é somente leitura"},
    {WhyHeld, u"em uso por outro programa"},
    {WhyLockBusy, u"outro programa manteve o bloqueio de gravação dele durante toda a espera"},
    {WhyBrokenLink, u"é um link simbólico que não leva a lugar nenhum ou forma um loop"},
    {WhyOtherNames, u"tem outros links físicos, que manteriam o conteúdo antigo"},
    {WhyValueNotThere, u"o valor não está no arquivo"},
    {WhyWriteFailed, u"não foi possível substituir o arquivo pelo novo conteúdo"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"usando a pasta do jogo '{0}'"},
    {NotGameFolder,
     u"'{0}' não é a pasta do jogo (não há Mods/Core/Defs nem Data/Core/Defs dentro dela): execute "
     u"o {1} lá ou indique a pasta com -C PASTA"},
    {SeveralGameFolders,
     u"foram encontradas várias pastas do jogo e nada foi alterado; indique uma com -C PASTA:"},
    {PassedOver, u"{0}: ignorado: {1}"},
    {GameRunningChanged,
     u"o jogo está em execução ({0}, processo {1}){2}: ele só vai ler a alteração na próxima vez "
     u"que for iniciado"},
    {GameRunningStatus,
     u"o jogo está em execução ({0}, processo {1}){2}: ele usa os valores que leu ao ser iniciado"},
    {GameRunningMore, u" (e mais {0})"},
    {WhyUnresolvable, u"é um link para um caminho que não pode ser representado aqui"},
    {EraNoVersionFile, u"sem Version.txt"},
    {EraUnknownVersionWord, u"o Version.txt indica uma versão desconhecida ({0})"},
    {EraPlantsMissing,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} não existe"},
    {EraPlantsEmpty,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} está vazio"},
    {EraPlantsUnreadable,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} não pode ser "
     u"lido ({2})"},
    {EraPlantsNoPlants,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} não contém "
     u"nenhuma definição de planta"},
    {StatusBusy, u"Ocupado"},
    {StatusUnwritable, u"Falha ao gravar"},
    {StatusLockTaken, u"Bloqueio alheio"},
    {StatusHardLinked, u"Com links físicos"},
    {StatusUnknownVersion, u"Versão desconhecida"},
}};


constexpr std::array<CliTextEntry, kCliTextIdCount> kFrench = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kItalian = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kPolish = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kUkrainian = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kKorean = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kJapanese = kEnglish;  // TODO translation
constexpr std::array<CliTextEntry, kCliTextIdCount> kTurkish = kEnglish;  // TODO translation

static_assert(InIdOrder(kSimplified) && InIdOrder(kTraditional) && InIdOrder(kEnglish) &&
              InIdOrder(kRussian) && InIdOrder(kGerman) && InIdOrder(kSpanishSpain) &&
              InIdOrder(kSpanishLatinAmerica) && InIdOrder(kBrazilianPortuguese));

}  // namespace

const std::array<CliTextTable, kLanguageCount> g_cliTextTables = {{
    {Language::SimplifiedChinese, kSimplified},
    {Language::TraditionalChinese, kTraditional},
    {Language::English, kEnglish},
    {Language::Russian, kRussian},
    {Language::German, kGerman},
    {Language::SpanishSpain, kSpanishSpain},
    {Language::SpanishLatinAmerica, kSpanishLatinAmerica},
    {Language::BrazilianPortuguese, kBrazilianPortuguese},
    {Language::French, kFrench},
    {Language::Italian, kItalian},
    {Language::Polish, kPolish},
    {Language::Ukrainian, kUkrainian},
    {Language::Korean, kKorean},
    {Language::Japanese, kJapanese},
    {Language::Turkish, kTurkish},
}};
