/*
 * Holds the command line's texts in fifteen languages, one table per language, gathered at the end
 * in a single array keyed by language. An entry pairs a text id with UTF-16 text, and each table
 * keeps the same ids in the same order, checked while compiling. Latin American Spanish is made
 * from Spain's table plus its differences, so an edit to a shared text reaches both. The texts are
 * templates: numbered placeholders such as {0} are filled by position, and {row}, {path} and
 * {cause} by name, so a translation may move them but must keep their names and numbers.
 */
#include "cli/cli_texts.h"

namespace {

using enum CliTextId;

// Layout rules shared by the tables show here. UsageNext is as many columns of spaces as
// UsageFirst is wide, a Chinese character counting as two: "用法: " takes 6. Later lines of a
// command's help are indented by 10 columns and those of a state by 17, while the first line has
// no indent of its own. Help and state texts end with a line break; error texts do not.
// NumberWords lists zero to ten separated by single spaces, so the word at position n stands for
// n. Command names, options, normal, modified and the JSON keys stay in English, because the
// parser accepts only those words.
constexpr std::array<CliTextEntry, kCliTextIdCount> kSimplified = {{
    {UsageFirst, u"用法: "},
    {UsageNext, u"      "},
    {UsageOptions, u"[-C 目录] [--json] [--lang 语言] "},
    {UsageStatus, u"status [行...]"},
    {UsageToggle, u"toggle 行..."},
    {UsageSet, u"set 行... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet 切换游戏定义文件中的{0}项游戏数值，只改动数值本身的字节。\n"
     u"请在游戏目录中运行它，或用 -C 指定游戏目录。\n"},
    {HelpCommandsHeading, u"命令：\n"},
    {HelpStatus,
     u"显示游戏文件中每一行（或所列各行）当前的值；不做任何修改\n"
     u"          （只能读取、不能写入的文件也会显示）\n"},
    {HelpToggle,
     u"按所给顺序切换每一行：正常值改为修改值，\n"
     u"          其他任何值改回正常值\n"},
    {HelpSet,
     u"把每一行设为 normal（正常）或 modified（修改值），不论当前是什么值；\n"
     u"          已经处于该状态的行保持不变，所以运行两次与运行一次结果相同\n"},
    {HelpReset,
     u"把所有不是正常值的行改回正常值；\n"
     u"          只为已修改或无法修改的行输出一行\n"},
    {HelpCommandsNote,
     u"toggle 和 set 会先检查所列的每一行（文件存在、文件及其目录可写、能找到数值），\n"
     u"只要有一行不通过，就什么都不改。\n"},
    {HelpOptions,
     u"选项：\n"
     u"  -C 目录, --game-dir 目录  在游戏目录中工作（可多次指定，依次生效）\n"
     u"  --json                    输出 JSON 数组，而不是文本行\n"
     u"  --lang 语言               文字的语言：{0}\n"
     u"  -h, --help                显示本帮助\n"
     u"  -V, --version             显示版本\n"},
    {HelpRowsHeading, u"各行可用名称（不分大小写）或对话框中从上往下的行号指定：\n"},
    {HelpRowLine, u"  {0}  {1}：{2}（按钮“{3}”）\n"},
    {HelpValuesLine, u"     {0}：正常 {1}，修改值 {2}（显示为“{3}”）\n"},
    {EveryVersion, u"所有版本"},
    {VersionsFrom, u"{0} 及以后"},
    {VersionsRange, u"{0} 至 {1}"},
    {HelpVersions,
     u"数值取决于游戏版本，由游戏目录中的 Version.txt 指明；\n"
     u"没有这个文件时，由定义文件本身判断。从 1.1 起，定义文件位于 Data 之下，\n"
     u"之前位于 Mods 之下。\n"},
    {HelpOutput,
     u"输出：每行一条，格式为 ROW<TAB>CAPTION<TAB>STATUS，使用 UTF-8 编码。\n"
     u"STATUS 与对话框显示的相同：正常值显示为 {0}，修改值显示为该行的修改文字，\n"
     u"其他值按原样显示（制表符、换行、其他控制字符和反斜杠写成 C 语言的转义序列），\n"
     u"或者说明该行为何无法读取或修改。超过 {1} 字节的值（这是文件损坏，不是设置）\n"
     u"只显示前 {2} 个字符和 \u2026。不是 UTF-8 的字节显示为 U+FFFD。\n"
     u"每个失败的行还会在 stderr 输出一行：{3}: 行: 路径: 出了什么问题，以及原因。\n"
     u"\n"
     u"--json 输出由 {{row, caption, state, value, status, layout, version, writable} 组成的数组："
     u"\n"
     u"\"value\" 是读到的值（没读到时为 null），不转义，\n"
     u"非 UTF-8 的字节同样显示为 U+FFFD；\"layout\" 是所用数值的版本（没有适用的版本时为 null）；"
     u"\n"
     u"\"version\" 是 Version.txt 的第一个词（没读到时为 null）；\n"
     u"文件不能修改的行，\"writable\" 为 false。被截断的值还有 \"cut\": true 和 \"byteLength\"\n"
     u"（值的字节长度）。所有键名，以及 row、state、value、layout、cut、byteLength\n"
     u"这几个字段的值，在所有语言中都相同。\n"},
    {HelpStatesHeading, u"状态（--json 中的 \"state\"）及对应的退出码：\n"},
    {StateNormal, u"游戏原来的值\n"},
    {StateModified, u"Quillet 的修改值\n"},
    {StateOther, u"其他任何值，按原样显示\n"},
    {StateMissing, u"该行的文件（或其所在目录）不存在\n"},
    {StateUnopenable, u"文件无法打开或读取：没有权限、读取出错，或被其他程序占用\n"},
    {StateBusy, u"其他程序在整个等待期间（5 秒）一直持有该文件的写入锁\n"},
    {StateNotFound, u"文件中没有该行的数值\n"},
    {StateUnwritable, u"新内容无法写入；文件保持原来的内容\n"},
    {StateLockTaken, u"写入锁的名称属于其他程序：什么都没写入\n"},
    {StateBrokenLink,
     u"文件是无效的符号链接（指向不存在的文件，或形成循环）：\n"
     u"                 什么都不读取、不写入\n"},
    {StateHardLinked,
     u"文件另有硬链接，它们会保留旧内容：不修改\n"
     u"                 （status 仍显示其值）\n"},
    {StateUnknownVersion,
     u"没有 Version.txt，植物定义文件也看不出游戏版本，\n"
     u"                 而要写入的值因版本而异：什么都不写入\n"
     u"                 （status 仍显示其值）\n"},
    {HelpExit,
     u"退出码：0 表示每一行都已完成；1 表示有任何一行失败（其状态见上），或没有找到游戏目录、\n"
     u"或找到多个游戏目录；2 表示用法错误（什么都不改）。\n"},
    {VersionLicence, u"MIT 许可证；第三方声明见 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"运行 '{0} --help' 查看帮助。"},
    {NoCommand, u"没有给出命令（{0}）"},
    {NotACommand, u"'{0}' 不是命令（{1}）"},
    {NotACommandDidYouMean, u"'{0}' 不是命令；你是不是想用 '{1}'？"},
    {UnknownOption, u"未知选项 '{0}'"},
    {OptionNeedsFolder, u"{0} 后面要跟一个目录：{0} 目录"},
    {OptionNeedsLanguage, u"{0} 后面要跟一种语言：{1}"},
    {BadLanguage, u"'{0}' 不是 Quillet 支持的语言，可用的语言：{1}"},
    {NotARow, u"'{0}' 不是有效的行：请用 {1}，或 1 到 {2}"},
    {ListSeparator, u"、"},
    {ListOr, u"{0} 或 {1}"},
    {TagWithAlias, u"{0}（或 {1}）"},
    {NumberWords, u"零 一 二 三 四 五 六 七 八 九 十"},
    {NeedsRows, u"{0} 至少需要一行"},
    {SetNeedsState, u"set 需要先给出行，再给出 normal 或 modified：set 行... normal|modified"},
    {TakesNoRows, u"reset 不接受行（'{0}'）：它会把每一行都改回正常值"},
    {CannotEnter, u"无法进入目录 '{0}'：{1}"},
    {CannotWriteOutput, u"无法写入输出：{0}"},
    {ForeignFormer, u"警告：{0} 不是 Quillet 的文件；游戏会把它当作额外的定义读取"},
    {LockTaken,
     u"{row}: 什么都没写入：{path} 的写入锁已被占用，它的名称属于一个不是 Quillet "
     u"创建的对象（属于其他"
     u"程序）"},
    {Waiting, u"正在等待其他程序用完 {path}"},
    {NothingToReset, u"没有要改回的行：每一行都是正常值"},
    {NothingChanged, u"什么都没改：上面这些行无法修改"},
    {CannotRead, u"无法读取: {cause}"},
    {CannotChange, u"无法修改: {cause}"},
    {NotWritten, u"没有写入，文件保持原来的内容: {cause}"},
    {NotPutBack, u"存有新内容：无法把原来的内容放回去: {cause}"},
    {KeptOldContent, u"保持原来的内容"},
    {NothingWritten, u"什么都没改：每个文件都保持原来的内容"},
    {HalfDone, u"只完成了一部分：上面各行说明了每个文件现在的内容；用同样的行运行 set 即可完成"},
    {WhyInUseBySystem, u"正被系统使用（例如作为挂载点）"},
    {ReadOnly, u"只读：status 可以显示，但 toggle、set 和 reset 无法修改它: {cause}"},
    {WhyNoFile, u"没有这个文件"},
    {WhyNoFolder, u"没有目录 {0}"},
    {WhyNotAFolder, u"{0} 是文件，不是目录"},
    {WhyNotEnterable, u"没有权限：无法进入目录 {0}"},
    {WhyPermissionDenied, u"没有权限"},
    {WhyReadOnlyFile, u"文件是只读的"},
    {WhyReadOnlyFolder, u"它所在的目录是只读的"},
    {WhyHeld, u"被其他程序占用"},
    {WhyLockBusy, u"其他程序在整个等待期间一直持有它的写入锁"},
    {WhyBrokenLink, u"它是符号链接，指向不存在的文件或形成循环"},
    {WhyOtherNames, u"它另有硬链接，那些链接会保留旧内容"},
    {WhyOwnerOnly, u"该目录只允许文件的所有者替换它"},
    {WhyLeftoverOwnerOnly, u"该目录只允许 {0}（一次中断的修改留下的临时文件）的所有者删除它"},
    {WhyLockUnmakeable, u"无法在 {0} 中创建写入锁：{1}"},
    {WhyReadFailed, u"读取出错"},
    {OtherHardLinks, u"另有硬链接：修改它会破坏这些链接"},
    {EraPlantsHeld, u"无法判断游戏版本：{0}，而且植物定义文件 {1} 被其他程序占用"},
    {EraPlantsHalfWritten,
     u"无法判断游戏版本：{0}，而且植物定义文件 {1} 在整个等待期间一直在变化（只写了一半）"},
    {WhyValueNotThere, u"文件中没有这个数值"},
    {WhyWriteFailed, u"无法用新内容替换原文件"},
    {WithSystemText, u"{0}（{1}）"},
    {UsingGameFolder, u"使用游戏目录 '{0}'"},
    {NotGameFolder,
     u"'{0}' 不是游戏目录（其下没有 Mods/Core/Defs 或 Data/Core/Defs）：请在游戏目录中运行 {1}，或"
     u"用 -C 目录 指定游戏目录"},
    {SeveralGameFolders, u"找到多个游戏目录，什么都没改；请用 -C 目录 指定其中一个："},
    {GameFolderTooLong,
     u"'{0}' "
     u"是游戏目录，但路径太长，系统无法打开其中的文件，什么都没改：请把游戏移到路径较短的目录"},
    {PassedOver, u"{0}: 已跳过：{1}"},
    {GameRunningChanged, u"游戏正在运行（{0}，进程 {1}）{2}：游戏下次启动时才会读取这项改动"},
    {GameRunningStatus, u"游戏正在运行（{0}，进程 {1}）{2}：游戏使用的仍是它启动时读取的数值"},
    {GameRunningMore, u"（另有 {0} 个）"},
    {WhyUnresolvable, u"它是链接，但它指向的路径在这里无法表示"},
    {EraNoVersionFile, u"没有 Version.txt"},
    {EraUnknownVersionWord, u"Version.txt 写的版本（{0}）无法识别"},
    {EraPlantsMissing, u"无法判断游戏版本：{0}，而且植物定义文件 {1} 不存在"},
    {EraPlantsEmpty, u"无法判断游戏版本：{0}，而且植物定义文件 {1} 是空的"},
    {EraPlantsUnreadable, u"无法判断游戏版本：{0}，而且植物定义文件 {1} 无法读取（{2}）"},
    {EraPlantsNoPlants, u"无法判断游戏版本：{0}，而且植物定义文件 {1} 中没有任何植物的定义"},
    {StatusBusy, u"正被占用"},
    {StatusUnwritable, u"无法写入"},
    {StatusLockTaken, u"锁名被占用"},
    {StatusHardLinked, u"有硬链接"},
    {StatusUnknownVersion, u"版本不明"},
}};

// A translation of its own, not the simplified table in other characters: a folder is 資料夾 instead
// of 目录, a row 項 instead of 行, and quotes are 「」. Longer words shift the columns of HelpOptions: "
// -C 資料夾, --game-dir 資料夾  " takes 32 columns where the simplified line takes 28, so the other
// option lines are padded to 32. After changing such a word, pad the whole block again. The wait
// of 5 seconds in StateBusy is written out in the text, here as in the other languages, so a
// different wait means editing each table.
constexpr std::array<CliTextEntry, kCliTextIdCount> kTraditional = {{
    {UsageFirst, u"用法: "},
    {UsageNext, u"      "},
    {UsageOptions, u"[-C 資料夾] [--json] [--lang 語言] "},
    {UsageStatus, u"status [項...]"},
    {UsageToggle, u"toggle 項..."},
    {UsageSet, u"set 項... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet 會切換遊戲定義檔中的{0}項遊戲數值，只變更數值本身的位元組。\n"
     u"請在遊戲資料夾中執行它，或用 -C 指定遊戲資料夾。\n"},
    {HelpCommandsHeading, u"指令：\n"},
    {HelpStatus,
     u"顯示遊戲檔案中每一項（或指定的各項）目前的值；不做任何變更\n"
     u"          （可讀取但不能寫入的檔案也會顯示）\n"},
    {HelpToggle,
     u"依指定的順序切換每一項：原本是正常值的改為修改值，\n"
     u"          其他任何值都改回正常值\n"},
    {HelpSet,
     u"將每一項設為 normal（正常）或 modified（修改值），不論目前的值為何；\n"
     u"          已是該狀態的項保持不變，因此執行兩次與執行一次的結果相同\n"},
    {HelpReset,
     u"將所有不是正常值的項改回正常值；\n"
     u"          只為已變更或無法變更的項輸出一行\n"},
    {HelpCommandsNote,
     u"toggle 和 set 會先檢查指定的每一項（檔案存在、檔案及其資料夾可寫入、找得到數值），\n"
     u"只要有一項不通過，就不做任何變更。\n"},
    {HelpOptions,
     u"選項：\n"
     u"  -C 資料夾, --game-dir 資料夾  在遊戲資料夾中作業（可指定多個，依序套用）\n"
     u"  --json                        輸出 JSON 陣列，而不是文字行\n"
     u"  --lang 語言                   文字的語言：{0}\n"
     u"  -h, --help                    顯示這份說明\n"
     u"  -V, --version                 顯示版本\n"},
    {HelpRowsHeading, u"各項可用名稱（不分大小寫）或對話方塊中由上而下的編號指定：\n"},
    {HelpRowLine, u"  {0}  {1}：{2}（按鈕「{3}」）\n"},
    {HelpValuesLine, u"     {0}：正常 {1}，修改值 {2}（顯示為「{3}」）\n"},
    {EveryVersion, u"所有版本"},
    {VersionsFrom, u"{0} 及以後"},
    {VersionsRange, u"{0} 至 {1}"},
    {HelpVersions,
     u"數值取決於遊戲版本，版本由遊戲資料夾中的 Version.txt 指明；\n"
     u"沒有這個檔案時，則由定義檔本身判斷。從 1.1 起，定義檔位於 Data 之下，\n"
     u"之前則位於 Mods 之下。\n"},
    {HelpOutput,
     u"輸出：每項一行，格式為 ROW<TAB>CAPTION<TAB>STATUS，使用 UTF-8 編碼。\n"
     u"STATUS 與對話方塊顯示的相同：正常值顯示為 {0}，修改值顯示為該項的修改文字，\n"
     u"其他值按原樣顯示（定位字元、換行、其他控制字元及反斜線以 C 語言的跳脫序列表示），\n"
     u"或說明該項為何無法讀取或變更。超過 {1} 位元組的值（這是檔案損壞，不是設定）\n"
     u"只顯示前 {2} 個字元加上 \u2026。不是 UTF-8 的位元組顯示為 U+FFFD。\n"
     u"每個失敗的項還會在 stderr 輸出一行：{3}: 項: 路徑: 發生什麼問題及原因。\n"
     u"\n"
     u"--json 輸出由 {{row, caption, state, value, status, layout, version, writable} 組成的陣列："
     u"\n"
     u"\"value\" 是讀到的值（沒有讀到時為 null），不使用跳脫序列，\n"
     u"同樣以 U+FFFD 表示非 UTF-8 的位元組；\"layout\" 是所採用數值的版本（沒有適用的版本時為 "
     u"null）；\n"
     u"\"version\" 是 Version.txt 的第一個字詞（未讀取時為 null）；\n"
     u"檔案不能變更的項，\"writable\" 為 false。被截斷的值另有 \"cut\": true 和 \"byteLength\"\n"
     u"（值的位元組長度）。所有的鍵名，以及 row、state、value、layout、cut、byteLength\n"
     u"這幾個欄位的值，在每種語言中都相同。\n"},
    {HelpStatesHeading, u"狀態（--json 中的 \"state\"）及對應的結束代碼：\n"},
    {StateNormal, u"遊戲本身的值\n"},
    {StateModified, u"Quillet 的修改值\n"},
    {StateOther, u"其他任何值，按原樣顯示\n"},
    {StateMissing, u"該項的檔案（或其所在資料夾）不存在\n"},
    {StateUnopenable, u"無法開啟或讀取檔案：權限不足、讀取錯誤，或檔案正被其他程式使用\n"},
    {StateBusy, u"其他程式在整個等候期間（5 秒）一直持有該檔案的寫入鎖定\n"},
    {StateNotFound, u"檔案中沒有該項的數值\n"},
    {StateUnwritable, u"無法寫入新內容；檔案保留原本的內容\n"},
    {StateLockTaken, u"寫入鎖定的名稱屬於其他程式：未寫入任何內容\n"},
    {StateBrokenLink,
     u"檔案是無效的符號連結（指向不存在的目標，或形成循環）：\n"
     u"                 不讀取也不寫入任何內容\n"},
    {StateHardLinked,
     u"檔案還有其他永久連結，這些連結會保留舊內容：不變更\n"
     u"                 （status 仍會顯示其值）\n"},
    {StateUnknownVersion,
     u"沒有 Version.txt，植物定義檔也看不出遊戲版本，\n"
     u"                 而要寫入的值因版本而異：不寫入任何內容\n"
     u"                 （status 仍會顯示其值）\n"},
    {HelpExit,
     u"結束代碼：0 表示每一項都已完成；1 表示有任何一項失敗（其狀態見上），或找不到遊戲資料夾、\n"
     u"或找到多個遊戲資料夾；2 表示用法錯誤（不做任何變更）。\n"},
    {VersionLicence, u"MIT 授權條款；第三方聲明請參閱 THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"請執行 '{0} --help' 檢視說明。"},
    {NoCommand, u"未指定指令（{0}）"},
    {NotACommand, u"'{0}' 不是指令（{1}）"},
    {NotACommandDidYouMean, u"'{0}' 不是指令；您是指 '{1}' 嗎？"},
    {UnknownOption, u"無法辨識的選項 '{0}'"},
    {OptionNeedsFolder, u"{0} 後面需要指定資料夾：{0} 資料夾"},
    {OptionNeedsLanguage, u"{0} 後面需要指定語言：{1}"},
    {BadLanguage, u"'{0}' 不是 Quillet 支援的語言，可用的語言：{1}"},
    {NotARow, u"'{0}' 不是有效的項：請用 {1}，或 1 到 {2}"},
    {ListSeparator, u"、"},
    {ListOr, u"{0} 或 {1}"},
    {TagWithAlias, u"{0}（或 {1}）"},
    {NumberWords, u"零 一 二 三 四 五 六 七 八 九 十"},
    {NeedsRows, u"{0} 至少需要指定一項"},
    {SetNeedsState, u"set 需要先指定項，再指定 normal 或 modified：set 項... normal|modified"},
    {TakesNoRows, u"reset 不接受指定項（'{0}'）：它會將每一項都改回正常值"},
    {CannotEnter, u"無法進入資料夾 '{0}'：{1}"},
    {CannotWriteOutput, u"無法寫入輸出：{0}"},
    {ForeignFormer, u"警告：{0} 不是 Quillet 的檔案；遊戲會將它當作額外的定義讀取"},
    {LockTaken,
     u"{row}: 未寫入任何內容：{path} 的寫入鎖定已被佔用，其名稱屬於一個不是 Quillet "
     u"建立的物件（屬於其"
     u"他程式）"},
    {Waiting, u"正在等候其他程式使用完 {path}"},
    {NothingToReset, u"沒有需要改回的項：每一項都是正常值"},
    {NothingChanged, u"未做任何變更：以上各項無法變更"},
    {CannotRead, u"無法讀取: {cause}"},
    {CannotChange, u"無法變更: {cause}"},
    {NotWritten, u"未寫入，檔案保留原本的內容: {cause}"},
    {NotPutBack, u"存有新內容：無法把原本的內容放回去: {cause}"},
    {KeptOldContent, u"保留原本的內容"},
    {NothingWritten, u"未做任何變更：每個檔案都保留原本的內容"},
    {HalfDone, u"只完成了一部分：以上各行說明了每個檔案目前的內容；以相同的項目執行 set 即可完成"},
    {WhyInUseBySystem, u"正被系統使用（例如作為掛接點）"},
    {ReadOnly, u"唯讀：status 可以顯示，但 toggle、set 和 reset 無法變更它: {cause}"},
    {WhyNoFile, u"檔案不存在"},
    {WhyNoFolder, u"資料夾 {0} 不存在"},
    {WhyNotAFolder, u"{0} 是檔案，不是資料夾"},
    {WhyNotEnterable, u"拒絕存取：無法進入資料夾 {0}"},
    {WhyPermissionDenied, u"拒絕存取"},
    {WhyReadOnlyFile, u"檔案為唯讀"},
    {WhyReadOnlyFolder, u"其所在資料夾為唯讀"},
    {WhyHeld, u"正被其他程式使用"},
    {WhyLockBusy, u"其他程式在整個等候期間一直持有它的寫入鎖定"},
    {WhyBrokenLink, u"它是符號連結，但指向不存在的目標或形成循環"},
    {WhyOtherNames, u"它還有其他永久連結，這些連結會保留舊內容"},
    {WhyOwnerOnly, u"該資料夾只允許檔案的擁有者取代它"},
    {WhyLeftoverOwnerOnly, u"該資料夾只允許 {0}（一次中斷的變更所留下的暫存檔）的擁有者刪除它"},
    {WhyLockUnmakeable, u"無法在 {0} 中建立寫入鎖定：{1}"},
    {WhyReadFailed, u"讀取錯誤"},
    {OtherHardLinks, u"還有其他永久連結：變更它會破壞這些連結"},
    {EraPlantsHeld, u"無法判斷遊戲版本：{0}，而且植物定義檔 {1} 正被其他程式使用"},
    {EraPlantsHalfWritten,
     u"無法判斷遊戲版本：{0}，而且植物定義檔 {1} 在整個等候期間一直在變動（只寫入了一半）"},
    {WhyValueNotThere, u"檔案中找不到這個數值"},
    {WhyWriteFailed, u"無法以新內容取代原本的檔案"},
    {WithSystemText, u"{0}（{1}）"},
    {UsingGameFolder, u"使用遊戲資料夾 '{0}'"},
    {NotGameFolder,
     u"'{0}' 不是遊戲資料夾（其中沒有 Mods/Core/Defs 或 Data/Core/Defs）：請在遊戲資料夾中執行 "
     u"{1}，或用 -C 資料夾 指定遊戲資料夾"},
    {SeveralGameFolders, u"找到多個遊戲資料夾，未做任何變更；請用 -C 資料夾 指定其中一個："},
    {GameFolderTooLong,
     u"'{0}' "
     u"是遊戲資料夾，但路徑太長，系統無法開啟其中的檔案，未做任何變更：請將遊戲移到路徑較短的資料"
     u"夾"},
    {PassedOver, u"{0}: 已略過：{1}"},
    {GameRunningChanged, u"遊戲正在執行中（{0}，處理程序 {1}）{2}：遊戲下次啟動時才會讀取這項變更"},
    {GameRunningStatus,
     u"遊戲正在執行中（{0}，處理程序 {1}）{2}：遊戲使用的仍是它啟動時讀取的數值"},
    {GameRunningMore, u"（另有 {0} 個）"},
    {WhyUnresolvable, u"它是連結，但它指向的路徑無法在此表示"},
    {EraNoVersionFile, u"沒有 Version.txt"},
    {EraUnknownVersionWord, u"Version.txt 中的版本（{0}）無法辨識"},
    {EraPlantsMissing, u"無法判斷遊戲版本：{0}，而且植物定義檔 {1} 不存在"},
    {EraPlantsEmpty, u"無法判斷遊戲版本：{0}，而且植物定義檔 {1} 是空的"},
    {EraPlantsUnreadable, u"無法判斷遊戲版本：{0}，而且無法讀取植物定義檔 {1}（{2}）"},
    {EraPlantsNoPlants, u"無法判斷遊戲版本：{0}，而且植物定義檔 {1} 中沒有任何植物的定義"},
    {StatusBusy, u"使用中"},
    {StatusUnwritable, u"無法寫入"},
    {StatusLockTaken, u"鎖定名稱衝突"},
    {StatusHardLinked, u"有永久連結"},
    {StatusUnknownVersion, u"版本不明"},
}};

// The easiest table to check placeholders against. UsageErrorText fills NotACommandDidYouMean with
// the typed word and the guess: "stauts" gives "'stauts' is not a command; did you mean
// 'status'?". OptionNeedsFolder uses its one argument twice: "-C needs a folder: -C DIR". The Why
// texts start in lower case and have no full stop, because they are set after a colon or before a
// bracket. GameRunningMore brings its own leading space, as {2} follows the closing bracket
// directly. HelpOutput opens the list of JSON keys with a doubled brace and closes it with a
// single one, and each translation does the same.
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
    {StateUnopenable,
     u"the file cannot be opened or read: permissions, a read error, or another\n"
     u"                 program holds it\n"},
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
     u"{row}: nothing written: the write lock of {path} is taken: its name belongs to an object "
     u"that is not Quillet's (another program's)"},
    {Waiting, u"waiting for another program to finish with {path}"},
    {NothingToReset, u"nothing to reset: every row is normal"},
    {NothingChanged, u"nothing changed: the rows above cannot be changed"},
    {CannotRead, u"cannot be read: {cause}"},
    {CannotChange, u"cannot be changed: {cause}"},
    {NotWritten, u"not written, the file keeps its old content: {cause}"},
    {NotPutBack, u"holds the new content: its old content could not be put back: {cause}"},
    {KeptOldContent, u"keeps its old content"},
    {NothingWritten, u"nothing changed: every file keeps its old content"},
    {HalfDone,
     u"the change is half done: the lines above say what each file holds; set with the same rows "
     u"finishes it"},
    {WhyInUseBySystem, u"in use by the system (a mount point, for one)"},
    {ReadOnly, u"read-only: status shows it, but toggle, set and reset cannot change it: {cause}"},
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
    {WhyOwnerOnly, u"the folder lets only the file's owner replace it"},
    {WhyLeftoverOwnerOnly,
     u"the folder lets only the owner of {0}, the temporary file of an interrupted change, remove "
     u"it"},
    {WhyLockUnmakeable, u"the write lock cannot be made in {0}: {1}"},
    {WhyReadFailed, u"a read error"},
    {OtherHardLinks, u"has other hard links: changing it would break them"},
    {EraPlantsHeld,
     u"the game's version cannot be told: {0}, and the plants file {1} is held by another program"},
    {EraPlantsHalfWritten,
     u"the game's version cannot be told: {0}, and the plants file {1} kept changing for the whole "
     u"wait (half written)"},
    {WhyValueNotThere, u"the value is not in the file"},
    {WhyWriteFailed, u"the new content could not be put in place"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"using the game folder '{0}'"},
    {NotGameFolder,
     u"'{0}' is not a game folder (no Mods/Core/Defs or Data/Core/Defs below it): run {1} "
     u"there, or name it with -C DIR"},
    {SeveralGameFolders, u"several game folders found, nothing changed; name one with -C DIR:"},
    {GameFolderTooLong,
     u"'{0}' is a game folder whose path is too long for the system to open its files; nothing "
     u"changed: move the game to a shorter path"},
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
     u"файл не удаётся открыть или прочитать: нет прав доступа, ошибка чтения\n"
     u"                 или он занят другой программой\n"},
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
     u"{row}: ничего не записано: блокировка записи для {path} занята: её имя принадлежит объекту "
     u"другой программы, а не Quillet"},
    {Waiting, u"ожидание, пока другая программа закончит работу с {path}"},
    {NothingToReset, u"сбрасывать нечего: во всех строках обычные значения"},
    {NothingChanged, u"ничего не изменено: строки выше изменить нельзя"},
    {CannotRead, u"не удаётся прочитать: {cause}"},
    {CannotChange, u"не удаётся изменить: {cause}"},
    {NotWritten, u"не записано, в файле осталось прежнее содержимое: {cause}"},
    {NotPutBack, u"содержит новое содержимое: вернуть прежнее не удалось: {cause}"},
    {KeptOldContent, u"сохраняет прежнее содержимое"},
    {NothingWritten, u"ничего не изменено: все файлы сохраняют прежнее содержимое"},
    {HalfDone,
     u"изменение выполнено наполовину: строки выше говорят, что содержит каждый файл; set с теми "
     u"же строками завершит его"},
    {WhyInUseBySystem, u"используется системой (например, как точка монтирования)"},
    {ReadOnly,
     u"только для чтения: status показывает значение, но toggle, set и reset не могут его "
     u"изменить: {cause}"},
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
    {WhyOwnerOnly, u"папка позволяет заменить файл только его владельцу"},
    {WhyLeftoverOwnerOnly,
     u"папка позволяет удалить {0}, временный файл прерванного изменения, только его владельцу"},
    {WhyLockUnmakeable, u"не удаётся создать блокировку записи в {0}: {1}"},
    {WhyReadFailed, u"ошибка чтения"},
    {OtherHardLinks, u"у файла есть другие жёсткие ссылки: изменение разорвало бы их"},
    {EraPlantsHeld,
     u"не удаётся определить версию игры: {0}, а файл растений {1} занят другой программой"},
    {EraPlantsHalfWritten,
     u"не удаётся определить версию игры: {0}, а файл растений {1} менялся всё время ожидания "
     u"(записан наполовину)"},
    {WhyValueNotThere, u"в файле нет этого значения"},
    {WhyWriteFailed, u"не удалось заменить файл новым содержимым"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"используется папка игры '{0}'"},
    {NotGameFolder,
     u"'{0}' — не папка игры (в ней нет Mods/Core/Defs или Data/Core/Defs): запустите {1} в "
     u"папке игры или укажите её через -C ПАПКА"},
    {SeveralGameFolders,
     u"найдено несколько папок игры, ничего не изменено; укажите одну через -C ПАПКА:"},
    {GameFolderTooLong,
     u"'{0}' — папка игры, но её путь слишком длинный, и система не может открыть её файлы; ничего "
     u"не изменено: перенесите игру в папку с более коротким путём"},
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
     u"die Datei kann nicht geöffnet oder gelesen werden: keine Berechtigung,\n"
     u"                 ein Lesefehler oder ein anderes Programm verwendet sie\n"},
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
     u"{row}: nichts geschrieben: die Schreibsperre für {path} ist belegt: ihr Name gehört einem "
     u"Objekt "
     u"eines anderen Programms, nicht Quillet"},
    {Waiting, u"warte, bis ein anderes Programm {path} freigibt"},
    {NothingToReset, u"nichts zurückzusetzen: alle Zeilen sind normal"},
    {NothingChanged, u"nichts geändert: die Zeilen oben können nicht geändert werden"},
    {CannotRead, u"kann nicht gelesen werden: {cause}"},
    {CannotChange, u"kann nicht geändert werden: {cause}"},
    {NotWritten, u"nicht geschrieben; die Datei behält ihren alten Inhalt: {cause}"},
    {NotPutBack,
     u"enthält den neuen Inhalt; der alte Inhalt konnte nicht zurückgeschrieben werden: {cause}"},
    {KeptOldContent, u"behält ihren alten Inhalt"},
    {NothingWritten, u"nichts geändert: jede Datei behält ihren alten Inhalt"},
    {HalfDone,
     u"die Änderung ist nur zur Hälfte erfolgt: die Zeilen oben sagen, was jede Datei enthält; set "
     u"mit denselben Zeilen schließt sie ab"},
    {WhyInUseBySystem, u"wird vom System verwendet (zum Beispiel als Einhängepunkt)"},
    {ReadOnly,
     u"schreibgeschützt: status zeigt den Wert an, aber toggle, set und reset können ihn nicht "
     u"ändern: {cause}"},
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
    {WhyOwnerOnly, u"in diesem Ordner darf nur der Besitzer der Datei sie ersetzen"},
    {WhyLeftoverOwnerOnly,
     u"in diesem Ordner darf nur der Besitzer von {0}, der temporären Datei einer abgebrochenen "
     u"Änderung, sie entfernen"},
    {WhyLockUnmakeable, u"die Schreibsperre kann in {0} nicht angelegt werden: {1}"},
    {WhyReadFailed, u"Lesefehler"},
    {OtherHardLinks, u"hat weitere feste Verknüpfungen: eine Änderung würde sie auftrennen"},
    {EraPlantsHeld,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} wird von einem "
     u"anderen Programm verwendet"},
    {EraPlantsHalfWritten,
     u"die Spielversion kann nicht ermittelt werden: {0}, und die Pflanzendatei {1} änderte sich "
     u"während der gesamten Wartezeit (halb geschrieben)"},
    {WhyValueNotThere, u"der Wert ist nicht in der Datei enthalten"},
    {WhyWriteFailed, u"die Datei konnte nicht durch den neuen Inhalt ersetzt werden"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"verwende den Spielordner '{0}'"},
    {NotGameFolder,
     u"'{0}' ist nicht der Spielordner (kein Mods/Core/Defs oder Data/Core/Defs darin): führen Sie "
     u"{1} im Spielordner aus oder geben Sie diesen mit -C ORDNER an"},
    {SeveralGameFolders,
     u"mehrere Spielordner gefunden, nichts geändert; geben Sie einen mit -C ORDNER an:"},
    {GameFolderTooLong,
     u"'{0}' ist der Spielordner, aber sein Pfad ist zu lang, als dass das System seine Dateien "
     u"öffnen könnte; nichts geändert: verschieben Sie das Spiel in einen Ordner mit kürzerem "
     u"Pfad"},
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
     u"no se puede abrir ni leer el archivo: faltan permisos, hay un error de\n"
     u"                 lectura u otro programa lo tiene abierto\n"},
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
     u"{row}: no se ha escrito nada: el bloqueo de escritura de {path} está ocupado: su nombre "
     u"pertenece a un objeto que no es de Quillet (es de otro programa)"},
    {Waiting, u"esperando a que otro programa termine de usar {path}"},
    {NothingToReset, u"nada que restablecer: todas las filas tienen su valor normal"},
    {NothingChanged, u"no se ha cambiado nada: las filas de arriba no se pueden cambiar"},
    {CannotRead, u"no se puede leer: {cause}"},
    {CannotChange, u"no se puede cambiar: {cause}"},
    {NotWritten, u"no se ha escrito; el archivo conserva su contenido anterior: {cause}"},
    {NotPutBack, u"tiene el contenido nuevo: no se ha podido restaurar el anterior: {cause}"},
    {KeptOldContent, u"conserva su contenido anterior"},
    {NothingWritten, u"no se ha cambiado nada: todos los archivos conservan su contenido anterior"},
    {HalfDone,
     u"el cambio se ha quedado a medias: las líneas de arriba indican qué tiene cada archivo; set "
     u"con las mismas filas lo completa"},
    {WhyInUseBySystem, u"en uso por el sistema (por ejemplo, como punto de montaje)"},
    {ReadOnly,
     u"solo lectura: status lo muestra, pero toggle, set y reset no pueden cambiarlo: {cause}"},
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
    {WhyOwnerOnly, u"la carpeta solo permite que el propietario del archivo lo reemplace"},
    {WhyLeftoverOwnerOnly,
     u"la carpeta solo permite que el propietario de {0}, el archivo temporal de un cambio "
     u"interrumpido, lo elimine"},
    {WhyLockUnmakeable, u"no se puede crear el bloqueo de escritura en {0}: {1}"},
    {WhyReadFailed, u"error de lectura"},
    {OtherHardLinks, u"tiene otros vínculos físicos: cambiarlo los rompería"},
    {EraPlantsHeld,
     u"no se puede determinar la versión del juego: {0}, y el archivo de plantas {1} está en uso "
     u"por otro programa"},
    {EraPlantsHalfWritten,
     u"no se puede determinar la versión del juego: {0}, y el archivo de plantas {1} no dejó de "
     u"cambiar durante toda la espera (a medio escribir)"},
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
    {GameFolderTooLong,
     u"'{0}' es la carpeta del juego, pero su ruta es demasiado larga para que el sistema abra sus "
     u"archivos; no se ha cambiado nada: mueve el juego a una carpeta con una ruta más corta"},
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
         u"{row}: no se escribió nada: el bloqueo de escritura de {path} está ocupado: su nombre "
         u"pertenece a un objeto que no es de Quillet (es de otro programa)"},
        {NothingChanged, u"no se cambió nada: las filas de arriba no se pueden cambiar"},
        {NotWritten, u"no se escribió; el archivo conserva su contenido anterior: {cause}"},
        {NotPutBack, u"tiene el contenido nuevo: no se pudo restaurar el anterior: {cause}"},
        {NothingWritten, u"no se cambió nada: todos los archivos conservan su contenido anterior"},
        {HalfDone,
         u"el cambio quedó a medias: las líneas de arriba indican qué tiene cada archivo; set con "
         u"las mismas filas lo completa"},
        {SeveralGameFolders,
         u"se encontraron varias carpetas del juego y no se cambió nada; indica una con -C "
         u"CARPETA:"},
        {GameFolderTooLong,
         u"'{0}' es la carpeta del juego, pero su ruta es demasiado larga para que el sistema abra "
         u"sus archivos; no se cambió nada: mueve el juego a una carpeta con una ruta más corta"},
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
     u"não foi possível abrir ou ler o arquivo: permissões, um erro de leitura,\n"
     u"                 ou outro programa o está usando\n"},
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
     u"{row}: nada foi gravado: o bloqueio de gravação de {path} está ocupado: o nome dele "
     u"pertence a "
     u"um objeto de outro programa, não do Quillet"},
    {Waiting, u"aguardando outro programa terminar de usar {path}"},
    {NothingToReset, u"nada a redefinir: todas as linhas estão normais"},
    {NothingChanged, u"nada foi alterado: as linhas acima não podem ser alteradas"},
    {CannotRead, u"não pode ser lido: {cause}"},
    {CannotChange, u"não pode ser alterado: {cause}"},
    {NotWritten, u"não gravado; o arquivo mantém o conteúdo anterior: {cause}"},
    {NotPutBack, u"contém o conteúdo novo: não foi possível restaurar o anterior: {cause}"},
    {KeptOldContent, u"mantém o conteúdo anterior"},
    {NothingWritten, u"nada foi alterado: todos os arquivos mantêm o conteúdo anterior"},
    {HalfDone,
     u"a alteração ficou pela metade: as linhas acima dizem o que cada arquivo contém; set com as "
     u"mesmas linhas a conclui"},
    {WhyInUseBySystem, u"em uso pelo sistema (por exemplo, como ponto de montagem)"},
    {ReadOnly,
     u"somente leitura: status o mostra, mas toggle, set e reset não podem alterá-lo: {cause}"},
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
    {WhyOwnerOnly, u"a pasta só permite que o dono do arquivo o substitua"},
    {WhyLeftoverOwnerOnly,
     u"a pasta só permite que o dono de {0}, o arquivo temporário de uma alteração interrompida, o "
     u"remova"},
    {WhyLockUnmakeable, u"não é possível criar o bloqueio de gravação em {0}: {1}"},
    {WhyReadFailed, u"erro de leitura"},
    {OtherHardLinks, u"tem outros links físicos: alterá-lo os romperia"},
    {EraPlantsHeld,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} está em uso "
     u"por outro programa"},
    {EraPlantsHalfWritten,
     u"não foi possível identificar a versão do jogo: {0}, e o arquivo de plantas {1} não parou de "
     u"mudar durante toda a espera (gravado pela metade)"},
    {WhyValueNotThere, u"o valor não está no arquivo"},
    {WhyWriteFailed, u"não foi possível substituir o arquivo pelo novo conteúdo"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"usando a pasta do jogo '{0}'"},
    {NotGameFolder,
     u"'{0}' não é a pasta do jogo (não há Mods/Core/Defs nem Data/Core/Defs dentro dela): execute "
     u"o {1} lá ou indique a pasta com -C PASTA"},
    {SeveralGameFolders,
     u"foram encontradas várias pastas do jogo e nada foi alterado; indique uma com -C PASTA:"},
    {GameFolderTooLong,
     u"'{0}' é a pasta do jogo, mas o caminho dela é longo demais para o sistema abrir os "
     u"arquivos; nada foi alterado: mova o jogo para uma pasta com um caminho mais curto"},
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

