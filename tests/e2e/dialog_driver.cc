/*
 * Drives a Windows dialog program from outside, in a separate process, and measures texts and
 * fonts to judge what it shows. A QuilletProcess starts the program, finds its windows by
 * enumerating those of its process id, reads their captions and acts on them through posted
 * messages. WaitForDialog must have found the main dialog before controls can be read or clicked,
 * since it is what fills dialog_. Message boxes are told from the main dialog by caption, and
 * their icons are recognised by comparing pixels. The font helpers work in the driver's own
 * process, on device contexts of the same screen, and hand the fonts they return to the caller to
 * delete.
 */
#include "tests/e2e/dialog_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "os/win32/preferred_languages.h"

namespace e2e {

namespace {

// The system's class for dialogs, which message boxes share: the class alone cannot tell the main
// dialog from a box.
constexpr wchar_t kDialogClass[] = L"#32770";
// Compared whole with the window's text; a dialog window with another caption is taken for a
// message box.
constexpr char kDialogCaption[] = "Quillet1.0";

// Carries the filter in and the matches out through the single LPARAM that EnumWindows passes to
// its callback.
struct WindowsOf {
  DWORD processId;
  bool visibleOnly;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
  auto* of = reinterpret_cast<WindowsOf*>(param);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == of->processId && (!of->visibleOnly || IsWindowVisible(window))) {
    of->windows.push_back(window);
  }
  // FALSE would end the enumeration at this window.
  return TRUE;
}

// EnumChildWindows also descends into children of children, so the list is not limited to direct
// children.
BOOL CALLBACK CollectChildren(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

bool IsDialogWindow(HWND window) { return ClassName(window) == kDialogClass; }

bool IsMainDialog(HWND window) {
  return IsDialogWindow(window) && WindowText(window) == kDialogCaption;
}

// The message text control of a box: its one static control that holds text (the icon's holds
// none).
HWND MessageTextControl(HWND box) {
  std::vector<HWND> children;
  EnumChildWindows(box, CollectChildren, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    if (_wcsicmp(ClassName(child).c_str(), L"Static") != 0) continue;
    if (!WindowText(child).empty()) return child;
  }
  return nullptr;
}

// Empty when the box has no static control with text, so the result alone does not tell a missing
// control from an empty one.
std::string MessageTextOf(HWND box) {
  HWND text = MessageTextControl(box);
  return text != nullptr ? WindowText(text) : std::string();
}

// `text` drawn black on white in `font`, on a square of `side` pixels.
std::vector<DWORD> Drawn(HFONT font, const std::wstring& text, int side) {
  std::vector<DWORD> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = side;
  info.bmiHeader.biHeight = -side;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  if (HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
    const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const HGDIOBJ oldFont = SelectObject(memory, font);
    PatBlt(memory, 0, 0, side, side, WHITENESS);
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkMode(memory, TRANSPARENT);
    TextOutW(memory, side / 4, side / 4, text.c_str(), static_cast<int>(text.size()));
    // GDI may batch its drawing; without the flush the bits read next could still lack the text.
    GdiFlush();
    const auto* first = static_cast<const DWORD*>(bits);
    pixels.assign(first, first + side * side);
    // The old objects go back first: a bitmap cannot be deleted properly while it is selected into
    // a device context.
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The pixels of a screen rectangle, or of `icon` drawn on `background` when one is given.
std::vector<COLORREF> Pixels(const RECT& rect, HICON icon = nullptr, COLORREF background = 0) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    auto* first = static_cast<COLORREF*>(bits);
    if (icon == nullptr) {
      // Copies what the screen shows there, so a window lying over the rectangle would be copied
      // too.
      BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    } else {
      // The icon's transparent parts leave the background as it is, so it must be laid down before
      // the icon is drawn.
      std::fill(first, first + width * height, background);
      DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    }
    GdiFlush();
    pixels.assign(first, first + width * height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Pixels that differ visibly between two pictures of the same size.
std::size_t Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  // Counts a pixel once when one of its three colour bytes differs by more than 24: 200 against
  // 224 passes as equal, 200 against 225 counts. The tolerance absorbs small differences in
  // blending. If the sizes differ, the surplus pixels are ignored.
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                   static_cast<int>((b[i] >> shift) & 0xFF)) > 24) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// An icon handle of another process cannot be read, so the box's icon control is compared, as
// the screen shows it, with each standard icon drawn here on the same background.
std::string IconOf(HWND box) {
  std::vector<HWND> children;
  EnumChildWindows(box, CollectChildren, reinterpret_cast<LPARAM>(&children));
  HWND control = nullptr;
  for (HWND child : children) {
    if (_wcsicmp(ClassName(child).c_str(), L"Static") == 0 &&
        (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0 && IsWindowVisible(child)) {
      // No break here: if several controls match, the last one enumerated is used.
      control = child;
    }
  }
  RECT rect;
  if (control == nullptr || !GetWindowRect(control, &rect) || rect.right <= rect.left ||
      rect.bottom <= rect.top) {
    // Also the answer for a control without area, for which there would be no pixels to compare.
    return "none";
  }
  static const struct {
    const char* name;
    LPCWSTR id;
  } kIcons[] = {{"exclamation", IDI_EXCLAMATION},
                {"hand", IDI_HAND},
                {"asterisk", IDI_ASTERISK},
                {"question", IDI_QUESTION}};
  // Stays so if no standard icon matches before the wait below ends.
  std::string best = "unknown";
  // Polled: the box may not be painted yet when it has just appeared.
  WaitUntil(
      [&] {
        const std::vector<COLORREF> shown = Pixels(rect);
        if (shown.empty()) return false;
        for (const auto& icon : kIcons) {
          // The top left pixel of the shown control serves as the background, which relies on the
          // icon being transparent in that corner.
          const auto drawn = Pixels(rect, LoadIconW(nullptr, icon.id), shown[0]);
          // At most one pixel in fifty may differ. For an icon of 32 x 32, 1024 pixels, 20
          // differences pass (1000) and 21 do not (1050).
          if (Differences(shown, drawn) * 50 <= shown.size()) {
            best = icon.name;
            return true;
          }
        }
        return false;
      },
      std::chrono::milliseconds(5000));
  return best;
}

}  // namespace

// Asks for the size first, then converts. The explicit length keeps a terminator out of the
// result; empty text returns early because the API treats a length of 0 as an error.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

// The buffer has room for 511 characters and the terminator, so a longer text comes back cut.
std::string WindowText(HWND window) {
  wchar_t buffer[512];
  const int length = GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
  return Utf8(std::wstring(buffer, static_cast<std::size_t>(std::max(length, 0))));
}

std::string TextUtf8(TextId id) {
  const std::u16string_view text = Text(id);
  return Utf8(std::wstring(text.begin(), text.end()));
}

// Sets the driver's own language from the user's Windows settings, so that the texts it expects
// can match the program's, then checks it against two optional variables. False means that the run
// is not in the language asked for, and the reason is on stderr.
bool ChooseDriverLanguage() {
  const LANGID langId = GetUserDefaultUILanguage();
  SetUiLanguage(LanguageOfWindowsUser(PreferredUiLanguageNames(), langId));
  std::printf("e2e: the user interface language is 0x%04X (%s)\n", langId,
              std::string(TextTableOf(UiLanguage()).tag).c_str());
  wchar_t asked[16];
  // An unset variable gives 0 and skips the check. The value is read as hexadecimal, so 0411 means
  // 0x0411.
  if (GetEnvironmentVariableW(L"QUILLET_E2E_LANGID", asked, 16) != 0 &&
      std::wcstoul(asked, nullptr, 16) != langId) {
    std::fprintf(stderr, "e2e: the user interface language is 0x%04X, not the 0x%ls asked for\n",
                 langId, asked);
    return false;
  }
  // The table the run is meant for (QUILLET_E2E_LANGUAGE, a --lang tag): the LANGID's language
  // is chosen by the same code in the program, which would pass a wrong choice unseen.
  char table[32];
  const DWORD length = GetEnvironmentVariableA("QUILLET_E2E_LANGUAGE", table, sizeof(table));
  // With the variable unset or empty the length is 0 and no table is demanded.
  if (length == 0 || length >= sizeof(table) || TextTableOf(UiLanguage()).tag == table) return true;
  std::fprintf(stderr, "e2e: the user interface language gives the table %s, not %s\n",
               std::string(TextTableOf(UiLanguage()).tag).c_str(), table);
  return false;
}

std::wstring ClassName(HWND window) {
  wchar_t buffer[256];
  const int length = GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
  return std::wstring(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

// Reads size and font straight from the dialog resource in the program file, without running it.
// Gives nothing when the file cannot be loaded, the resource is missing or not an extended
// template, or the template names no font.
std::optional<DialogTemplateInfo> ReadDialogTemplate(const std::filesystem::path& exe, int id) {
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return std::nullopt;
  std::vector<WORD> words;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG)) {
    const DWORD size = SizeofResource(module, found);
    const void* data = LockResource(LoadResource(module, found));
    if (data != nullptr) {
      // Copied because the resource's memory goes away with FreeLibrary; an odd last byte is
      // dropped.
      words.resize(size / sizeof(WORD));
      std::memcpy(words.data(), data, words.size() * sizeof(WORD));
    }
  }
  FreeLibrary(module);

  // DLGTEMPLATEEX: dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy, then menu,
  // class and title, then the font when the style has DS_SETFONT.
  constexpr std::size_t kHeaderWords = 13;
  // Version 1 followed by 0xFFFF marks the extended template; the older DLGTEMPLATE has its fields
  // at other places.
  if (words.size() < kHeaderWords || words[0] != 1 || words[1] != 0xFFFF) return std::nullopt;
  // Two words each for helpID and exStyle put the style at words 6 and 7, low word first.
  const DWORD style = words[6] | (DWORD{words[7]} << 16);
  DialogTemplateInfo info;
  info.width = static_cast<short>(words[11]);
  info.height = static_cast<short>(words[12]);
  std::size_t at = kHeaderWords;
  // Each of these fields is either 0xFFFF and one ordinal word, or a string ending in 0, an empty
  // one being the 0 alone. With no menu, the default class and a title of 10 characters, `at` goes
  // from 13 to 14, 15 and 26, where the point size stands.
  const auto skipNameOrOrdinal = [&] {
    if (at < words.size() && words[at] == 0xFFFF) {
      at += 2;
      return;
    }
    while (at < words.size() && words[at] != 0) ++at;
    ++at;
  };
  skipNameOrOrdinal();  // menu
  skipNameOrOrdinal();  // class
  skipNameOrOrdinal();  // title, a string
  if (!(style & DS_SETFONT) || at + 3 > words.size()) return std::nullopt;
  info.pointSize = words[at];
  info.weight = words[at + 1];
  // Italic and charset are single bytes sharing one word: 0x0100 means not italic, charset 1.
  info.italic = (words[at + 2] & 0xFF) != 0;
  info.charset = words[at + 2] >> 8;
  for (at += 3; at < words.size() && words[at] != 0; ++at) info.face.push_back(wchar_t(words[at]));
  return info;
}

HFONT CreateTemplateFont(const DialogTemplateInfo& info) {
  HDC screen = GetDC(nullptr);
  const int pixels = MulDiv(info.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  // The negative height asks for the character height rather than the cell height, as a point size
  // means it: 9 points at 96 DPI give -12. The caller deletes the font.
  return CreateFontW(-pixels, 0, 0, 0, info.weight, info.italic, FALSE, FALSE,
                     static_cast<BYTE>(info.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, info.face.c_str());
}

// Measures the text as a single line, without wrapping; the old font is selected back because the
// screen's device context is only borrowed.
SIZE TextExtent(HFONT font, const std::wstring& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  SIZE size{};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size;
}

// Builds the font for the given `dpi` instead of the screen's, so widths can be computed for a
// scaling that is not in force.
DialogWidths MeasuredWidths(const DialogTemplateInfo& info, int dpi) {
  HFONT font =
      CreateFontW(-MulDiv(info.pointSize, dpi, 72), 0, 0, 0, info.weight, info.italic, FALSE, FALSE,
                  static_cast<BYTE>(info.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, info.face.c_str());
  // A caption's 8 pixels (at 96 DPI) beside its text, within the button's raised edges.
  const int padding = 2 * GetSystemMetrics(SM_CXEDGE) + MulDiv(12, dpi, 96);
  const DialogWidths widths =
      WidthsForTexts(UiLanguage(), dpi, padding, [font](std::u16string_view text) {
        return static_cast<int>(TextExtent(font, std::wstring(text.begin(), text.end())).cx);
      });
  DeleteObject(font);
  return widths;
}

TextId WidestStatus(HFONT font) {
  TextId widest = kStatusTexts[0];
  // Below any real width, so the first text is taken even at width 0; on a tie the earlier text
  // stays.
  int widestWidth = -1;
  for (const TextId id : kStatusTexts) {
    const int width = TextExtent(font, Wide(TextUtf8(id))).cx;
    if (width > widestWidth) {
      widest = id;
      widestWidth = width;
    }
  }
  return widest;
}

// Gives nothing when a character has no counterpart in the system's ANSI code page, which Windows
// reports through `lacking` while putting in a default character. With code page 1252, é becomes
// one byte and 种 gives nothing.
std::optional<std::string> InAnsiCodePage(const std::string& text) {
  const std::wstring wide = Wide(text);
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL lacking = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, 0, wide.c_str(), size, nullptr, 0, nullptr, &lacking);
  std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), size, bytes.data(), length, nullptr, &lacking);
  if (length <= 0 || lacking) return std::nullopt;
  return bytes;
}

std::wstring MissingGlyphs(HFONT font, const std::wstring& text) {
  // U+0378 is unassigned: every font draws it as its missing glyph, as it draws any character
  // that neither it nor a font it links holds.
  const int side = 4 * std::max<int>(TextExtent(font, L"W").cy, 8);
  // The side is four text heights and at least 32 pixels. For a height of 16 that is 64, with the
  // glyph placed at 16, 16, which leaves room around it for parts that overhang.
  const std::vector<DWORD> missing = Drawn(font, L"\x0378", side);
  std::wstring found;
  for (const wchar_t c : text) {
    WORD type = 0;
    // Spaces draw nothing, as a font's missing glyph may.
    if (GetStringTypeW(CT_CTYPE1, &c, 1, &type) && (type & C1_SPACE) != 0) continue;
    // An exact comparison works because both pictures come from the same font at the same place. A
    // character that occurs twice is reported twice.
    if (Drawn(font, std::wstring(1, c), side) == missing) found += c;
  }
  return found;
}

// The font Windows is set to use for message boxes, or null when the settings cannot be read. The
// caller deletes it.
HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    return nullptr;
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Lays the text out again in the message font and compares the space it needs with the control's
// client area. `detail` is written only when the answer is false.
bool MessageTextWhole(HWND box, std::string* detail) {
  HWND control = MessageTextControl(box);
  if (control == nullptr) {
    *detail = "the message box shows no text";
    return false;
  }
  RECT client{};
  GetClientRect(control, &client);
  const std::wstring text = Wide(WindowText(control));
  HFONT font = CreateMessageFont();
  HDC screen = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(screen, font);
  // As the static control draws it: wrapped at words, within its width.
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  UINT format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
  if ((style & SS_NOPREFIX) != 0) format |= DT_NOPREFIX;
  if ((style & SS_EDITCONTROL) != 0) format |= DT_EDITCONTROL;
  // DT_CALCRECT draws nothing: it extends the height for the wrapped lines, and the width too if a
  // single word is wider than the control. Hence both are compared: a need of 300 x 64 in a
  // control of 300 x 48 is text cut off.
  RECT need = {0, 0, client.right, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &need, format);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  const bool whole = need.right <= client.right && need.bottom <= client.bottom;
  if (!whole) {
    *detail = "the message needs " + std::to_string(need.right) + " x " +
              std::to_string(need.bottom) + " pixels; its text control has " +
              std::to_string(client.right) + " x " + std::to_string(client.bottom);
  }
  return whole;
}

// Starts the program with `folder` as its current folder. A failed start does not throw: the error
// code is kept in startError_.
QuilletProcess::QuilletProcess(const std::filesystem::path& exe,
                               const std::filesystem::path& folder) {
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // Wine's trace channels for the program alone (QUILLET_E2E_DIALOG_WINEDEBUG), not the driver,
  // whose own trace would be far longer.
  wchar_t channels[256];
  // Both a missing and an overlong value fail this one test: 0 - 1 wraps round to the largest
  // unsigned number, and a length of 300 gives 299.
  const bool traced =
      GetEnvironmentVariableW(L"QUILLET_E2E_DIALOG_WINEDEBUG", channels, 256) - 1u < 255u;
  wchar_t own[256];
  const bool hadOwn = GetEnvironmentVariableW(L"WINEDEBUG", own, 256) - 1u < 255u;
  // The child inherits the driver's environment, so the variable is changed here for the start and
  // put back afterwards.
  if (traced) SetEnvironmentVariableW(L"WINEDEBUG", channels);
  // A second start when Wine's own start of a process fails (error 1359, seen while Wine was still
  // setting itself up): that is not the program's doing, as scripts/lib.sh's dialog start knows.
  BOOL created = FALSE;
  for (int attempt = 1; attempt <= 2 && !created; ++attempt) {
    std::wstring line = commandLine;  // CreateProcessW may write into it
    created = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder.c_str(), &startup, &process);
    if (created || GetLastError() != ERROR_INTERNAL_ERROR || attempt == 2) break;
    std::fprintf(stderr, "e2e: CreateProcessW failed with 1359; starting once more\n");
    Sleep(500);
  }
  // Saved before SetEnvironmentVariableW, which may replace the last error.
  const DWORD error = created ? NO_ERROR : GetLastError();
  if (traced) SetEnvironmentVariableW(L"WINEDEBUG", hadOwn ? own : nullptr);
  if (created) {
    CloseHandle(process.hThread);
    process.hThread = nullptr;
    process_ = process;
  } else {
    startError_ = error;
  }
}

QuilletProcess::~QuilletProcess() {
  if (!started()) return;
  if (Running()) {
    TerminateProcess(process_.hProcess, 1);
    // TerminateProcess returns before the process has ended; the wait gives it time to go and let
    // go of its files.
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hProcess);
}

// A process handle is signalled once the process has ended, so a wait of zero that times out means
// it still runs.
bool QuilletProcess::Running() const {
  return started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool QuilletProcess::WaitForExit() {
  return started() && WaitUntil([&] { return !Running(); });
}

// A snapshot: a window in it may be gone by the time it is used. Empty when the program was not
// started.
std::vector<HWND> QuilletProcess::Windows(bool visibleOnly) const {
  WindowsOf of{process_.dwProcessId, visibleOnly, {}};
  if (started()) EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&of));
  return of.windows;
}

// Waits for a visible main dialog and remembers it for the methods that use controls. It gives up
// early when the program exits or shows a message box instead, so the result may be null.
HWND QuilletProcess::WaitForDialog() {
  WaitUntil([&] {
    if (!Running()) return true;
    bool message = false;
    for (HWND window : Windows(true)) {
      if (IsMainDialog(window)) {
        dialog_ = window;
      } else if (IsDialogWindow(window)) {
        message = true;
      }
    }
    return dialog_ != nullptr || message;
  });
  return dialog_;
}

std::optional<MessageBoxSeen> QuilletProcess::FindMessageBox() const {
  for (HWND window : Windows(true)) {
    if (IsDialogWindow(window) && !IsMainDialog(window)) {
      // IconOf polls for up to five seconds, so finding a box whose icon is not recognised takes
      // that long.
      return MessageBoxSeen{window, WindowText(window), MessageTextOf(window), IconOf(window)};
    }
  }
  return std::nullopt;
}

std::optional<MessageBoxSeen> QuilletProcess::WaitForMessageBox() {
  std::optional<MessageBoxSeen> box;
  WaitUntil([&] {
    box = FindMessageBox();
    // The search comes before the check for exit, and an exit without a box ends the wait with
    // nothing.
    return box.has_value() || !Running();
  });
  return box;
}

bool QuilletProcess::Answer(const MessageBoxSeen& box) {
  HWND ok = GetDlgItem(box.window, IDOK);
  if (ok) {
    // Posted, not sent, so that the driver does not block while the program handles the click.
    PostMessageW(ok, BM_CLICK, 0, 0);
  } else {
    PostMessageW(box.window, WM_COMMAND, IDOK, 0);
  }
  // A box that is only hidden counts as closed too.
  return WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); });
}

