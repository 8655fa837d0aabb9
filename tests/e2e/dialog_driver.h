// Drives the real Quillet.exe as a player would: starts it in a game folder, finds its dialog and
// message boxes, reads their texts, clicks buttons and presses keys.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "patch/texts.h"

namespace e2e {

// Long enough for a Wine start on a busy machine; every wait polls and ends as soon as it can.
inline constexpr std::chrono::milliseconds kDeadline{30000};

// Polls `ready` until it gives true or the deadline passes; gives its last answer.
template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds deadline = kDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= end) return ready();
    Sleep(10);
  }
  return true;
}

std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& utf8);
std::string WindowText(HWND window);

// The text in the language the program shows: the user interface language this driver and the
// program it starts share (ChooseDriverLanguage).
std::string TextUtf8(TextId id);
// Chooses the language from the preferred UI languages and the LANGID, as the program does. When
// QUILLET_E2E_LANGID names a LANGID (hex), the system must give that one: a run meant for
// another language tests nothing otherwise. False, with a line on stderr, when it does not.
bool ChooseDriverLanguage();
std::wstring ClassName(HWND window);

// A rectangle in the dialog's client coordinates.
struct Box {
  int x, y, width, height;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << box.width << " x " << box.height << " at " << box.x << ", " << box.y;
}

// What a dialog template says of the dialog itself: its size in dialog units and its font.
struct DialogTemplateInfo {
  int width = 0, height = 0;
  int pointSize = 0, weight = 0;
  bool italic = false;
  int charset = 0;
  std::wstring face;
};

// Reads the extended dialog template `id` from the resources of `exe`; nullopt if there is none.
std::optional<DialogTemplateInfo> ReadDialogTemplate(const std::filesystem::path& exe, int id);

// The font a dialog manager makes from the template's font at the system DPI. The caller owns it.
HFONT CreateTemplateFont(const DialogTemplateInfo& info);

// The size of one line of `text` in `font`.
SIZE TextExtent(HFONT font, const std::wstring& text);

// The column widths the program gives the dialog at `dpi`, in pixels: the language's texts
// measured, as the program measures them, in the template's font made at that DPI.
DialogWidths MeasuredWidths(const DialogTemplateInfo& info, int dpi);

// The language's status that is widest in `font`.
TextId WidestStatus(HFONT font);

// `text` in the system's ANSI code page, as a game's file holds a value that Quillet reads;
// nullopt where the code page lacks one of its characters.
std::optional<std::string> InAnsiCodePage(const std::string& text);

// The characters of `text` that `font` draws as its missing-glyph box, though neither it nor a
// font it links holds them; empty when every one is drawn.
std::wstring MissingGlyphs(HFONT font, const std::wstring& text);

// The font message boxes write their text in. The caller owns it.
HFONT CreateMessageFont();

// Whether a message box shows all of its text: its text control holds the text as the control
// wraps it in the message font. Says otherwise in `detail`.
bool MessageTextWhole(HWND box, std::string* detail);

struct MessageBoxSeen {
  HWND window = nullptr;
  std::string caption;
  std::string text;
  // The standard icon it shows: "exclamation", "hand", "asterisk", "question", "none", or
  // "unknown" for an icon that is none of these.
  std::string icon;
};

// How a run ended when the driver only answered message boxes until the program was gone.
struct Ending {
  bool exited = false;
  bool dialogShown = false;
  std::vector<MessageBoxSeen> messages;
};

class QuilletProcess {
 public:
  // Starts `exe` with `folder` as its current directory.
  QuilletProcess(const std::filesystem::path& exe, const std::filesystem::path& folder);
  // Ends the program if a failed test left it running, so the next case starts clean.
  ~QuilletProcess();
  QuilletProcess(const QuilletProcess&) = delete;
  QuilletProcess& operator=(const QuilletProcess&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  DWORD startError() const { return startError_; }
  // The program's exit code once it has ended (STILL_ACTIVE while it runs).
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (started()) GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  // The main dialog once it is visible; null when a message box comes first, the program ends or
  // the deadline passes.
  HWND WaitForDialog();
  HWND dialog() const { return dialog_; }
  // A visible message box of the program, if one is up now.
  std::optional<MessageBoxSeen> FindMessageBox() const;
  std::optional<MessageBoxSeen> WaitForMessageBox();
  // Clicks the box's OK button and waits until the box is gone.
  bool Answer(const MessageBoxSeen& box);
  // Answers every message box until the program ends or the deadline passes.
  Ending AnswerUntilExit();

  bool Running() const;
  bool WaitForExit();

  HWND Control(int id) const;
  std::string Text(int id) const;
  bool WaitForText(int id, const std::string& expected) const;
  std::optional<Box> ControlBox(int id) const;
  // Clicks a button the way the mouse does: BM_CLICK, posted, so a message box it opens cannot
  // block the driver.
  void Click(int id) const;
  // A key press on the control that has the keyboard focus in the program.
  void PressKey(WORD virtualKey) const;
  // Posts a command to the dialog as a default button or accelerator would send it.
  void PostCommand(int id) const;
  // Whether the dialog's thread takes a message sent to it within `deadline`: it does once the
  // press it is running has ended (after a label is set, the press still asks whether the game
  // runs), in the loop of a message box, and in a wait that keeps the dialog answering.
  bool TakesMessagesWithin(std::chrono::milliseconds deadline = kDeadline) const;

 private:
  std::vector<HWND> Windows(bool visibleOnly) const;

  PROCESS_INFORMATION process_{};
  DWORD startError_ = 0;
  HWND dialog_ = nullptr;
};

// Holds a file open with share mode 0, as a game or an editor might.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& path);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Release();

 private:
  HANDLE handle_;
};

// True when this process can open the file for reading and writing with share mode 0, which is
// what Quillet needs: the file is neither locked, read-only nor held by anyone.
bool CanOpenExclusively(const std::filesystem::path& path);

}  // namespace e2e