// French.

constexpr std::array<CliTextEntry, kCliTextIdCount> kFrench = {{
    {UsageFirst, u"usage : "},
    {UsageNext, u"        "},
    {UsageOptions, u"[-C DOSSIER] [--json] [--lang LANGUE] "},
    {UsageStatus, u"status [LIGNE...]"},
    {UsageToggle, u"toggle LIGNE..."},
    {UsageSet, u"set LIGNE... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet bascule {0} valeurs de jeu dans les fichiers de définitions du jeu, en ne "
     u"changeant que\n"
     u"les octets de la valeur. Lancez-le dans le dossier du jeu, ou indiquez ce dossier avec "
     u"-C.\n"},
    {HelpCommandsHeading, u"Commandes :\n"},
    {HelpStatus,
     u"affiche ce que contiennent les fichiers du jeu pour chaque ligne, ou pour les lignes\n"
     u"          indiquées ; ne modifie rien (un fichier lisible mais non modifiable est affiché "
     u"aussi)\n"},
    {HelpToggle,
     u"bascule chaque LIGNE dans l'ordre donné : la valeur modifiée là où se trouve la valeur\n"
     u"          normale, la valeur normale à la place de toute autre\n"},
    {HelpSet,
     u"met chaque LIGNE à normal ou modified, quelle que soit sa valeur ; une ligne déjà\n"
     u"          dans cet état reste telle quelle, donc deux exécutions reviennent à une seule\n"},
    {HelpReset,
     u"remet à la valeur normale toute ligne qui ne l'est pas ; n'affiche que les lignes\n"
     u"          modifiées et celles qui n'ont pas pu l'être\n"},
    {HelpCommandsNote,
     u"toggle et set vérifient d'abord chaque ligne indiquée (fichier présent, fichier et "
     u"dossier\n"
     u"accessibles en écriture, valeur trouvée) et ne modifient rien si l'une d'elles échoue.\n"},
    {HelpOptions,
     u"Options :\n"
     u"  -C DOSSIER, --game-dir DOSSIER  utilise le dossier du jeu DOSSIER (plusieurs -C : tour à "
     u"tour)\n"
     u"  --json                          écrit un tableau JSON au lieu de lignes\n"
     u"  --lang LANGUE                   langue des textes : {0}\n"
     u"  -h, --help                      affiche cette aide\n"
     u"  -V, --version                   affiche la version\n"},
    {HelpRowsHeading,
     u"Lignes, par nom (casse indifférente) ou par numéro dans la fenêtre, en partant du haut :\n"},
    {HelpRowLine, u"  {0}  {1} : {2} (bouton « {3} »)\n"},
    {HelpValuesLine, u"     {0} : valeur normale {1}, modifiée {2} (affichée « {3} »)\n"},
    {EveryVersion, u"toutes les versions"},
    {VersionsFrom, u"à partir de la {0}"},
    {VersionsRange, u"de la {0} à la {1}"},
    {HelpVersions,
     u"Les valeurs dépendent de la version du jeu, qu'indique le fichier Version.txt du dossier "
     u"du jeu ;\n"
     u"sans lui, les définitions elles-mêmes l'indiquent. Depuis la 1.1, elles se trouvent sous "
     u"Data,\n"
     u"avant sous Mods.\n"},
    {HelpOutput,
     u"Sortie : pour chaque ligne, ROW<TAB>CAPTION<TAB>STATUS, en UTF-8. STATUS est ce qu'affiche "
     u"la\n"
     u"fenêtre : {0} pour la valeur normale, le texte modifié de la ligne, toute autre valeur "
     u"telle\n"
     u"quelle (tabulations, sauts de ligne, autres caractères de contrôle et barres obliques "
     u"inverses en\n"
     u"échappements C), ou la raison pour laquelle la ligne n'a pas pu être lue ou modifiée. Une "
     u"valeur\n"
     u"de plus de {1} octets (un fichier abîmé, pas un réglage) s'affiche par ses {2} premiers\n"
     u"caractères et \u2026. Les octets qui ne sont pas de l'UTF-8 s'affichent en U+FFFD. Chaque "
     u"ligne en\n"
     u"échec donne aussi un message sur stderr : {3}: LIGNE: CHEMIN: quoi, et pourquoi.\n"
     u"\n"
     u"--json donne un tableau de {{row, caption, state, value, status, layout, version, "
     u"writable} :\n"
     u"\"value\" est la valeur lue, chaque fois qu'une valeur a été lue (null sinon), sans "
     u"échappements et\n"
     u"avec le même U+FFFD ; \"layout\" la version dont les valeurs ont servi (null si aucune ne\n"
     u"s'appliquait) ; \"version\" le premier mot de Version.txt (null s'il n'a pas été lu) ;\n"
     u"\"writable\" vaut false pour une ligne dont le fichier ne peut pas être modifié. Une "
     u"valeur tronquée\n"
     u"a aussi \"cut\": true et \"byteLength\", sa longueur en octets. Les clés et les champs "
     u"row, state,\n"
     u"value, layout, cut et byteLength sont les mêmes dans toutes les langues.\n"},
    {HelpStatesHeading, u"États (\"state\" dans --json) et code de sortie correspondant :\n"},
    {StateNormal, u"la valeur d'origine du jeu\n"},
    {StateModified, u"la valeur de Quillet\n"},
    {StateOther, u"toute autre valeur, affichée telle quelle\n"},
    {StateMissing, u"le fichier de la ligne (ou son dossier) est absent\n"},
    {StateUnopenable,
     u"impossible d'ouvrir ou de lire le fichier : accès refusé, erreur de\n"
     u"                 lecture, ou un autre programme le bloque\n"},
    {StateBusy, u"un autre programme a gardé le verrou d'écriture pendant toute l'attente (5 s)\n"},
    {StateNotFound, u"le fichier ne contient aucune valeur pour la ligne\n"},
    {StateUnwritable,
     u"le nouveau contenu n'a pas pu être écrit ; le fichier garde son ancien contenu\n"},
    {StateLockTaken,
     u"le nom du verrou d'écriture appartient à un autre programme : rien n'est écrit\n"},
    {StateBrokenLink,
     u"le fichier est un lien symbolique dont la cible est introuvable ou qui boucle :\n"
     u"                 rien n'est lu ni écrit\n"},
    {StateHardLinked,
     u"le fichier a d'autres liens physiques, qui garderaient l'ancien contenu : non\n"
     u"                 modifié (status affiche quand même sa valeur)\n"},
    {StateUnknownVersion,
     u"pas de Version.txt, et le fichier des plantes n'indique aucune version, alors que\n"
     u"                 la valeur à écrire dépend de la version : rien n'est écrit (status\n"
     u"                 affiche quand même sa valeur)\n"},
    {HelpExit,
     u"Code de sortie : 0 toutes les lignes traitées ; 1 une ligne a échoué (voir son état "
     u"ci-dessus),\n"
     u"ou aucun dossier du jeu trouvé, ou plusieurs ; 2 mauvaise utilisation (rien n'est "
     u"modifié).\n"},
    {VersionLicence, u"Licence MIT ; mentions des composants tiers dans THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Lancez '{0} --help' pour afficher l'aide."},
    {NoCommand, u"aucune commande indiquée ({0})"},
    {NotACommand, u"'{0}' n'est pas une commande ({1})"},
    {NotACommandDidYouMean, u"'{0}' n'est pas une commande ; vouliez-vous dire '{1}' ?"},
    {UnknownOption, u"option inconnue '{0}'"},
    {OptionNeedsFolder, u"{0} attend un dossier : {0} DOSSIER"},
    {OptionNeedsLanguage, u"{0} attend une langue : {1}"},
    {BadLanguage, u"'{0}' n'est pas une langue disponible dans Quillet : {1}"},
    {NotARow, u"'{0}' n'est pas une ligne : {1}, ou de 1 à {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} ou {1}"},
    {TagWithAlias, u"{0} (ou {1})"},
    {NumberWords, u"zéro un deux trois quatre cinq six sept huit neuf dix"},
    {NeedsRows, u"{0} attend au moins une ligne"},
    {SetNeedsState,
     u"set attend les lignes, puis normal ou modified : set LIGNE... normal|modified"},
    {TakesNoRows,
     u"reset n'accepte aucune ligne ('{0}') : cette commande remet toutes les lignes à leur "
     u"valeur normale"},
    {CannotEnter, u"impossible d'accéder au dossier '{0}' : {1}"},
    {CannotWriteOutput, u"impossible d'écrire la sortie : {0}"},
    {ForeignFormer,
     u"avertissement : {0} n'est pas un fichier de Quillet ; le jeu le lit comme des définitions "
     u"supplémentaires"},
    {LockTaken,
     u"{row} : rien n'est écrit : le verrou d'écriture de {path} est déjà pris : son nom est celui "
     u"d'un objet d'un autre programme, pas de Quillet"},
    {Waiting, u"en attente de la libération de {path} par un autre programme"},
    {NothingToReset, u"rien à rétablir : toutes les lignes sont à leur valeur normale"},
    {NothingChanged, u"rien n'a été modifié : les lignes ci-dessus ne peuvent pas être modifiées"},
    {CannotRead, u"lecture impossible: {cause}"},
    {CannotChange, u"modification impossible: {cause}"},
    {NotWritten, u"rien n'est écrit, le fichier garde son ancien contenu: {cause}"},
    {NotPutBack, u"contient le nouveau contenu : l'ancien n'a pas pu être remis: {cause}"},
    {KeptOldContent, u"garde son ancien contenu"},
    {NothingWritten, u"rien n'a été modifié : chaque fichier garde son ancien contenu"},
    {HalfDone,
     u"la modification n'est faite qu'à moitié : les lignes ci-dessus disent ce que contient "
     u"chaque fichier ; set avec les mêmes lignes la termine"},
    {WhyInUseBySystem, u"utilisé par le système (comme point de montage, par exemple)"},
    {ReadOnly,
     u"lecture seule : status l'affiche, mais toggle, set et reset ne peuvent pas le modifier: "
     u"{cause}"},
    {WhyNoFile, u"fichier introuvable"},
    {WhyNoFolder, u"dossier {0} introuvable"},
    {WhyNotAFolder, u"{0} est un fichier, pas un dossier"},
    {WhyNotEnterable, u"accès refusé : impossible d'accéder au dossier {0}"},
    {WhyPermissionDenied, u"accès refusé"},
    {WhyReadOnlyFile, u"le fichier est en lecture seule"},
    {WhyReadOnlyFolder, u"son dossier est en lecture seule"},
    {WhyHeld, u"utilisé par un autre programme"},
    {WhyLockBusy, u"un autre programme a gardé son verrou d'écriture pendant toute l'attente"},
    {WhyBrokenLink, u"c'est un lien symbolique dont la cible est introuvable ou qui boucle"},
    {WhyOtherNames, u"il a d'autres liens physiques, qui garderaient l'ancien contenu"},
    {WhyOwnerOnly, u"le dossier ne permet qu'au propriétaire du fichier de le remplacer"},
    {WhyLeftoverOwnerOnly,
     u"le dossier ne permet qu'au propriétaire de {0}, le fichier temporaire d'une modification "
     u"interrompue, de le supprimer"},
    {WhyLockUnmakeable, u"le verrou d'écriture ne peut pas être créé dans {0} : {1}"},
    {WhyReadFailed, u"erreur de lecture"},
    {OtherHardLinks, u"a d'autres liens physiques : le modifier les romprait"},
    {EraPlantsHeld,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} est utilisé "
     u"par un autre programme"},
    {EraPlantsHalfWritten,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} n'a pas "
     u"cessé de changer pendant toute l'attente (à moitié écrit)"},
    {WhyValueNotThere, u"la valeur ne se trouve pas dans le fichier"},
    {WhyWriteFailed, u"le nouveau contenu n'a pas pu être mis en place"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"dossier du jeu utilisé : '{0}'"},
    {NotGameFolder,
     u"'{0}' n'est pas un dossier du jeu (il ne contient ni Mods/Core/Defs ni Data/Core/Defs) : "
     u"lancez {1} dans le dossier du jeu, ou indiquez celui-ci avec -C DOSSIER"},
    {SeveralGameFolders,
     u"plusieurs dossiers du jeu trouvés, rien n'a été modifié ; indiquez-en un avec -C DOSSIER :"},
    {GameFolderTooLong,
     u"'{0}' est un dossier du jeu, mais son chemin est trop long pour que le système ouvre ses "
     u"fichiers ; rien n'a été modifié : déplacez le jeu vers un dossier au chemin plus court"},
    {PassedOver, u"{0} : ignoré : {1}"},
    {GameRunningChanged,
     u"le jeu est lancé ({0}, processus {1}){2} : il lira la modification à son prochain "
     u"démarrage"},
    {GameRunningStatus,
     u"le jeu est lancé ({0}, processus {1}){2} : il utilise les valeurs lues à son démarrage"},
    {GameRunningMore, u" (et {0} de plus)"},
    {WhyUnresolvable, u"c'est un lien vers un chemin qui ne peut pas être représenté ici"},
    {EraNoVersionFile, u"pas de Version.txt"},
    {EraUnknownVersionWord, u"Version.txt n'indique aucune version connue ({0})"},
    {EraPlantsMissing,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} est absent"},
    {EraPlantsEmpty,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} est vide"},
    {EraPlantsUnreadable,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} est "
     u"illisible ({2})"},
    {EraPlantsNoPlants,
     u"impossible de déterminer la version du jeu : {0}, et le fichier des plantes {1} ne "
     u"contient aucune définition de plante"},
    {StatusBusy, u"Occupé"},
    {StatusUnwritable, u"Écriture impossible"},
    {StatusLockTaken, u"Verrou étranger"},
    {StatusHardLinked, u"Liens physiques"},
    {StatusUnknownVersion, u"Version inconnue"},
}};