// Presses OK in whatever message boxes come up until the program exits or kDeadline passes, and
// records whether the main dialog was visible at any look in between.
Ending QuilletProcess::AnswerUntilExit() {
  Ending ending;
  // A box stays visible for a while after its click is posted; without this list the next round
  // would record and answer it again.
  std::vector<HWND> answered;
  HWND hiddenDialog = nullptr;
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  while (std::chrono::steady_clock::now() < end) {
    if (!Running()) {
      ending.exited = true;
      break;
    }
    // Hidden windows are included, so that the main dialog is known before it might be shown.
    for (HWND window : Windows(false)) {
      if (!IsDialogWindow(window)) continue;
      if (IsMainDialog(window)) {
        hiddenDialog = window;
      } else if (IsWindowVisible(window) &&
                 std::find(answered.begin(), answered.end(), window) == answered.end()) {
        answered.push_back(window);
        ending.messages.push_back(
            {window, WindowText(window), MessageTextOf(window), IconOf(window)});
        HWND ok = GetDlgItem(window, IDOK);
        PostMessageW(ok ? ok : window, ok ? BM_CLICK : WM_COMMAND, ok ? 0 : IDOK, 0);
      }
    }
    // A dialog shown by mistake may be visible for a few milliseconds only: watch it closely.
    const auto watchUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
    while (std::chrono::steady_clock::now() < watchUntil) {
      // Until the dialog exists there is nothing to watch, so the loop sleeps; afterwards it only
      // yields, to look as often as possible.
      if (!hiddenDialog) {
        Sleep(1);
        continue;
      }
      if (IsWindowVisible(hiddenDialog)) ending.dialogShown = true;
      Sleep(0);
    }
  }
  return ending;
}

