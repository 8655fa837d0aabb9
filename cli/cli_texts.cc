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
     u"每个失败的行还会在 stderr 输出一行:quillet: 行: 路径: 什么问题,以及原因。\n"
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
    {RunHelp, u"运行 'quillet --help' 查看帮助。"},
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
     u"每個失敗的行還會在 stderr 輸出一行:quillet: 行: 路徑: 什麼問題,以及原因。\n"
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
    {RunHelp, u"執行 'quillet --help' 檢視說明。"},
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
     u"value's bytes. Run it in the game's folder, or name that folder with -C.\n"},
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
     u"Every row that fails also gives one line on stderr: quillet: ROW: PATH: what, and why.\n"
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
    {StateBusy, u"another program kept the file's writer lock for the whole wait (5 s)\n"},
    {StateNotFound, u"the file holds no value for the row\n"},
    {StateUnwritable, u"the new content could not be written; the file keeps its old content\n"},
    {StateLockTaken, u"the writer lock's name belongs to another program: nothing written\n"},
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
    {VersionLicence, u"MIT licence; third-party notices in THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Run 'quillet --help'."},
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

static_assert(InIdOrder(kSimplified) && InIdOrder(kTraditional) && InIdOrder(kEnglish));

}  // namespace

const std::array<CliTextTable, kLanguageCount> g_cliTextTables = {{
    {Language::SimplifiedChinese, kSimplified},
    {Language::TraditionalChinese, kTraditional},
    {Language::English, kEnglish},
}};