// Italian.

constexpr std::array<CliTextEntry, kCliTextIdCount> kItalian = {{
    {UsageFirst, u"uso: "},
    {UsageNext, u"     "},
    {UsageOptions, u"[-C CARTELLA] [--json] [--lang LINGUA] "},
    {UsageStatus, u"status [RIGA...]"},
    {UsageToggle, u"toggle RIGA..."},
    {UsageSet, u"set RIGA... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet cambia {0} valori di gioco nei file di definizione del gioco, modificando solo i "
     u"byte\n"
     u"del valore. Eseguilo nella cartella del gioco, oppure indica quella cartella con -C.\n"},
    {HelpCommandsHeading, u"Comandi:\n"},
    {HelpStatus,
     u"mostra cosa contengono i file del gioco per ogni riga, o per le righe indicate;\n"
     u"          non modifica nulla (mostra anche i file leggibili ma non scrivibili)\n"},
    {HelpToggle,
     u"inverte ogni RIGA nell'ordine dato: il valore modificato dove c'è quello normale,\n"
     u"          il valore normale al posto di qualsiasi altro\n"},
    {HelpSet,
     u"porta ogni RIGA a normal o modified, qualunque valore abbia ora; una riga già in\n"
     u"          quello stato resta com'è, quindi eseguirlo due volte equivale a eseguirlo una "
     u"volta\n"},
    {HelpReset,
     u"riporta al valore normale ogni riga che non lo è; mostra solo le righe che ha\n"
     u"          modificato o non è riuscito a modificare\n"},
    {HelpCommandsNote,
     u"toggle e set controllano prima ogni riga indicata (file presente, file e cartella\n"
     u"scrivibili, valore trovato) e non modificano nulla se anche una sola non va.\n"},
    {HelpOptions,
     u"Opzioni:\n"
     u"  -C CARTELLA, --game-dir CARTELLA  usa la cartella del gioco CARTELLA (più -C valgono in "
     u"sequenza)\n"
     u"  --json                            scrive un array JSON invece delle righe\n"
     u"  --lang LINGUA                     lingua dei testi: {0}\n"
     u"  -h, --help                        mostra questo aiuto\n"
     u"  -V, --version                     mostra la versione\n"},
    {HelpRowsHeading,
     u"Righe, per nome (maiuscole o minuscole indifferenti) o per numero nella finestra, "
     u"dall'alto:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (pulsante «{3}»)\n"},
    {HelpValuesLine, u"     {0}: valore normale {1}, modificato {2} (mostrato come «{3}»)\n"},
    {EveryVersion, u"tutte le versioni"},
    {VersionsFrom, u"dalla {0} in poi"},
    {VersionsRange, u"dalla {0} alla {1}"},
    {HelpVersions,
     u"I valori dipendono dalla versione del gioco, indicata da Version.txt nella cartella del "
     u"gioco;\n"
     u"in sua assenza la indicano le definizioni stesse. Dalla 1.1 in poi si trovano sotto Data, "
     u"prima\n"
     u"sotto Mods.\n"},
    {HelpOutput,
     u"Output: per ogni riga, ROW<TAB>CAPTION<TAB>STATUS, in UTF-8. STATUS è ciò che mostra la "
     u"finestra:\n"
     u"{0} per il valore normale, il testo modificato della riga, qualsiasi altro valore così "
     u"com'è\n"
     u"(tabulazioni, a capo, altri caratteri di controllo e barre rovesciate come sequenze di "
     u"escape C),\n"
     u"oppure il motivo per cui la riga non ha potuto essere letta o modificata. Un valore di "
     u"oltre {1}\n"
     u"byte (file danneggiato, non un'impostazione) viene mostrato con i primi {2} caratteri e "
     u"\u2026. I\n"
     u"byte non UTF-8 appaiono come U+FFFD. Ogni riga con errore dà anche un messaggio su "
     u"stderr:\n"
     u"{3}: RIGA: PERCORSO: cosa, e perché.\n"
     u"\n"
     u"--json restituisce un array di {{row, caption, state, value, status, layout, version, "
     u"writable}:\n"
     u"\"value\" è il valore letto, ogni volta che ne è stato letto uno (altrimenti null), senza "
     u"escape e\n"
     u"con lo stesso U+FFFD; \"layout\" la versione di cui sono stati usati i valori (null se "
     u"nessuna era\n"
     u"applicabile); \"version\" la prima parola di Version.txt (null se il file non è stato "
     u"letto);\n"
     u"\"writable\" vale false per una riga il cui file non può essere modificato. Un valore "
     u"troncato ha\n"
     u"anche \"cut\": true e \"byteLength\", la sua lunghezza in byte. Le chiavi e i campi row, "
     u"state,\n"
     u"value, layout, cut e byteLength sono gli stessi in tutte le lingue.\n"},
    {HelpStatesHeading, u"Stati (\"state\" in --json) e relativo codice di uscita:\n"},
    {StateNormal, u"il valore originale del gioco\n"},
    {StateModified, u"il valore di Quillet\n"},
    {StateOther, u"qualsiasi altro valore, mostrato così com'è\n"},
    {StateMissing, u"il file della riga (o la sua cartella) non esiste\n"},
    {StateUnopenable,
     u"impossibile aprire o leggere il file: accesso negato, errore di lettura,\n"
     u"                 oppure è aperto in un altro programma\n"},
    {StateBusy, u"un altro programma ha tenuto il blocco di scrittura per tutta l'attesa (5 s)\n"},
    {StateNotFound, u"il file non contiene alcun valore per la riga\n"},
    {StateUnwritable,
     u"impossibile scrivere il nuovo contenuto; il file mantiene quello precedente\n"},
    {StateLockTaken,
     u"il nome del blocco di scrittura è di un altro programma: non viene scritto nulla\n"},
    {StateBrokenLink,
     u"il file è un collegamento simbolico che non porta da nessuna parte o forma un\n"
     u"                 ciclo: nulla viene letto o scritto\n"},
    {StateHardLinked,
     u"il file ha altri collegamenti fisici, che manterrebbero il vecchio contenuto:\n"
     u"                 non modificato (status mostra comunque il suo valore)\n"},
    {StateUnknownVersion,
     u"manca Version.txt e il file delle piante non indica alcuna versione, mentre il\n"
     u"                 valore da scrivere dipende dalla versione: non viene scritto nulla "
     u"(status\n"
     u"                 mostra comunque il suo valore)\n"},
    {HelpExit,
     u"Codice di uscita: 0 tutte le righe completate; 1 una riga non riuscita (vedi il suo stato "
     u"sopra),\n"
     u"oppure nessuna cartella del gioco trovata, o più di una; 2 uso errato (non viene "
     u"modificato nulla).\n"},
    {VersionLicence, u"Licenza MIT; note di terze parti in THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Esegui '{0} --help' per visualizzare l'aiuto."},
    {NoCommand, u"nessun comando indicato ({0})"},
    {NotACommand, u"'{0}' non è un comando ({1})"},
    {NotACommandDidYouMean, u"'{0}' non è un comando; forse intendevi '{1}'?"},
    {UnknownOption, u"opzione sconosciuta '{0}'"},
    {OptionNeedsFolder, u"{0} richiede una cartella: {0} CARTELLA"},
    {OptionNeedsLanguage, u"{0} richiede una lingua: {1}"},
    {BadLanguage, u"'{0}' non è una lingua disponibile in Quillet: {1}"},
    {NotARow, u"'{0}' non è una riga: {1}, oppure da 1 a {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} o {1}"},
    {TagWithAlias, u"{0} (o {1})"},
    {NumberWords, u"zero uno due tre quattro cinque sei sette otto nove dieci"},
    {NeedsRows, u"{0} richiede almeno una riga"},
    {SetNeedsState, u"set richiede le righe e poi normal o modified: set RIGA... normal|modified"},
    {TakesNoRows, u"reset non accetta righe ('{0}'): riporta tutte le righe al valore normale"},
    {CannotEnter, u"impossibile accedere alla cartella '{0}': {1}"},
    {CannotWriteOutput, u"impossibile scrivere l'output: {0}"},
    {ForeignFormer,
     u"attenzione: {0} non è un file di Quillet; il gioco lo legge come definizioni aggiuntive"},
    {LockTaken,
     u"{row}: non è stato scritto nulla: il blocco di scrittura di {path} è occupato: il suo nome "
     u"appartiene a un oggetto che non è di Quillet (ma di un altro programma)"},
    {Waiting, u"in attesa che un altro programma finisca di usare {path}"},
    {NothingToReset, u"niente da ripristinare: tutte le righe hanno il valore normale"},
    {NothingChanged, u"nessuna modifica: le righe qui sopra non possono essere modificate"},
    {CannotRead, u"impossibile leggere: {cause}"},
    {CannotChange, u"impossibile modificare: {cause}"},
    {NotWritten, u"nulla è stato scritto, il file mantiene il contenuto precedente: {cause}"},
    {NotPutBack,
     u"contiene il nuovo contenuto: non è stato possibile rimettere quello precedente: {cause}"},
    {KeptOldContent, u"mantiene il contenuto precedente"},
    {NothingWritten, u"nessuna modifica: ogni file mantiene il contenuto precedente"},
    {HalfDone,
     u"la modifica è stata fatta solo a metà: le righe qui sopra dicono cosa contiene ogni file; "
     u"set con le stesse righe la completa"},
    {WhyInUseBySystem, u"in uso dal sistema (per esempio come punto di mount)"},
    {ReadOnly,
     u"sola lettura: status lo mostra, ma toggle, set e reset non possono modificarlo: {cause}"},
    {WhyNoFile, u"file inesistente"},
    {WhyNoFolder, u"cartella {0} inesistente"},
    {WhyNotAFolder, u"{0} è un file, non una cartella"},
    {WhyNotEnterable, u"accesso negato: impossibile accedere alla cartella {0}"},
    {WhyPermissionDenied, u"accesso negato"},
    {WhyReadOnlyFile, u"il file è di sola lettura"},
    {WhyReadOnlyFolder, u"la sua cartella è di sola lettura"},
    {WhyHeld, u"aperto in un altro programma"},
    {WhyLockBusy, u"un altro programma ha tenuto il suo blocco di scrittura per tutta l'attesa"},
    {WhyBrokenLink, u"è un collegamento simbolico che non porta da nessuna parte o forma un ciclo"},
    {WhyOtherNames, u"ha altri collegamenti fisici, che manterrebbero il vecchio contenuto"},
    {WhyOwnerOnly, u"la cartella consente solo al proprietario del file di sostituirlo"},
    {WhyLeftoverOwnerOnly,
     u"la cartella consente solo al proprietario di {0}, il file temporaneo di una modifica "
     u"interrotta, di rimuoverlo"},
    {WhyLockUnmakeable, u"impossibile creare il blocco di scrittura in {0}: {1}"},
    {WhyReadFailed, u"errore di lettura"},
    {OtherHardLinks, u"ha altri collegamenti fisici: modificarlo li spezzerebbe"},
    {EraPlantsHeld,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} è aperto in "
     u"un altro programma"},
    {EraPlantsHalfWritten,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} ha "
     u"continuato a cambiare per tutta l'attesa (scritto a metà)"},
    {WhyValueNotThere, u"il valore non è presente nel file"},
    {WhyWriteFailed, u"impossibile mettere al suo posto il nuovo contenuto"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"cartella del gioco utilizzata: '{0}'"},
    {NotGameFolder,
     u"'{0}' non è una cartella del gioco (non contiene Mods/Core/Defs né Data/Core/Defs): esegui "
     u"{1} nella cartella del gioco, oppure indicala con -C CARTELLA"},
    {SeveralGameFolders,
     u"trovate più cartelle del gioco, nessuna modifica; indicane una con -C CARTELLA:"},
    {GameFolderTooLong,
     u"'{0}' è una cartella del gioco, ma il suo percorso è troppo lungo perché il sistema ne apra "
     u"i file; nessuna modifica: sposta il gioco in una cartella con un percorso più breve"},
    {PassedOver, u"{0}: saltato: {1}"},
    {GameRunningChanged,
     u"il gioco è in esecuzione ({0}, processo {1}){2}: leggerà la modifica al prossimo avvio"},
    {GameRunningStatus,
     u"il gioco è in esecuzione ({0}, processo {1}){2}: usa i valori che ha letto all'avvio"},
    {GameRunningMore, u" (e {0} in più)"},
    {WhyUnresolvable, u"è un collegamento a un percorso che qui non può essere rappresentato"},
    {EraNoVersionFile, u"manca Version.txt"},
    {EraUnknownVersionWord, u"Version.txt non indica una versione conosciuta ({0})"},
    {EraPlantsMissing,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} manca"},
    {EraPlantsEmpty,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} è vuoto"},
    {EraPlantsUnreadable,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} non è "
     u"leggibile ({2})"},
    {EraPlantsNoPlants,
     u"impossibile determinare la versione del gioco: {0}, e il file delle piante {1} non "
     u"contiene definizioni di piante"},
    {StatusBusy, u"In uso"},
    {StatusUnwritable, u"Impossibile scrivere"},
    {StatusLockTaken, u"Blocco estraneo"},
    {StatusHardLinked, u"Collegamenti fisici"},
    {StatusUnknownVersion, u"Versione sconosciuta"},
}};