// Null until WaitForDialog has found the dialog.
HWND QuilletProcess::Control(int id) const { return dialog_ ? GetDlgItem(dialog_, id) : nullptr; }

std::string QuilletProcess::Text(int id) const {
  HWND control = Control(id);
  // The placeholder keeps a missing control from passing as one with empty text, and names the id
  // in a failed comparison.
  return control ? WindowText(control) : "<no control " + std::to_string(id) + ">";
}

bool QuilletProcess::WaitForText(int id, const std::string& expected) const {
  return WaitUntil([&] { return Text(id) == expected; });
}

std::optional<Box> QuilletProcess::ControlBox(int id) const {
  HWND control = Control(id);
  RECT rect;
  if (!control || !GetWindowRect(control, &rect)) return std::nullopt;
  // Turns screen coordinates into the dialog's client coordinates, taking the rectangle as two
  // points. With the client area at 100, 200, a control at 110, 230 on the screen is at 10, 30.
  MapWindowPoints(HWND_DESKTOP, dialog_, reinterpret_cast<POINT*>(&rect), 2);
  return Box{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void QuilletProcess::Click(int id) const { PostMessageW(Control(id), BM_CLICK, 0, 0); }

// WM_NULL has no effect, so a reply shows just that the dialog's thread is handling messages; a
// thread busy beyond the deadline gives false.
bool QuilletProcess::TakesMessagesWithin(std::chrono::milliseconds deadline) const {
  DWORD_PTR result = 0;
  return dialog_ != nullptr &&
         SendMessageTimeoutW(dialog_, WM_NULL, 0, 0, SMTO_NORMAL,
                             static_cast<UINT>(deadline.count()), &result) != 0;
}

// Posts the key to the control that has the focus in the program's first thread, or to the dialog
// if none is known, so that it passes through the message loop as typed keys do.
void QuilletProcess::PressKey(WORD virtualKey) const {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  HWND target = dialog_;
  if (GetGUIThreadInfo(process_.dwThreadId, &thread) && thread.hwndFocus) {
    target = thread.hwndFocus;
  }
  // The low word is the repeat count and the scan code starts at bit 16; bits 30 and 31 mark a
  // release. For Tab, scan code 0x0F, the two values are 0x000F0001 and 0xC00F0001.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, virtualKey, scan | 1);
  PostMessageW(target, WM_KEYUP, virtualKey, scan | 1 | (LPARAM{3} << 30));
}

// Sends the dialog the notice of a click without touching the button, so it arrives even when the
// button is disabled.
void QuilletProcess::PostCommand(int id) const {
  PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(Control(id)));
}

// Share mode 0 makes other attempts to open the file for reading or writing fail until Release or
// the destructor closes the handle.
HeldFile::HeldFile(const std::filesystem::path& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}

HeldFile::~HeldFile() { Release(); }

void HeldFile::Release() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  // Marks the handle as closed, so that the destructor after an explicit Release does not close it
  // twice.
  handle_ = INVALID_HANDLE_VALUE;
}

// With share mode 0 the open fails while another handle with read or write access exists. It also
// fails for a missing or read-only file, so false does not prove that somebody holds it.
bool CanOpenExclusively(const std::filesystem::path& path) {
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  CloseHandle(handle);
  return true;
}

}  // namespace e2e