// Polish.

constexpr std::array<CliTextEntry, kCliTextIdCount> kPolish = {{
    {UsageFirst, u"użycie: "},
    {UsageNext, u"        "},
    {UsageOptions, u"[-C FOLDER] [--json] [--lang JĘZYK] "},
    {UsageStatus, u"status [WIERSZ...]"},
    {UsageToggle, u"toggle WIERSZ..."},
    {UsageSet, u"set WIERSZ... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet przełącza {0} wartości rozgrywki w plikach definicji gry, zmieniając tylko bajty\n"
     u"samej wartości. Uruchom go w folderze gry albo wskaż ten folder opcją -C.\n"},
    {HelpCommandsHeading, u"Polecenia:\n"},
    {HelpStatus,
     u"pokazuje, co pliki gry zawierają dla każdego wiersza lub dla podanych wierszy;\n"
     u"          niczego nie zmienia (pokazuje też plik, który można odczytać, ale nie zapisać)\n"},
    {HelpToggle,
     u"przełącza każdy WIERSZ w podanej kolejności: wartość domyślną na zmienioną,\n"
     u"          każdą inną na domyślną\n"},
    {HelpSet,
     u"ustawia każdy WIERSZ na normal lub modified, bez względu na obecną wartość; wiersz,\n"
     u"          który już jest w tym stanie, zostaje bez zmian, więc dwa uruchomienia to jak "
     u"jedno\n"},
    {HelpReset,
     u"przywraca wartość domyślną w każdym wierszu, który jej nie ma; wypisuje linię tylko\n"
     u"          dla wierszy, które zmienił lub których nie mógł zmienić\n"},
    {HelpCommandsNote,
     u"toggle i set najpierw sprawdzają każdy podany wiersz (czy jest jego plik, czy plik i jego "
     u"folder\n"
     u"można zapisać, czy znaleziono wartość), a jeśli któryś nie przejdzie sprawdzenia, nic nie "
     u"zmieniają.\n"},
    {HelpOptions,
     u"Opcje:\n"
     u"  -C FOLDER, --game-dir FOLDER  pracuje w folderze gry FOLDER (kilka opcji -C działa po "
     u"kolei)\n"
     u"  --json                        wypisuje tablicę JSON zamiast linii\n"
     u"  --lang JĘZYK                  język tekstów: {0}\n"
     u"  -h, --help                    pokazuje tę pomoc\n"
     u"  -V, --version                 pokazuje wersję\n"},
    {HelpRowsHeading,
     u"Wiersze, podane nazwą (wielkość liter dowolna) lub numerem wiersza w oknie, licząc od "
     u"góry:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (przycisk {3})\n"},
    {HelpValuesLine, u"     {0}: domyślnie {1}, po zmianie {2} (wyświetlane jako {3})\n"},
    {EveryVersion, u"wszystkie wersje"},
    {VersionsFrom, u"{0} i nowsze"},
    {VersionsRange, u"od {0} do {1}"},
    {HelpVersions,
     u"Wartości zależą od wersji gry, którą podaje plik Version.txt w folderze gry; bez niego\n"
     u"wersję rozpoznaje się po samych definicjach. Od wersji 1.1 leżą one w folderze Data,\n"
     u"wcześniej w Mods.\n"},
    {HelpOutput,
     u"Wynik: jedna linia na wiersz, ROW<TAB>CAPTION<TAB>STATUS, w UTF-8. STATUS to tekst "
     u"widoczny\n"
     u"w oknie: {0} dla wartości domyślnej, tekst wiersza dla wartości zmienionej, każda inna "
     u"wartość\n"
     u"bez zmian (tabulatory, nowe linie, inne znaki sterujące i ukośniki odwrotne jako "
     u"sekwencje\n"
     u"ucieczki C) albo powód, dla którego wiersza nie dało się odczytać lub zmienić. Wartość "
     u"mająca\n"
     u"więcej bajtów niż {1} (uszkodzenie, a nie ustawienie) jest pokazywana skrócona do {2} "
     u"znaków\n"
     u"i \u2026. Bajty, które nie są poprawnym UTF-8, są pokazywane jako U+FFFD. Dla każdego "
     u"nieudanego\n"
     u"wiersza na stderr trafia też jedna linia: {3}: WIERSZ: ŚCIEŻKA: co się stało i dlaczego.\n"
     u"\n"
     u"--json wypisuje tablicę {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" to odczytana wartość, o ile ją odczytano (w przeciwnym razie null), bez "
     u"sekwencji\n"
     u"ucieczki i z tym samym U+FFFD; \"layout\" to wersja, której wartości użyto (null, gdy "
     u"żadna\n"
     u"nie pasowała); \"version\" to pierwsze słowo z Version.txt (null, gdy go nie odczytano);\n"
     u"\"writable\" ma wartość false dla wiersza, którego pliku nie wolno zmienić. Skrócona "
     u"wartość\n"
     u"ma też \"cut\": true i \"byteLength\", czyli swoją długość w bajtach. Klucze oraz pola "
     u"row,\n"
     u"state, value, layout, cut i byteLength są takie same w każdym języku.\n"},
    {HelpStatesHeading, u"Stany (\"state\" w --json) i kody wyjścia, które dają:\n"},
    {StateNormal, u"oryginalna wartość gry\n"},
    {StateModified, u"wartość ustawiana przez Quillet\n"},
    {StateOther, u"dowolna inna wartość, pokazana bez zmian\n"},
    {StateMissing, u"brak pliku wiersza (lub jego folderu)\n"},
    {StateUnopenable,
     u"nie można otworzyć ani odczytać pliku: brak uprawnień, błąd odczytu albo\n"
     u"                 plik jest używany przez inny program\n"},
    {StateBusy, u"inny program trzymał blokadę zapisu pliku przez cały czas oczekiwania (5 s)\n"},
    {StateNotFound, u"plik nie zawiera wartości dla tego wiersza\n"},
    {StateUnwritable, u"nie udało się zapisać nowej zawartości; plik zachowuje dotychczasową\n"},
    {StateLockTaken, u"nazwa blokady zapisu należy do innego programu: nic nie zapisano\n"},
    {StateBrokenLink,
     u"plik jest łączem symbolicznym, które prowadzi donikąd lub w pętlę: nic nie jest\n"
     u"                 odczytywane ani zapisywane\n"},
    {StateHardLinked,
     u"plik ma inne łącza stałe, które zachowałyby starą zawartość: nie jest\n"
     u"                 zmieniany (status nadal pokazuje jego wartość)\n"},
    {StateUnknownVersion,
     u"brak Version.txt, plik roślin nie wskazuje wersji, a wartość do\n"
     u"                 zapisania zależy od wersji: nic nie zapisano (status nadal pokazuje\n"
     u"                 obecną wartość)\n"},
    {HelpExit,
     u"Kod wyjścia: 0 – wszystkie wiersze gotowe; 1 – błąd w którymś wierszu (jego stan powyżej)\n"
     u"albo nie znaleziono folderu gry lub znaleziono ich kilka; 2 – błędne użycie (nic nie "
     u"zmieniono).\n"},
    {VersionLicence,
     u"Licencja MIT; informacje o składnikach innych firm w pliku THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Wpisz '{0} --help', aby zobaczyć pomoc."},
    {NoCommand, u"nie podano polecenia ({0})"},
    {NotACommand, u"'{0}' nie jest poleceniem ({1})"},
    {NotACommandDidYouMean, u"'{0}' nie jest poleceniem; czy chodziło o '{1}'?"},
    {UnknownOption, u"nieznana opcja '{0}'"},
    {OptionNeedsFolder, u"{0} wymaga podania folderu: {0} FOLDER"},
    {OptionNeedsLanguage, u"{0} wymaga podania języka: {1}"},
    {BadLanguage, u"'{0}' nie jest jednym z języków programu Quillet: {1}"},
    {NotARow, u"'{0}' nie jest wierszem: {1} albo numer od 1 do {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} lub {1}"},
    {TagWithAlias, u"{0} (lub {1})"},
    {NumberWords, u"zero jedna dwie trzy cztery pięć sześć siedem osiem dziewięć dziesięć"},
    {NeedsRows, u"{0} wymaga co najmniej jednego wiersza"},
    {SetNeedsState,
     u"set wymaga wierszy, a po nich normal lub modified: set WIERSZ... normal|modified"},
    {TakesNoRows,
     u"reset nie przyjmuje wierszy ('{0}'): przywraca wszystkie wiersze do wartości domyślnych"},
    {CannotEnter, u"nie można wejść do folderu '{0}': {1}"},
    {CannotWriteOutput, u"nie można zapisać wyniku: {0}"},
    {ForeignFormer,
     u"ostrzeżenie: {0} nie jest plikiem programu Quillet; gra wczytuje go jako dodatkowe "
     u"definicje"},
    {LockTaken,
     u"{row}: nic nie zapisano: blokada zapisu dla {path} jest zajęta: jej nazwa należy do obiektu "
     u"spoza programu Quillet (innego programu)"},
    {Waiting, u"czekam, aż inny program przestanie używać {path}"},
    {NothingToReset, u"nie ma czego przywracać: wszystkie wiersze mają wartość domyślną"},
    {NothingChanged, u"nic nie zmieniono: powyższych wierszy nie można zmienić"},
    {CannotRead, u"nie można odczytać: {cause}"},
    {CannotChange, u"nie można zmienić: {cause}"},
    {NotWritten, u"nie zapisano, plik zachowuje dotychczasową zawartość: {cause}"},
    {NotPutBack, u"ma nową zawartość: nie udało się przywrócić dotychczasowej: {cause}"},
    {KeptOldContent, u"zachowuje dotychczasową zawartość"},
    {NothingWritten, u"nic nie zmieniono: każdy plik zachowuje dotychczasową zawartość"},
    {HalfDone,
     u"zmiana została wykonana tylko w części: wiersze powyżej mówią, co zawiera każdy plik; set z "
     u"tymi samymi wierszami ją dokończy"},
    {WhyInUseBySystem, u"używany przez system (na przykład jako punkt montowania)"},
    {ReadOnly,
     u"tylko do odczytu: status go pokazuje, ale toggle, set i reset nie mogą go zmienić: {cause}"},
    {WhyNoFile, u"nie ma takiego pliku"},
    {WhyNoFolder, u"nie ma folderu {0}"},
    {WhyNotAFolder, u"{0} jest plikiem, a nie folderem"},
    {WhyNotEnterable, u"odmowa dostępu: nie można wejść do folderu {0}"},
    {WhyPermissionDenied, u"odmowa dostępu"},
    {WhyReadOnlyFile, u"plik jest tylko do odczytu"},
    {WhyReadOnlyFolder, u"jego folder jest tylko do odczytu"},
    {WhyHeld, u"używany przez inny program"},
    {WhyLockBusy, u"inny program trzymał jego blokadę zapisu przez cały czas oczekiwania"},
    {WhyBrokenLink, u"to łącze symboliczne, które prowadzi donikąd lub w pętlę"},
    {WhyOtherNames, u"ma inne łącza stałe, które zachowałyby starą zawartość"},
    {WhyOwnerOnly, u"folder pozwala zastąpić plik tylko jego właścicielowi"},
    {WhyLeftoverOwnerOnly,
     u"folder pozwala usunąć {0}, plik tymczasowy przerwanej zmiany, tylko jego właścicielowi"},
    {WhyLockUnmakeable, u"nie można utworzyć blokady zapisu w {0}: {1}"},
    {WhyReadFailed, u"błąd odczytu"},
    {OtherHardLinks, u"ma inne łącza stałe: zmiana by je zerwała"},
    {EraPlantsHeld,
     u"nie można ustalić wersji gry: {0}, a plik roślin {1} jest używany przez inny program"},
    {EraPlantsHalfWritten,
     u"nie można ustalić wersji gry: {0}, a plik roślin {1} zmieniał się przez cały czas "
     u"oczekiwania (zapisany w połowie)"},
    {WhyValueNotThere, u"w pliku nie ma tej wartości"},
    {WhyWriteFailed, u"nie udało się podmienić zawartości pliku na nową"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"używany folder gry: '{0}'"},
    {NotGameFolder,
     u"'{0}' nie jest folderem gry (nie ma w nim Mods/Core/Defs ani Data/Core/Defs): uruchom {1} "
     u"w folderze gry albo wskaż go opcją -C FOLDER"},
    {SeveralGameFolders,
     u"znaleziono kilka folderów gry, nic nie zmieniono; wskaż jeden z nich opcją -C FOLDER:"},
    {GameFolderTooLong,
     u"'{0}' jest folderem gry, ale jego ścieżka jest zbyt długa, by system mógł otworzyć jego "
     u"pliki; nic nie zmieniono: przenieś grę do folderu o krótszej ścieżce"},
    {PassedOver, u"{0}: pominięto: {1}"},
    {GameRunningChanged,
     u"gra jest uruchomiona ({0}, proces {1}){2}: wczyta zmianę przy następnym uruchomieniu"},
    {GameRunningStatus,
     u"gra jest uruchomiona ({0}, proces {1}){2}: używa wartości wczytanych przy uruchomieniu"},
    {GameRunningMore, u" (i jeszcze {0})"},
    {WhyUnresolvable, u"to łącze do ścieżki, której nie można tu przedstawić"},
    {EraNoVersionFile, u"brak Version.txt"},
    {EraUnknownVersionWord, u"Version.txt nie podaje żadnej znanej wersji ({0})"},
    {EraPlantsMissing, u"nie można ustalić wersji gry: {0}, a brakuje pliku roślin {1}"},
    {EraPlantsEmpty, u"nie można ustalić wersji gry: {0}, a plik roślin {1} jest pusty"},
    {EraPlantsUnreadable,
     u"nie można ustalić wersji gry: {0}, a pliku roślin {1} nie można odczytać ({2})"},
    {EraPlantsNoPlants,
     u"nie można ustalić wersji gry: {0}, a plik roślin {1} nie zawiera definicji żadnej rośliny"},
    {StatusBusy, u"Zajęty"},
    {StatusUnwritable, u"Nie można zapisać"},
    {StatusLockTaken, u"Blokada zajęta"},
    {StatusHardLinked, u"Ma łącza stałe"},
    {StatusUnknownVersion, u"Nieznana wersja"},
}};

// Ukrainian: its own words, never Russian ones.

constexpr std::array<CliTextEntry, kCliTextIdCount> kUkrainian = {{
    {UsageFirst, u"використання: "},
    {UsageNext, u"              "},
    {UsageOptions, u"[-C ПАПКА] [--json] [--lang МОВА] "},
    {UsageStatus, u"status [РЯДОК...]"},
    {UsageToggle, u"toggle РЯДОК..."},
    {UsageSet, u"set РЯДОК... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet перемикає {0} ігрових значень у файлах визначень гри, змінюючи лише байти самого\n"
     u"значення. Запускайте його в папці гри або вкажіть цю папку через -C.\n"},
    {HelpCommandsHeading, u"Команди:\n"},
    {HelpStatus,
     u"показує, що містять файли гри для кожного рядка або для вказаних рядків;\n"
     u"          нічого не змінює (файл, який можна прочитати, але не записати, теж показано)\n"},
    {HelpToggle,
     u"перемикає кожен РЯДОК у вказаному порядку: звичайне значення на змінене,\n"
     u"          будь-яке інше на звичайне\n"},
    {HelpSet,
     u"встановлює для кожного РЯДКА normal або modified, хоч би що там було зараз; рядок,\n"
     u"          що вже має цей стан, лишається як є, тож два запуски дають те саме, що й один\n"},
    {HelpReset,
     u"повертає звичайне значення кожному рядку, де його немає; виводить повідомлення лише\n"
     u"          про рядки, які змінено або які не вдалося змінити\n"},
    {HelpCommandsNote,
     u"toggle і set спершу перевіряють кожен вказаний рядок (чи є його файл, чи можна записувати\n"
     u"у файл і його папку, чи знайдено значення) і нічого не змінюють, якщо хоч одна перевірка "
     u"не вдалася.\n"},
    {HelpOptions,
     u"Параметри:\n"
     u"  -C ПАПКА, --game-dir ПАПКА  працює в папці гри ПАПКА (кілька -C діють по черзі)\n"
     u"  --json                      виводить масив JSON замість рядків\n"
     u"  --lang МОВА                 мова текстів: {0}\n"
     u"  -h, --help                  показує цю довідку\n"
     u"  -V, --version               показує версію\n"},
    {HelpRowsHeading,
     u"Рядки — за назвою (регістр не має значення) або за номером рядка у вікні, рахуючи "
     u"зверху:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (кнопка {3})\n"},
    {HelpValuesLine, u"     {0}: звичайне {1}, змінене {2} (показується як {3})\n"},
    {EveryVersion, u"усі версії"},
    {VersionsFrom, u"{0} і новіші"},
    {VersionsRange, u"від {0} до {1}"},
    {HelpVersions,
     u"Значення залежать від версії гри, яку вказує Version.txt у папці гри; без нього версію\n"
     u"підказують самі визначення. Починаючи з 1.1, вони лежать у папці Data, раніше —\n"
     u"у Mods.\n"},
    {HelpOutput,
     u"Виведення: для кожного рядка один рядок ROW<TAB>CAPTION<TAB>STATUS у UTF-8. STATUS — те, "
     u"що\n"
     u"показує вікно: {0} для звичайного значення, текст рядка для зміненого, будь-яке інше "
     u"значення\n"
     u"як є (табуляції, розриви рядків, інші керувальні символи та зворотні скісні риски — у "
     u"вигляді\n"
     u"екранованих послідовностей C) або причина, чому рядок не вдалося прочитати чи змінити.\n"
     u"Значення, у якому більше байтів, ніж {1} (пошкодження, а не налаштування), показано "
     u"обрізаним\n"
     u"до {2} символів і \u2026. Байти, що не є коректним UTF-8, показано як U+FFFD. Для кожного\n"
     u"рядка з помилкою у stderr виводиться ще й один рядок: {3}: РЯДОК: ШЛЯХ: що сталося і "
     u"чому.\n"
     u"\n"
     u"--json дає масив {{row, caption, state, value, status, layout, version, writable}:\n"
     u"\"value\" — прочитане значення, якщо його прочитано (інакше null), без екранування і\n"
     u"з тим самим U+FFFD; \"layout\" — версія, чиї значення використано (null, якщо жодна не\n"
     u"підійшла); \"version\" — перше слово з Version.txt (null, якщо його не прочитано);\n"
     u"\"writable\" — false для рядка, файл якого не можна змінювати. Обрізане значення має "
     u"також\n"
     u"\"cut\": true і \"byteLength\" — його довжину в байтах. Ключі та поля row, state, value,\n"
     u"layout, cut і byteLength однакові в усіх мовах.\n"},
    {HelpStatesHeading, u"Стани (\"state\" у --json) і коди завершення, які вони дають:\n"},
    {StateNormal, u"оригінальне значення гри\n"},
    {StateModified, u"значення, яке встановлює Quillet\n"},
    {StateOther, u"будь-яке інше значення, показане як є\n"},
    {StateMissing, u"файлу рядка (або його папки) немає\n"},
    {StateUnopenable,
     u"файл не вдається відкрити чи прочитати: бракує прав, помилка читання\n"
     u"                 або його тримає інша програма\n"},
    {StateBusy, u"інша програма тримала блокування запису файлу весь час очікування (5 с)\n"},
    {StateNotFound, u"файл не містить значення для цього рядка\n"},
    {StateUnwritable, u"новий вміст не вдалося записати; файл зберігає старий вміст\n"},
    {StateLockTaken, u"ім’я блокування запису належить іншій програмі: нічого не записано\n"},
    {StateBrokenLink,
     u"файл — символьне посилання, що нікуди не веде або веде по колу: нічого не\n"
     u"                 читається і не записується\n"},
    {StateHardLinked,
     u"файл має інші жорсткі посилання, які зберегли б старий вміст: його не\n"
     u"                 змінено (status однаково показує його значення)\n"},
    {StateUnknownVersion,
     u"немає Version.txt, а файл рослин не вказує версію, тоді як значення для\n"
     u"                 запису залежить від версії: нічого не записано (status однаково\n"
     u"                 показує значення)\n"},
    {HelpExit,
     u"Код завершення: 0 — усі рядки оброблено; 1 — помилка в якомусь рядку (його стан вище) або "
     u"не\n"
     u"знайдено папки гри чи знайдено кілька; 2 — неправильне використання (нічого не змінено).\n"},
    {VersionLicence,
     u"Ліцензія MIT; відомості про сторонні компоненти — у THIRD-PARTY-NOTICES.txt"},
    {RunHelp, u"Запустіть '{0} --help', щоб побачити довідку."},
    {NoCommand, u"не вказано команду ({0})"},
    {NotACommand, u"'{0}' — не команда ({1})"},
    {NotACommandDidYouMean, u"'{0}' — не команда; можливо, ви мали на увазі '{1}'?"},
    {UnknownOption, u"невідомий параметр '{0}'"},
    {OptionNeedsFolder, u"після {0} треба вказати папку: {0} ПАПКА"},
    {OptionNeedsLanguage, u"після {0} треба вказати мову: {1}"},
    {BadLanguage, u"'{0}' не належить до мов Quillet: {1}"},
    {NotARow, u"'{0}' — не рядок: {1} або номер від 1 до {2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} або {1}"},
    {TagWithAlias, u"{0} (або {1})"},
    {NumberWords, u"нуль одне два три чотири п’ять шість сім вісім дев’ять десять"},
    {NeedsRows, u"для {0} треба вказати хоча б один рядок"},
    {SetNeedsState,
     u"для set треба вказати рядки, а потім normal або modified: set РЯДОК... normal|modified"},
    {TakesNoRows, u"reset не приймає рядків ('{0}'): він повертає всі рядки до звичайних значень"},
    {CannotEnter, u"не вдається перейти до папки '{0}': {1}"},
    {CannotWriteOutput, u"не вдається вивести дані: {0}"},
    {ForeignFormer,
     u"попередження: {0} не є файлом Quillet; гра читає його як додаткові визначення"},
    {LockTaken,
     u"{row}: нічого не записано: блокування запису {path} зайняте: його ім’я вже має об’єкт, "
     u"створений не Quillet (а іншою програмою)"},
    {Waiting, u"очікування, поки інша програма закінчить роботу з {path}"},
    {NothingToReset, u"немає чого повертати: усі рядки мають звичайне значення"},
    {NothingChanged, u"нічого не змінено: рядки вище не можна змінити"},
    {CannotRead, u"не вдається прочитати: {cause}"},
    {CannotChange, u"не вдається змінити: {cause}"},
    {NotWritten, u"не записано, файл зберігає старий вміст: {cause}"},
    {NotPutBack, u"містить новий вміст: повернути старий не вдалося: {cause}"},
    {KeptOldContent, u"зберігає старий вміст"},
    {NothingWritten, u"нічого не змінено: кожен файл зберігає старий вміст"},
    {HalfDone,
     u"зміну виконано лише частково: рядки вище кажуть, що містить кожен файл; set з тими самими "
     u"рядками завершить її"},
    {WhyInUseBySystem, u"використовується системою (наприклад, як точка монтування)"},
    {ReadOnly,
     u"лише для читання: status його показує, але toggle, set і reset не можуть його змінити: "
     u"{cause}"},
    {WhyNoFile, u"немає такого файлу"},
    {WhyNoFolder, u"немає папки {0}"},
    {WhyNotAFolder, u"{0} — файл, а не папка"},
    {WhyNotEnterable, u"відмовлено в доступі: не вдається перейти до папки {0}"},
    {WhyPermissionDenied, u"відмовлено в доступі"},
    {WhyReadOnlyFile, u"файл лише для читання"},
    {WhyReadOnlyFolder, u"його папка лише для читання"},
    {WhyHeld, u"зайнятий іншою програмою"},
    {WhyLockBusy, u"інша програма тримала його блокування запису весь час очікування"},
    {WhyBrokenLink, u"це символьне посилання, що нікуди не веде або веде по колу"},
    {WhyOtherNames, u"він має інші жорсткі посилання, які зберегли б старий вміст"},
    {WhyOwnerOnly, u"папка дозволяє замінити файл лише його власникові"},
    {WhyLeftoverOwnerOnly,
     u"папка дозволяє видалити {0}, тимчасовий файл перерваної зміни, лише його власникові"},
    {WhyLockUnmakeable, u"не вдається створити блокування запису в {0}: {1}"},
    {WhyReadFailed, u"помилка читання"},
    {OtherHardLinks, u"має інші жорсткі посилання: зміна розірвала б їх"},
    {EraPlantsHeld,
     u"не вдається визначити версію гри: {0}, а файл рослин {1} зайнятий іншою програмою"},
    {EraPlantsHalfWritten,
     u"не вдається визначити версію гри: {0}, а файл рослин {1} змінювався весь час очікування "
     u"(записаний наполовину)"},
    {WhyValueNotThere, u"у файлі немає цього значення"},
    {WhyWriteFailed, u"не вдалося замінити вміст файлу новим"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"використовується папка гри '{0}'"},
    {NotGameFolder,
     u"'{0}' — не папка гри (у ній немає ні Mods/Core/Defs, ні Data/Core/Defs): запустіть {1} у "
     u"папці гри або вкажіть її через -C ПАПКА"},
    {SeveralGameFolders,
     u"знайдено кілька папок гри, нічого не змінено; вкажіть одну з них через -C ПАПКА:"},
    {GameFolderTooLong,
     u"'{0}' — папка гри, але її шлях задовгий, і система не може відкрити її файли; нічого не "
     u"змінено: перенесіть гру до папки з коротшим шляхом"},
    {PassedOver, u"{0}: пропущено: {1}"},
    {GameRunningChanged,
     u"гру запущено ({0}, процес {1}){2}: вона прочитає зміну під час наступного запуску"},
    {GameRunningStatus,
     u"гру запущено ({0}, процес {1}){2}: вона використовує значення, прочитані під час запуску"},
    {GameRunningMore, u" (і ще {0})"},
    {WhyUnresolvable, u"це посилання на шлях, який тут неможливо відобразити"},
    {EraNoVersionFile, u"немає Version.txt"},
    {EraUnknownVersionWord, u"Version.txt не вказує жодної відомої версії ({0})"},
    {EraPlantsMissing, u"не вдається визначити версію гри: {0}, а файлу рослин {1} немає"},
    {EraPlantsEmpty, u"не вдається визначити версію гри: {0}, а файл рослин {1} порожній"},
    {EraPlantsUnreadable,
     u"не вдається визначити версію гри: {0}, а файл рослин {1} не вдається прочитати ({2})"},
    {EraPlantsNoPlants,
     u"не вдається визначити версію гри: {0}, а файл рослин {1} не містить визначення жодної "
     u"рослини"},
    {StatusBusy, u"Файл зайнятий"},
    {StatusUnwritable, u"Не вдається записати"},
    {StatusLockTaken, u"Блокування зайняте"},
    {StatusHardLinked, u"Є жорсткі посилання"},
    {StatusUnknownVersion, u"Невідома версія"},
}};

// Korean.

constexpr std::array<CliTextEntry, kCliTextIdCount> kKorean = {{
    {UsageFirst, u"사용법: "},
    {UsageNext, u"        "},
    {UsageOptions, u"[-C 폴더] [--json] [--lang 언어] "},
    {UsageStatus, u"status [항목...]"},
    {UsageToggle, u"toggle 항목..."},
    {UsageSet, u"set 항목... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet은 게임 정의 파일에 있는 게임플레이 값 {0}가지를 바꾸며, 값의 바이트만 변경합니다.\n"
     u"게임 폴더에서 실행하거나 -C로 게임 폴더를 지정하세요.\n"},
    {HelpCommandsHeading, u"명령:\n"},
    {HelpStatus,
     u"모든 항목 또는 지정한 항목에 대해 게임 파일에 들어 있는 값을 표시합니다.\n"
     u"          아무것도 변경하지 않습니다(읽을 수는 있지만 쓸 수 없는 파일도 표시합니다).\n"},
    {HelpToggle,
     u"지정한 순서대로 각 항목을 전환합니다. 기본값이면 변경값으로, 그 밖의 값이면\n"
     u"          기본값으로 바꿉니다.\n"},
    {HelpSet,
     u"현재 값과 관계없이 각 항목을 normal 또는 modified로 설정합니다. 이미 그 상태인\n"
     u"          항목은 그대로 두므로 두 번 실행해도 한 번 실행한 것과 같습니다.\n"},
    {HelpReset,
     u"기본값이 아닌 모든 항목을 기본값으로 되돌립니다. 변경했거나 변경하지 못한 항목에\n"
     u"          대해서만 한 줄씩 출력합니다.\n"},
    {HelpCommandsNote,
     u"toggle과 set은 먼저 지정한 모든 항목을 검사하고(파일이 있는지, 파일과 그 폴더에 쓸 수 있는"
     u"지,\n"
     u"값이 있는지), 하나라도 실패하면 아무것도 변경하지 않습니다.\n"},
    {HelpOptions,
     u"옵션:\n"
     u"  -C 폴더, --game-dir 폴더  지정한 게임 폴더에서 작업합니다(여러 번 지정하면 차례로 적용)\n"
     u"  --json                    줄 대신 JSON 배열을 출력합니다\n"
     u"  --lang 언어               텍스트 언어: {0}\n"
     u"  -h, --help                이 도움말을 표시합니다\n"
     u"  -V, --version             버전을 표시합니다\n"},
    {HelpRowsHeading,
     u"항목은 이름(대소문자 구분 없음)이나 대화 상자에서 위부터 센 번호로 지정합니다:\n"},
    {HelpRowLine, u"  {0}  {1}: {2}({3} 버튼)\n"},
    {HelpValuesLine, u"     {0}: 기본값 {1}, 변경값 {2}(표시: {3})\n"},
    {EveryVersion, u"모든 버전"},
    {VersionsFrom, u"{0} 이후"},
    {VersionsRange, u"{0}~{1}"},
    {HelpVersions,
     u"값은 게임 버전에 따라 다르며, 버전은 게임 폴더의 Version.txt에 적혀 있습니다.\n"
     u"이 파일이 없으면 정의 파일 자체로 판단합니다. 1.1부터는 정의 파일이 Data 아래에,\n"
     u"그 전에는 Mods 아래에 있습니다.\n"},
    {HelpOutput,
     u"출력: 항목마다 한 줄씩 ROW<TAB>CAPTION<TAB>STATUS 형식(UTF-8)입니다. STATUS는 대화 상자에\n"
     u"표시되는 내용입니다. 기본값이면 {0}, 변경값이면 항목의 변경 텍스트, 그 밖의 값은 있는 그대"
     u"로\n"
     u"(탭, 줄 바꿈, 기타 제어 문자, 백슬래시는 C 이스케이프로) 표시하고, 읽거나 변경할 수 없으면"
     u"\n"
     u"그 이유를 표시합니다. {1}바이트를 넘는 값(설정이 아니라 손상)은 처음 {2}자와 \u2026로 표시"
     u"합니다.\n"
     u"UTF-8이 아닌 바이트는 U+FFFD로 표시합니다. 실패한 항목마다 stderr에도 한 줄을 출력합니다:\n"
     u"{3}: 항목: 경로: 무엇이 왜 실패했는지.\n"
     u"\n"
     u"--json은 {{row, caption, state, value, status, layout, version, writable}의 배열을 출력합니"
     u"다.\n"
     u"\"value\"는 읽은 값(읽지 못했으면 null)이며, 이스케이프 없이 같은 U+FFFD를 씁니다. \""
     u"layout\"은\n"
     u"값을 가져온 버전(해당하는 버전이 없으면 null), \"version\"은 Version.txt의 첫 단어(읽지 않"
     u"았으면\n"
     u"null), \"writable\"은 파일을 변경할 수 없는 항목에서 false입니다. 잘린 값에는 \"cut\": "
     u"true와\n"
     u"바이트 단위 길이인 \"byteLength\"도 있습니다. 키 이름과 row, state, value, layout, cut,\n"
     u"byteLength 필드의 값은 모든 언어에서 같습니다.\n"},
    {HelpStatesHeading, u"상태(--json의 \"state\")와 각 상태의 종료 코드:\n"},
    {StateNormal, u"게임의 기본값\n"},
    {StateModified, u"Quillet의 변경값\n"},
    {StateOther, u"그 밖의 값(있는 그대로 표시)\n"},
    {StateMissing, u"항목의 파일(또는 그 폴더)이 없습니다\n"},
    {StateUnopenable,
     u"파일을 열거나 읽을 수 없습니다. 권한이 없거나, 읽기 오류가 났거나,\n"
     u"                 다른 프로그램이 사용 중입니다\n"},
    {StateBusy, u"다른 프로그램이 대기 시간(5초) 내내 파일의 쓰기 잠금을 유지했습니다\n"},
    {StateNotFound, u"파일에 이 항목의 값이 없습니다\n"},
    {StateUnwritable, u"새 내용을 쓸 수 없습니다. 파일은 이전 내용 그대로입니다\n"},
    {StateLockTaken,
     u"쓰기 잠금의 이름을 다른 프로그램이 사용하고 있습니다. 아무것도 쓰지 않았습니다\n"},
    {StateBrokenLink,
     u"파일이 대상이 없거나 순환하는 심볼릭 링크입니다.\n"
     u"                 아무것도 읽거나 쓰지 않습니다\n"},
    {StateHardLinked,
     u"파일에 다른 하드 링크가 있어 변경하면 그쪽에 이전 내용이 남으므로\n"
     u"                 변경하지 않습니다(status에는 값이 표시됩니다)\n"},
    {StateUnknownVersion,
     u"Version.txt가 없고 식물 파일로도 버전을 알 수 없는데, 써야 할 값이\n"
     u"                 버전마다 다릅니다. 아무것도 쓰지 않습니다(status에는 값이 표시됩니다)\n"},
    {HelpExit,
     u"종료 코드: 0 모든 항목 완료, 1 실패한 항목이 있음(위의 상태 참고) 또는 게임 폴더가 없거나\n"
     u"여러 개 있음, 2 잘못된 사용법(아무것도 변경하지 않음).\n"},
    {VersionLicence, u"MIT 라이선스. 타사 고지 사항은 THIRD-PARTY-NOTICES.txt를 참고하세요."},
    {RunHelp, u"도움말을 보려면 '{0} --help'를 실행하세요."},
    {NoCommand, u"명령을 지정하지 않았습니다({0})"},
    {NotACommand, u"'{0}'은(는) 명령이 아닙니다({1})"},
    {NotACommandDidYouMean, u"'{0}'은(는) 명령이 아닙니다. '{1}'을(를) 입력하려고 하셨나요?"},
    {UnknownOption, u"알 수 없는 옵션입니다: '{0}'"},
    {OptionNeedsFolder, u"{0} 다음에는 폴더를 지정해야 합니다: {0} 폴더"},
    {OptionNeedsLanguage, u"{0} 다음에는 언어를 지정해야 합니다: {1}"},
    {BadLanguage, u"'{0}'은(는) Quillet이 지원하는 언어가 아닙니다: {1}"},
    {NotARow, u"'{0}'은(는) 항목이 아닙니다: {1}, 또는 1~{2}"},
    {ListSeparator, u", "},
    {ListOr, u"{0} 또는 {1}"},
    {TagWithAlias, u"{0}(또는 {1})"},
    {NumberWords, u"0 1 2 3 4 5 6 7 8 9 10"},
    {NeedsRows, u"{0}에는 항목을 하나 이상 지정해야 합니다"},
    {SetNeedsState,
     u"set에는 항목을 지정한 다음 normal 또는 modified를 지정해야 합니다: set 항목... "
     u"normal|modified"},
    {TakesNoRows, u"reset에는 항목을 지정할 수 없습니다('{0}'). reset은 모든 항목을 되돌립니다"},
    {CannotEnter, u"'{0}' 폴더로 이동할 수 없습니다: {1}"},
    {CannotWriteOutput, u"출력을 쓸 수 없습니다: {0}"},
    {ForeignFormer,
     u"경고: {0}은(는) Quillet이 만든 파일이 아닙니다. 게임은 이 파일도 추가 정의로 읽습니다"},
    {LockTaken,
     u"{row}: 아무것도 쓰지 않았습니다. {path}의 쓰기 잠금을 얻을 수 없습니다. 그 이름은 Quillet이 "
     u"아닌"
     u" 다른 프로그램의 개체가 사용하고 있습니다"},
    {Waiting, u"다른 프로그램이 {path} 사용을 마칠 때까지 기다리는 중입니다"},
    {NothingToReset, u"되돌릴 항목이 없습니다. 모든 항목이 기본값입니다"},
    {NothingChanged, u"아무것도 변경하지 않았습니다. 위 항목들은 변경할 수 없습니다"},
    {CannotRead, u"읽을 수 없습니다: {cause}"},
    {CannotChange, u"변경할 수 없습니다: {cause}"},
    {NotWritten, u"쓰지 않았습니다. 파일은 이전 내용 그대로입니다: {cause}"},
    {NotPutBack, u"새 내용이 들어 있습니다. 이전 내용을 되돌리지 못했습니다: {cause}"},
    {KeptOldContent, u"이전 내용 그대로입니다"},
    {NothingWritten, u"아무것도 변경하지 않았습니다. 모든 파일이 이전 내용 그대로입니다"},
    {HalfDone,
     u"변경이 절반만 이루어졌습니다. 위 줄들이 각 파일의 현재 내용을 알려 줍니다. 같은 항목으로 "
     u"set을 실행하면 마무리됩니다"},
    {WhyInUseBySystem, u"시스템이 사용 중입니다(예: 마운트 지점)"},
    {ReadOnly,
     u"읽기 전용입니다. status로 표시할 수는 있지만 toggle, set, reset으로 변경할 수는 없습니다: "
     u"{cause}"},
    {WhyNoFile, u"파일이 없습니다"},
    {WhyNoFolder, u"{0} 폴더가 없습니다"},
    {WhyNotAFolder, u"{0}은(는) 폴더가 아니라 파일입니다"},
    {WhyNotEnterable, u"액세스가 거부되었습니다. {0} 폴더로 이동할 수 없습니다"},
    {WhyPermissionDenied, u"액세스가 거부되었습니다"},
    {WhyReadOnlyFile, u"파일이 읽기 전용입니다"},
    {WhyReadOnlyFolder, u"파일이 있는 폴더가 읽기 전용입니다"},
    {WhyHeld, u"다른 프로그램이 사용 중입니다"},
    {WhyLockBusy, u"다른 프로그램이 대기 시간 내내 쓰기 잠금을 유지했습니다"},
    {WhyBrokenLink, u"대상이 없거나 순환하는 심볼릭 링크입니다"},
    {WhyOtherNames, u"다른 하드 링크가 있어 변경하면 그쪽에 이전 내용이 남습니다"},
    {WhyOwnerOnly, u"이 폴더에서는 파일 소유자만 파일을 바꿀 수 있습니다"},
    {WhyLeftoverOwnerOnly,
     u"이 폴더에서는 중단된 변경의 임시 파일 {0}을(를) 그 소유자만 삭제할 수 있습니다"},
    {WhyLockUnmakeable, u"{0}에 쓰기 잠금을 만들 수 없습니다: {1}"},
    {WhyReadFailed, u"읽기 오류"},
    {OtherHardLinks, u"다른 하드 링크가 있습니다. 변경하면 링크가 끊어집니다"},
    {EraPlantsHeld,
     u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}을(를) 다른 프로그램이 사용 중입니다"},
    {EraPlantsHalfWritten,
     u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}이(가) 대기 시간 내내 계속 바뀌었습니다(쓰다 "
     u"만 상태)"},
    {WhyValueNotThere, u"파일에 값이 없습니다"},
    {WhyWriteFailed, u"새 내용으로 바꿀 수 없습니다"},
    {WithSystemText, u"{0}({1})"},
    {UsingGameFolder, u"게임 폴더 '{0}'을(를) 사용합니다"},
    {NotGameFolder,
     u"'{0}'은(는) 게임 폴더가 아닙니다(그 아래에 Mods/Core/Defs 또는 Data/Core/Defs가 없음). 게임"
     u" 폴더에서 {1}을(를) 실행하거나 -C 폴더로 지정하세요"},
    {SeveralGameFolders,
     u"게임 폴더가 여러 개 있어 아무것도 변경하지 않았습니다. -C 폴더로 하나를 지정하세요:"},
    {GameFolderTooLong,
     u"'{0}'은(는) 게임 폴더이지만 경로가 너무 길어 시스템이 그 안의 파일을 열 수 없으므로 "
     u"아무것도 변경하지 않았습니다. 경로가 더 짧은 폴더로 게임을 옮기세요"},
    {PassedOver, u"{0}: 건너뛰었습니다: {1}"},
    {GameRunningChanged,
     u"게임({0}, 프로세스 {1}{2})이 실행 중입니다. 변경 사항은 게임을 다음에 시작할 때 적용됩니다"},
    {GameRunningStatus,
     u"게임({0}, 프로세스 {1}{2})이 실행 중입니다. 게임은 시작할 때 읽은 값을 사용하고 있습니다"},
    {GameRunningMore, u" 외 {0}개"},
    {WhyUnresolvable, u"이 위치에서 나타낼 수 없는 경로를 가리키는 링크입니다"},
    {EraNoVersionFile, u"Version.txt가 없습니다"},
    {EraUnknownVersionWord, u"Version.txt에 적힌 버전({0})을 인식할 수 없습니다"},
    {EraPlantsMissing, u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}도 없습니다"},
    {EraPlantsEmpty, u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}이(가) 비어 있습니다"},
    {EraPlantsUnreadable,
     u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}을(를) 읽을 수 없습니다({2})"},
    {EraPlantsNoPlants, u"게임 버전을 알 수 없습니다: {0}. 식물 파일 {1}에 식물 정의가 없습니다"},
    {StatusBusy, u"사용 중"},
    {StatusUnwritable, u"쓸 수 없음"},
    {StatusLockTaken, u"잠금 이름 충돌"},
    {StatusHardLinked, u"하드 링크 있음"},
    {StatusUnknownVersion, u"알 수 없는 버전"},
}};

// Japanese: the game's things named as docs/languages.md records.

constexpr std::array<CliTextEntry, kCliTextIdCount> kJapanese = {{
    {UsageFirst, u"使用法: "},
    {UsageNext, u"        "},
    {UsageOptions, u"[-C フォルダー] [--json] [--lang 言語] "},
    {UsageStatus, u"status [項目...]"},
    {UsageToggle, u"toggle 項目..."},
    {UsageSet, u"set 項目... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet は、ゲームの定義ファイルにある {0} つの値を、値のバイトだけを書き換えて切り替えます"
     u"。\n"
     u"ゲーム フォルダーで実行するか、-C でそのフォルダーを指定してください。\n"},
    {HelpCommandsHeading, u"コマンド：\n"},
    {HelpStatus,
     u"すべての項目、または指定した項目について、ゲームのファイルにある値を表示します。\n"
     u"          何も変更しません（読み取れても書き込めないファイルも表示します）。\n"},
    {HelpToggle,
     u"指定した順に各項目を切り替えます。通常の値なら変更後の値に、それ以外の値なら\n"
     u"          通常の値にします。\n"},
    {HelpSet,
     u"現在の値にかかわらず、各項目を normal（通常の値）か modified（変更後の値）にします。\n"
     u"          すでにその状態の項目はそのままなので、2 回実行しても 1 回と同じです。\n"},
    {HelpReset,
     u"通常の値でない項目をすべて通常の値に戻します。変更した項目と変更できなかった\n"
     u"          項目についてだけ 1 行ずつ出力します。\n"},
    {HelpCommandsNote,
     u"toggle と set は、指定した項目をまずすべてチェックし（ファイルがあるか、ファイルとその\n"
     u"フォルダーに書き込めるか、値が見つかるか）、1 つでも失敗すると何も変更しません。\n"},
    {HelpOptions,
     u"オプション：\n"
     u"  -C フォルダー, --game-dir フォルダー  ゲーム フォルダーを指定します（複数の -C は順に適用"
     u"）\n"
     u"  --json                                行の代わりに JSON 配列を出力します\n"
     u"  --lang 言語                           テキストの言語：{0}\n"
     u"  -h, --help                            このヘルプを表示します\n"
     u"  -V, --version                         バージョンを表示します\n"},
    {HelpRowsHeading,
     u"項目は、名前（大文字と小文字は区別しません）またはダイアログで上から数えた番号で指定します"
     u"：\n"},
    {HelpRowLine, u"  {0}  {1}：{2}（ボタン「{3}」）\n"},
    {HelpValuesLine, u"     {0}：通常 {1}、変更後 {2}（表示は「{3}」）\n"},
    {EveryVersion, u"すべてのバージョン"},
    {VersionsFrom, u"{0} 以降"},
    {VersionsRange, u"{0}～{1}"},
    {HelpVersions,
     u"値はゲームのバージョンによって異なります。バージョンはゲーム フォルダーの Version.txt に\n"
     u"記されており、このファイルがなければ定義ファイル自体から判断します。1.1 以降の\n"
     u"定義ファイルは Data の下、それより前は Mods の下にあります。\n"},
    {HelpOutput,
     u"出力：項目ごとに 1 行、ROW<TAB>CAPTION<TAB>STATUS の形式で、UTF-8 で出力します。\n"
     u"STATUS はダイアログの表示と同じで、通常の値なら「{0}」、変更後の値なら項目の変更後のテキス"
     u"ト、\n"
     u"それ以外の値はそのまま（タブ、改行、その他の制御文字、バックスラッシュは C エスケープで）表"
     u"示し、\n"
     u"読み取りや変更ができなかったときは理由を表示します。{1} バイトを超える値（設定ではなく破損"
     u"）は、\n"
     u"最初の {2} 文字と \u2026 で表示します。UTF-8 でないバイトは U+FFFD として表示します。\n"
     u"失敗した項目ごとに、stderr にも 1 行出力します：{3}: 項目: パス: 何が起きたか、その理由。\n"
     u"\n"
     u"--json は {{row, caption, state, value, status, layout, version, writable} の配列を出力しま"
     u"す。\n"
     u"\"value\" は読み取った値（読み取れなかった場合は null）で、エスケープせず、同じく U+FFFD を"
     u"\n"
     u"使います。\"layout\" は使用した値のバージョン（該当するものがない場合は null）、\"version\""
     u" は\n"
     u"Version.txt の最初の語（読み取らなかった場合は null）、\"writable\" はファイルを変更できな"
     u"い\n"
     u"項目で false です。切り詰めた値には、\"cut\": true と、バイト単位の長さを示す \""
     u"byteLength\" も\n"
     u"付きます。キー名と、row、state、value、layout、cut、byteLength の各フィールドの値は、\n"
     u"どの言語でも同じです。\n"},
    {HelpStatesHeading, u"状態（--json の \"state\"）と、それぞれの終了ステータス：\n"},
    {StateNormal, u"ゲーム本来の値\n"},
    {StateModified, u"Quillet の値\n"},
    {StateOther, u"それ以外の値（そのまま表示）\n"},
    {StateMissing, u"項目のファイル（またはそのフォルダー）がありません\n"},
    {StateUnopenable,
     u"ファイルを開けないか読み取れません。アクセス許可がないか、\n"
     u"                 読み取りエラーか、ほかのプログラムが使用中です\n"},
    {StateBusy,
     u"ほかのプログラムが待機時間（5 秒）のあいだずっと書き込みロックを保持していました\n"},
    {StateNotFound, u"ファイルにこの項目の値がありません\n"},
    {StateUnwritable, u"新しい内容を書き込めませんでした。ファイルの内容は元のままです\n"},
    {StateLockTaken, u"書き込みロックの名前がほかのプログラムのものです。何も書き込んでいません\n"},
    {StateBrokenLink,
     u"ファイルが、リンク先が存在しないかループしているシンボリック リンクです。\n"
     u"                 読み取りも書き込みもしません\n"},
    {StateHardLinked,
     u"ファイルにほかのハード リンクがあり、そちらに元の内容が残ってしまいます。\n"
     u"                 変更しません（status では値を表示します）\n"},
    {StateUnknownVersion,
     u"Version.txt がなく、植物ファイルからもバージョンがわからないうえ、書き込む値が\n"
     u"                 バージョンによって異なります。何も書き込みません\n"
     u"                 （status では値を表示します）\n"},
    {HelpExit,
     u"終了ステータス：0 すべての項目が完了。1 失敗した項目がある（上記の状態）か、ゲーム フォルダ"
     u"ーが\n"
     u"見つからないか複数見つかった。2 使い方の誤り（何も変更しません）。\n"},
    {VersionLicence,
     u"MIT ライセンス。サードパーティの通知は THIRD-PARTY-NOTICES.txt を参照してください。"},
    {RunHelp, u"詳しくは '{0} --help' を実行してください。"},
    {NoCommand, u"コマンドが指定されていません（{0}）"},
    {NotACommand, u"'{0}' はコマンドではありません（{1}）"},
    {NotACommandDidYouMean, u"'{0}' はコマンドではありません。'{1}' のことですか？"},
    {UnknownOption, u"不明なオプションです：'{0}'"},
    {OptionNeedsFolder, u"{0} にはフォルダーの指定が必要です：{0} フォルダー"},
    {OptionNeedsLanguage, u"{0} には言語の指定が必要です：{1}"},
    {BadLanguage, u"'{0}' は Quillet が対応している言語ではありません：{1}"},
    {NotARow, u"'{0}' は項目ではありません：{1}、または 1～{2}"},
    {ListSeparator, u"、"},
    {ListOr, u"{0} または {1}"},
    {TagWithAlias, u"{0}（または {1}）"},
    {NumberWords, u"0 1 2 3 4 5 6 7 8 9 10"},
    {NeedsRows, u"{0} には項目を 1 つ以上指定する必要があります"},
    {SetNeedsState,
     u"set には項目と、その後に normal または modified を指定する必要があります：set 項目... "
     u"normal|modified"},
    {TakesNoRows, u"reset には項目を指定できません（'{0}'）。reset はすべての項目を元に戻します"},
    {CannotEnter, u"フォルダー '{0}' に移動できません：{1}"},
    {CannotWriteOutput, u"出力を書き込めません：{0}"},
    {ForeignFormer,
     u"警告：{0} は Quillet のファイルではありません。ゲームはこのファイルも追加の定義として読み込"
     u"みます"},
    {LockTaken,
     u"{row}: 何も書き込んでいません。{path} の書き込みロックを取得できません。その名前は、Quillet "
     u"のも"
     u"のではないオブジェクト（ほかのプログラムのもの）が使用しています"},
    {Waiting, u"ほかのプログラムが {path} の使用を終えるのを待っています"},
    {NothingToReset, u"元に戻すものはありません。すべての項目が通常の値です"},
    {NothingChanged, u"何も変更していません。上記の項目は変更できません"},
    {CannotRead, u"読み取れません: {cause}"},
    {CannotChange, u"変更できません: {cause}"},
    {NotWritten, u"書き込んでいません。ファイルの内容は元のままです: {cause}"},
    {NotPutBack, u"新しい内容になっています。元の内容に戻せませんでした: {cause}"},
    {KeptOldContent, u"元の内容のままです"},
    {NothingWritten, u"何も変更していません。どのファイルも元の内容のままです"},
    {HalfDone,
     u"変更は途中までしか行われていません。各ファイルの内容は上の行のとおりです。同じ項目で set "
     u"を実行すると完了します"},
    {WhyInUseBySystem, u"システムが使用中です（マウントポイントなど）"},
    {ReadOnly,
     u"読み取り専用です。status では表示できますが、toggle、set、reset では変更できません: "
     u"{cause}"},
    {WhyNoFile, u"ファイルがありません"},
    {WhyNoFolder, u"フォルダー {0} がありません"},
    {WhyNotAFolder, u"{0} はフォルダーではなくファイルです"},
    {WhyNotEnterable, u"アクセスが拒否されました。フォルダー {0} に移動できません"},
    {WhyPermissionDenied, u"アクセスが拒否されました"},
    {WhyReadOnlyFile, u"ファイルが読み取り専用です"},
    {WhyReadOnlyFolder, u"ファイルのあるフォルダーが読み取り専用です"},
    {WhyHeld, u"ほかのプログラムが使用中です"},
    {WhyLockBusy, u"ほかのプログラムが待機時間のあいだずっと書き込みロックを保持していました"},
    {WhyBrokenLink, u"リンク先が存在しないか、ループしているシンボリック リンクです"},
    {WhyOtherNames, u"ほかのハード リンクがあり、そちらに元の内容が残ってしまいます"},
    {WhyOwnerOnly, u"このフォルダーでは、ファイルを置き換えられるのはその所有者だけです"},
    {WhyLeftoverOwnerOnly,
     u"このフォルダーでは、中断された変更の一時ファイル {0} を削除できるのはその所有者だけです"},
    {WhyLockUnmakeable, u"{0} に書き込みロックを作成できません：{1}"},
    {WhyReadFailed, u"読み取りエラー"},
    {OtherHardLinks, u"ほかのハード リンクがあります。変更するとリンクが切れてしまいます"},
    {EraPlantsHeld,
     u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} はほかのプログラムが使用中です"},
    {EraPlantsHalfWritten,
     u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} "
     u"は待機時間のあいだずっと変化し続けていました（書き込み途中）"},
    {WhyValueNotThere, u"ファイルに値がありません"},
    {WhyWriteFailed, u"新しい内容に置き換えられませんでした"},
    {WithSystemText, u"{0}（{1}）"},
    {UsingGameFolder, u"ゲーム フォルダー '{0}' を使用します"},
    {NotGameFolder,
     u"'{0}' はゲーム フォルダーではありません（その下に Mods/Core/Defs も Data/Core/Defs もありま"
     u"せん）。ゲーム フォルダーで {1} を実行するか、-C フォルダー で指定してください"},
    {SeveralGameFolders,
     u"ゲーム フォルダーが複数見つかったため、何も変更していません。-C フォルダー で 1 つを指定し"
     u"てください："},
    {GameFolderTooLong,
     u"'{0}' はゲーム "
     u"フォルダーですが、パスが長すぎてシステムがその中のファイルを開けないため、何も変更していませ"
     u"ん。パスの短いフォルダーにゲームを移動してください"},
    {PassedOver, u"{0}: スキップしました: {1}"},
    {GameRunningChanged,
     u"ゲームが実行中です（{0}、プロセス {1}）{2}。変更は次にゲームを起動したときに反映されます"},
    {GameRunningStatus,
     u"ゲームが実行中です（{0}、プロセス {1}）{2}。ゲームは起動時に読み込んだ値を使用しています"},
    {GameRunningMore, u"ほか {0} 件"},
    {WhyUnresolvable, u"この場所では表せないパスへのリンクです"},
    {EraNoVersionFile, u"Version.txt がありません"},
    {EraUnknownVersionWord, u"Version.txt に記されたバージョン（{0}）は Quillet が認識できません"},
    {EraPlantsMissing, u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} がありません"},
    {EraPlantsEmpty, u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} は空です"},
    {EraPlantsUnreadable,
     u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} を読み取れません（{2}）"},
    {EraPlantsNoPlants,
     u"ゲームのバージョンを判別できません：{0}。植物ファイル {1} に植物の定義がありません"},
    {StatusBusy, u"使用中"},
    {StatusUnwritable, u"書き込めません"},
    {StatusLockTaken, u"ロック名の競合"},
    {StatusHardLinked, u"ハード リンクあり"},
    {StatusUnknownVersion, u"バージョン不明"},
}};

// Turkish: the game's things named as docs/languages.md records.

constexpr std::array<CliTextEntry, kCliTextIdCount> kTurkish = {{
    {UsageFirst, u"kullanım: "},
    {UsageNext, u"          "},
    {UsageOptions, u"[-C KLASÖR] [--json] [--lang DİL] "},
    {UsageStatus, u"status [SATIR...]"},
    {UsageToggle, u"toggle SATIR..."},
    {UsageSet, u"set SATIR... normal|modified"},
    {UsageReset, u"reset"},
    {UsageHelp, u"help | --help | --version"},
    {HelpIntro,
     u"Quillet, oyunun tanım dosyalarındaki {0} oynanış değerini değiştirir ve yalnızca değerin\n"
     u"baytlarına dokunur. Programı oyun klasöründe çalıştırın ya da bu klasörü -C ile "
     u"belirtin.\n"},
    {HelpCommandsHeading, u"Komutlar:\n"},
    {HelpStatus,
     u"her satır (ya da adı verilen satırlar) için oyun dosyalarındaki değeri gösterir;\n"
     u"          hiçbir şeyi değiştirmez (okunabilen ama yazılamayan dosyalar da gösterilir)\n"},
    {HelpToggle,
     u"her SATIR'ı verilen sırayla değiştirir: normal değerin yerine değiştirilmiş değeri,\n"
     u"          başka herhangi bir değerin yerine normal değeri koyar\n"},
    {HelpSet,
     u"her SATIR'ı, şu anki değeri ne olursa olsun normal ya da modified yapar; zaten öyle\n"
     u"          olan satır olduğu gibi kalır, yani iki kez çalıştırmak bir kez çalıştırmakla "
     u"aynıdır\n"},
    {HelpReset,
     u"normal olmayan her satırı normale döndürür; yalnızca değiştirdiği ya da\n"
     u"          değiştiremediği satırlar için ileti yazar\n"},
    {HelpCommandsNote,
     u"toggle ve set önce adı verilen her satırı denetler (dosyası yerinde mi, dosya ve klasörü\n"
     u"yazılabilir mi, değeri bulunuyor mu) ve denetimlerden biri başarısız olursa hiçbir şeyi "
     u"değiştirmez.\n"},
    {HelpOptions,
     u"Seçenekler:\n"
     u"  -C KLASÖR, --game-dir KLASÖR  oyun klasörü olarak KLASÖR'ü kullanır (birkaç -C sırayla "
     u"uygulanır)\n"
     u"  --json                        satırlar yerine bir JSON dizisi yazar\n"
     u"  --lang DİL                    metinlerin dili: {0}\n"
     u"  -h, --help                    bu yardımı gösterir\n"
     u"  -V, --version                 sürümü gösterir\n"},
    {HelpRowsHeading,
     u"Satırlar, adıyla (büyük/küçük harf fark etmez) ya da pencerede yukarıdan sayılan "
     u"sırasıyla:\n"},
    {HelpRowLine, u"  {0}  {1}: {2} (“{3}” düğmesi)\n"},
    {HelpValuesLine, u"     {0}: normal {1}, değiştirilmiş {2} (“{3}” olarak gösterilir)\n"},
    {EveryVersion, u"tüm sürümler"},
    {VersionsFrom, u"{0} ve sonrası"},
    {VersionsRange, u"{0} ile {1} arası"},
    {HelpVersions,
     u"Değerler oyunun sürümüne bağlıdır; sürümü oyun klasöründeki Version.txt belirtir, o yoksa\n"
     u"sürüm tanımların kendisinden anlaşılır. Tanımlar 1.1'den itibaren Data, daha önceki "
     u"sürümlerde\n"
     u"Mods klasörünün altındadır.\n"},
    {HelpOutput,
     u"Çıktı: her satır için bir metin satırı, ROW<TAB>CAPTION<TAB>STATUS, UTF-8 kodlamasıyla. "
     u"STATUS,\n"
     u"pencerede gösterilen metindir: normal değer için {0}, değiştirilmiş değer için satırın "
     u"kısa metni,\n"
     u"başka bir değer olduğu gibi (sekme, satır sonu, diğer denetim karakterleri ve ters eğik "
     u"çizgi\n"
     u"C kaçış dizisi olarak) ya da satırın neden okunamadığı veya değiştirilemediği. {1} bayttan "
     u"uzun\n"
     u"bir değer (ayar değil, bozulma) ilk {2} karakteri ve \u2026 ile gösterilir. UTF-8 olmayan "
     u"baytlar\n"
     u"U+FFFD olarak görünür. Başarısız olan her satır için stderr'e ayrıca bir satır yazılır:\n"
     u"{3}: SATIR: YOL: ne oldu ve neden.\n"
     u"\n"
     u"--json bir {{row, caption, state, value, status, layout, version, writable} dizisi verir:\n"
     u"\"value\" okunan değerdir (değer okunmadıysa null); kaçış dizisi içermez, U+FFFD burada "
     u"da\n"
     u"kullanılır; \"layout\" değerleri kullanılan sürümdür (hiçbiri uymadıysa null); \"version\""
     u"\n"
     u"Version.txt dosyasının ilk sözcüğüdür (okunmadıysa null); \"writable\" dosyası "
     u"değiştirilemeyen\n"
     u"bir satır için false olur. Kısaltılmış bir değerde ayrıca \"cut\": true ve bayt cinsinden\n"
     u"uzunluğunu veren \"byteLength\" bulunur. Anahtarlar ile row, state, value, layout, cut ve\n"
     u"byteLength alanları her dilde aynıdır.\n"},
    {HelpStatesHeading, u"Durumlar (--json içindeki \"state\") ve verdikleri çıkış kodu:\n"},
    {StateNormal, u"oyunun kendi değeri\n"},
    {StateModified, u"Quillet'in değeri\n"},
    {StateOther, u"başka herhangi bir değer, olduğu gibi gösterilir\n"},
    {StateMissing, u"satırın dosyası (ya da klasörü) yok\n"},
    {StateUnopenable,
     u"dosya açılamıyor ya da okunamıyor: erişim izni yok, okuma hatası var ya\n"
     u"                 da başka bir program dosyayı kullanıyor\n"},
    {StateBusy,
     u"başka bir program, bekleme süresi (5 sn) boyunca dosyanın yazma kilidini bırakmadı\n"},
    {StateNotFound, u"dosyada bu satır için değer yok\n"},
    {StateUnwritable, u"yeni içerik yazılamadı; dosya eski içeriğini koruyor\n"},
    {StateLockTaken, u"yazma kilidinin adı başka bir programa ait: hiçbir şey yazılmadı\n"},
    {StateBrokenLink,
     u"dosya, hedefi olmayan ya da döngüye giren bir sembolik bağlantı: hiçbir şey\n"
     u"                 okunmaz ya da yazılmaz\n"},
    {StateHardLinked,
     u"dosyanın, eski içeriği koruyacak başka sabit bağlantıları var: değiştirilmez\n"
     u"                 (status yine de değerini gösterir)\n"},
    {StateUnknownVersion,
     u"Version.txt yok ve bitki dosyası bir sürüm belirtmiyor, yazılacak değer ise\n"
     u"                 sürüme göre değişiyor: hiçbir şey yazılmaz (status yine de\n"
     u"                 değerini gösterir)\n"},
    {HelpExit,
     u"Çıkış kodu: 0 ise tüm satırlar tamamlandı; 1 ise bir satır başarısız oldu (durumu "
     u"yukarıda) ya da\n"
     u"hiç oyun klasörü bulunamadı veya birden çok bulundu; 2 ise kullanım hatalı (hiçbir şey "
     u"değişmez).\n"},
    {VersionLicence, u"MIT Lisansı; üçüncü taraf bildirimleri THIRD-PARTY-NOTICES.txt dosyasında"},
    {RunHelp, u"'{0} --help' komutunu çalıştırın."},
    {NoCommand, u"komut verilmedi ({0})"},
    {NotACommand, u"'{0}' bir komut değil ({1})"},
    {NotACommandDidYouMean, u"'{0}' bir komut değil; '{1}' mi demek istediniz?"},
    {UnknownOption, u"bilinmeyen seçenek: '{0}'"},
    {OptionNeedsFolder, u"{0} için bir klasör gerekir: {0} KLASÖR"},
    {OptionNeedsLanguage, u"{0} için bir dil gerekir: {1}"},
    {BadLanguage, u"'{0}' Quillet'in dillerinden biri değil: {1}"},
    {NotARow, u"'{0}' bir satır değil: {1} ya da 1 ile {2} arası bir sayı"},
    {ListSeparator, u", "},
    {ListOr, u"{0} veya {1}"},
    {TagWithAlias, u"{0} (veya {1})"},
    {NumberWords, u"sıfır bir iki üç dört beş altı yedi sekiz dokuz on"},
    {NeedsRows, u"{0} için en az bir satır gerekir"},
    {SetNeedsState,
     u"set önce satırları, sonra normal ya da modified ister: set SATIR... normal|modified"},
    {TakesNoRows, u"reset satır almaz ('{0}'): tüm satırları normale döndürür"},
    {CannotEnter, u"'{0}' klasörüne girilemiyor: {1}"},
    {CannotWriteOutput, u"çıktı yazılamıyor: {0}"},
    {ForeignFormer, u"uyarı: {0} Quillet'in dosyası değil; oyun onu ek tanımlar olarak okur"},
    {LockTaken,
     u"{row}: hiçbir şey yazılmadı: {path} için yazma kilidi alınmış: kilidin adını Quillet'in "
     u"değil, "
     u"başka bir programın bir nesnesi kullanıyor"},
    {Waiting, u"başka bir programın {path} ile işini bitirmesi bekleniyor"},
    {NothingToReset, u"sıfırlanacak bir şey yok: tüm satırlar normal"},
    {NothingChanged, u"hiçbir şey değiştirilmedi: yukarıdaki satırlar değiştirilemiyor"},
    {CannotRead, u"okunamıyor: {cause}"},
    {CannotChange, u"değiştirilemiyor: {cause}"},
    {NotWritten, u"yazılmadı, dosya eski içeriğini koruyor: {cause}"},
    {NotPutBack, u"yeni içeriği taşıyor: eski içerik geri konamadı: {cause}"},
    {KeptOldContent, u"eski içeriğini koruyor"},
    {NothingWritten, u"hiçbir şey değiştirilmedi: her dosya eski içeriğini koruyor"},
    {HalfDone,
     u"değişiklik yarım kaldı: yukarıdaki satırlar her dosyanın neyi taşıdığını söylüyor; aynı "
     u"satırlarla set onu tamamlar"},
    {WhyInUseBySystem, u"sistem tarafından kullanılıyor (örneğin bir bağlama noktası olarak)"},
    {ReadOnly,
     u"salt okunur: status değeri gösterir ama toggle, set ve reset onu değiştiremez: {cause}"},
    {WhyNoFile, u"böyle bir dosya yok"},
    {WhyNoFolder, u"{0} klasörü yok"},
    {WhyNotAFolder, u"{0} bir klasör değil, dosya"},
    {WhyNotEnterable, u"erişim engellendi: {0} klasörüne girilemiyor"},
    {WhyPermissionDenied, u"erişim engellendi"},
    {WhyReadOnlyFile, u"dosya salt okunur"},
    {WhyReadOnlyFolder, u"klasörü salt okunur"},
    {WhyHeld, u"başka bir program kullanıyor"},
    {WhyLockBusy, u"başka bir program, bekleme süresi boyunca yazma kilidini bırakmadı"},
    {WhyBrokenLink, u"hedefi olmayan ya da döngüye giren bir sembolik bağlantı"},
    {WhyOtherNames, u"eski içeriği koruyacak başka sabit bağlantıları var"},
    {WhyOwnerOnly, u"klasör, dosyayı yalnızca sahibinin değiştirmesine izin veriyor"},
    {WhyLeftoverOwnerOnly,
     u"klasör, yarıda kalmış bir değişikliğin geçici dosyası olan {0} dosyasını yalnızca sahibinin "
     u"silmesine izin veriyor"},
    {WhyLockUnmakeable, u"{0} içinde yazma kilidi oluşturulamıyor: {1}"},
    {WhyReadFailed, u"okuma hatası"},
    {OtherHardLinks, u"başka sabit bağlantıları var: değiştirmek onları koparır"},
    {EraPlantsHeld,
     u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyasını başka bir program kullanıyor: {1}"},
    {EraPlantsHalfWritten,
     u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyası bekleme süresi boyunca değişip durdu "
     u"(yarım yazılmış): {1}"},
    {WhyValueNotThere, u"değer dosyada yok"},
    {WhyWriteFailed, u"yeni içerik yerine konamadı"},
    {WithSystemText, u"{0} ({1})"},
    {UsingGameFolder, u"oyun klasörü olarak '{0}' kullanılıyor"},
    {NotGameFolder,
     u"'{0}' bir oyun klasörü değil (altında Mods/Core/Defs veya Data/Core/Defs yok): {1} "
     u"komutunu oyun klasöründe çalıştırın ya da klasörü -C KLASÖR ile belirtin"},
    {SeveralGameFolders,
     u"birden çok oyun klasörü bulundu, hiçbir şey değiştirilmedi; birini -C KLASÖR ile belirtin:"},
    {GameFolderTooLong,
     u"'{0}' bir oyun klasörü, ancak yolu sistemin dosyalarını açamayacağı kadar uzun; hiçbir şey "
     u"değiştirilmedi: oyunu daha kısa yollu bir klasöre taşıyın"},
    {PassedOver, u"{0}: atlandı: {1}"},
    {GameRunningChanged,
     u"oyun çalışıyor ({0}, işlem {1}){2}: değişikliği bir sonraki açılışında okur"},
    {GameRunningStatus,
     u"oyun çalışıyor ({0}, işlem {1}){2}: açılırken okuduğu değerleri kullanıyor"},
    {GameRunningMore, u" (ve {0} tane daha)"},
    {WhyUnresolvable, u"burada ifade edilemeyen bir yolu gösteren bir bağlantı"},
    {EraNoVersionFile, u"Version.txt yok"},
    {EraUnknownVersionWord, u"Version.txt içindeki sürüm bilinmiyor ({0})"},
    {EraPlantsMissing, u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyası yok: {1}"},
    {EraPlantsEmpty, u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyası boş: {1}"},
    {EraPlantsUnreadable,
     u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyası okunamıyor: {1} ({2})"},
    {EraPlantsNoPlants,
     u"oyunun sürümü belirlenemiyor: {0} ve bitki dosyasında hiç bitki tanımı yok: {1}"},
    {StatusBusy, u"Meşgul"},
    {StatusUnwritable, u"Yazılamıyor"},
    {StatusLockTaken, u"Kilit başkasında"},
    {StatusHardLinked, u"Sabit bağlantılı"},
    {StatusUnknownVersion, u"Sürüm bilinmiyor"},
}};

}  // namespace

// Ties each language to its texts; this array is the one thing defined here outside the unnamed
// namespace, so the tables themselves can be reached only through it. A new language needs its own
// table and a row here. Being constexpr, the array has internal linkage unless it was declared
// extern before, so other source files depend on such a declaration. A row beyond kLanguageCount
// does not compile, but a missing one would only leave a value-initialised entry at the end.
constexpr std::array<CliTextTable, kLanguageCount> g_cliTextTables = {{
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
// Stops the build when the check on the tables fails. The fixed array size refuses a surplus
// entry, but a forgotten one would leave an empty entry at the end and shift the texts after the
// gap by one place, so that a lookup by position would show the wrong message. That is why the
// entries repeat their id: it gives the check something to compare with the position. Add a new id
// at the same place in each full table; the Latin American one takes it over from Spain's.
static_assert(EveryTableInIdOrder(g_cliTextTables));
