// End-to-end tests of the dialog on a DPI change: the player drags it to a screen of another scale,
// or changes the scale of the screen it is on. Wine gives every monitor one DPI and never sends
// WM_DPICHANGED itself, so the tests send it as Windows would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/dialog_driver.h"
#include "tests/e2e/dpi_change.h"
#include "tests/support/game_folder.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kLayoutDpi = 96;
constexpr int kLayoutMargin = 10;
constexpr int kDialogTemplate = 102;

struct Row {
  int button;
  int label;
  TextId modifiedText;
};
constexpr std::array<Row, 5> kRows = {{{1000, 1011, TextId::StrawberryModified},
                                       {1001, 1012, TextId::PotatoModified},
                                       {1002, 1013, TextId::GeneratorFuelModified},
                                       {1003, 1014, TextId::GeneratorPowerModified},
                                       {1004, 1015, TextId::SteelModified}}};

// Every status the language has, shown in any label, and the widest value shown as itself.
std::vector<std::string> AllStatuses() {
  std::vector<std::string> texts = {
      "-100000", TextUtf8(TextId::Normal), TextUtf8(TextId::NotFoundStatus),
      TextUtf8(TextId::MissingFileStatus), TextUtf8(TextId::UnopenableStatus)};
  for (const Row& row : kRows) texts.push_back(TextUtf8(row.modifiedText));
  return texts;
}

int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, kLayoutDpi); }
Box ScaledBox(int x, int y, int width, int height, int dpi) {
  return {Scaled(x, dpi), Scaled(y, dpi), Scaled(width, dpi), Scaled(height, dpi)};
}

// The widths measured from the language's texts at `dpi`; in Simplified Chinese at 96 DPI a button
// of 100, a label of 60 at 120 and the close button of 150 at 200. The gaps between them are fixed.
struct Columns {
  DialogWidths widths;
  int labelX, closeX;
};
Columns ColumnsAt(const DialogTemplateInfo& info, int dpi) {
  const DialogWidths widths = MeasuredWidths(info, dpi);
  const int labelX = Scaled(10, dpi) + widths.buttonWidth + Scaled(10, dpi);
  return {widths, labelX, labelX + widths.labelWidth + Scaled(20, dpi)};
}

// Where every control of the run-time layout lies at `dpi`.
std::map<int, Box> LayoutAt(const DialogTemplateInfo& info, int dpi) {
  const Columns c = ColumnsAt(info, dpi);
  std::map<int, Box> boxes;
  for (int i = 0; i < 5; ++i) {
    boxes[kRows[i].button] = {Scaled(10, dpi), Scaled(10 + 30 * i, dpi), c.widths.buttonWidth,
                              Scaled(20, dpi)};
    boxes[kRows[i].label] = {c.labelX, Scaled(10 + 30 * i, dpi), c.widths.labelWidth,
                             Scaled(20, dpi)};
  }
  boxes[IDCANCEL] = {c.closeX, Scaled(10, dpi), c.widths.closeWidth, Scaled(120, dpi)};
  return boxes;
}

// The client area the layout needs at `dpi`: its far edges as placed, and the margin.
SIZE LayoutNeedAt(const DialogTemplateInfo& info, int dpi) {
  const Columns c = ColumnsAt(info, dpi);
  return {c.closeX + c.widths.closeWidth + Scaled(kLayoutMargin, dpi),
          Scaled(130, dpi) + Scaled(20, dpi) + Scaled(kLayoutMargin, dpi)};
}

int DisplayDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The dialog font the template asks for, made at `dpi` as a dialog manager makes it.
HFONT TemplateFontAt(const DialogTemplateInfo& info, int dpi) {
  return CreateFontW(-MulDiv(info.pointSize, dpi, 72), 0, 0, 0, info.weight, info.italic, FALSE,
                     FALSE, static_cast<BYTE>(info.charset), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     info.face.c_str());
}

// The size of the smallest rectangle holding every pixel that differs clearly from the first one:
// the ink of dark text on a plain background.
SIZE InkOf(const std::vector<COLORREF>& pixels, int width) {
  if (pixels.empty() || width <= 0) return {0, 0};
  const COLORREF background = pixels[0];
  const auto differs = [background](COLORREF pixel) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = static_cast<int>((pixel >> shift) & 0xFF);
      const int b = static_cast<int>((background >> shift) & 0xFF);
      if (std::abs(a - b) > 96) return true;
    }
    return false;
  };
  const int height = static_cast<int>(pixels.size()) / width;
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!differs(pixels[static_cast<std::size_t>(y * width + x)])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? SIZE{0, 0} : SIZE{right - left + 1, bottom - top + 1};
}

// Pixels of a 32-bit top-down DIB section the size of `size` on `dc`, after `draw`.
template <typename Draw>
std::vector<COLORREF> Drawn(HDC dc, SIZE size, Draw draw) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  std::vector<COLORREF> pixels;
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory);
    GdiFlush();
    const auto* first = static_cast<const COLORREF*>(bits);
    pixels.assign(first, first + size.cx * size.cy);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  return pixels;
}

// The ink of a control as the screen shows it, inside `inset` pixels from its edges.
SIZE InkOnScreen(HWND control, int inset) {
  RECT rect{};
  GetWindowRect(control, &rect);
  InflateRect(&rect, -inset, -inset);
  const SIZE size = {rect.right - rect.left, rect.bottom - rect.top};
  HDC screen = GetDC(nullptr);
  const auto pixels = Drawn(screen, size, [&](HDC memory) {
    BitBlt(memory, 0, 0, size.cx, size.cy, screen, rect.left, rect.top, SRCCOPY);
  });
  ReleaseDC(nullptr, screen);
  return InkOf(pixels, size.cx);
}

// The ink of `text` drawn in `font`, black on white.
SIZE InkOfText(HFONT font, const std::wstring& text) {
  const SIZE extent = TextExtent(font, text);
  const SIZE size = {extent.cx + 4, extent.cy + 4};
  HDC screen = GetDC(nullptr);
  const auto pixels = Drawn(screen, size, [&](HDC memory) {
    RECT all = {0, 0, size.cx, size.cy};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ old = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    RECT textRect = {2, 2, size.cx, size.cy};
    DrawTextW(memory, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(memory, old);
  });
  ReleaseDC(nullptr, screen);
  return InkOf(pixels, size.cx);
}

bool WithinOne(int a, int b) { return a - b <= 1 && b - a <= 1; }

class DpiChange : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    exe_ = fs::path(self).parent_path() / L"Quillet.exe";
    const auto info = ReadDialogTemplate(exe_, kDialogTemplate);
    ASSERT_TRUE(info.has_value()) << "no dialog template in " << Utf8(exe_.wstring());
    template_ = *info;
    game_.WriteNormalGame();
    quillet_ = std::make_unique<QuilletProcess>(exe_, game_.root());
    ASSERT_TRUE(quillet_->started()) << "CreateProcessW failed: " << quillet_->startError();
    ASSERT_NE(quillet_->WaitForDialog(), nullptr) << "no dialog";
    ASSERT_FALSE(quillet_->FindMessageBox().has_value()) << "a message at start";
    dialog_ = quillet_->dialog();
    startDpi_ = DisplayDpi();
  }

  void TearDown() override {
    if (quillet_ && quillet_->Running()) {
      quillet_->Click(IDCANCEL);
      EXPECT_TRUE(quillet_->WaitForExit()) << "the program did not end on 关闭程序";
    }
  }

  std::vector<int> Controls() const {
    std::vector<int> ids = {IDCANCEL};
    for (const Row& row : kRows) {
      ids.push_back(row.button);
      ids.push_back(row.label);
    }
    return ids;
  }

  std::map<int, Box> Boxes() const {
    std::map<int, Box> boxes;
    for (int id : Controls()) boxes[id] = quillet_->ControlBox(id).value_or(Box{});
    return boxes;
  }

  SIZE Client() const {
    RECT client{};
    GetClientRect(dialog_, &client);
    return {client.right, client.bottom};
  }

  SIZE ClientScaledTo(int dpi) const {
    const SIZE start = startClient_;
    return {MulDiv(start.cx, dpi, startDpi_), MulDiv(start.cy, dpi, startDpi_)};
  }

  void ExpectLayoutAt(int dpi) const {
    for (const auto& [id, expected] : LayoutAt(template_, dpi)) {
      const Box box = quillet_->ControlBox(id).value_or(Box{});
      EXPECT_TRUE(WithinOne(box.x, expected.x) && WithinOne(box.y, expected.y) &&
                  WithinOne(box.width, expected.width) && WithinOne(box.height, expected.height))
          << "control " << id << " at " << dpi << " DPI: " << box << ", not " << expected;
    }
  }

  // The window takes the suggested rectangle, grown where the layout needs more.
  void ExpectWindow(const RECT& suggested, int dpi) const {
    RECT window{};
    GetWindowRect(dialog_, &window);
    const SIZE client = Client();
    const SIZE frame = {window.right - window.left - client.cx,
                        window.bottom - window.top - client.cy};
    const SIZE need = LayoutNeedAt(template_, dpi);
    EXPECT_EQ(window.left, suggested.left);
    EXPECT_EQ(window.top, suggested.top);
    EXPECT_EQ(window.right - window.left,
              std::max<LONG>(suggested.right - suggested.left, frame.cx + need.cx))
        << "suggested " << suggested.right - suggested.left << ", layout and frame "
        << frame.cx + need.cx;
    EXPECT_EQ(window.bottom - window.top,
              std::max<LONG>(suggested.bottom - suggested.top, frame.cy + need.cy))
        << "suggested " << suggested.bottom - suggested.top << ", layout and frame "
        << frame.cy + need.cy;
  }

  // Every caption and label shows its text in `font`, the template's point size at the DPI. Wine
  // passes no font to another process (WM_GETFONT gives null there), so the font is judged by its
  // ink.
  void ExpectFontAt(int dpi, HFONT font) const {
    // A push button's caption lies inside its edge and the focus rectangle.
    std::vector<std::pair<int, int>> controls = {{IDCANCEL, Scaled(4, dpi)}};
    for (const Row& row : kRows) {
      controls.push_back({row.button, Scaled(4, dpi)});
      controls.push_back({row.label, 0});
    }
    for (const auto& [id, inset] : controls) {
      const SIZE expected = InkOfText(font, Wide(quillet_->Text(id)));
      SIZE shown{};
      // The control is drawn again when the dialog's thread is next idle.
      WaitUntil(
          [&] {
            shown = InkOnScreen(quillet_->Control(id), inset);
            return WithinOne(shown.cx, expected.cx) && WithinOne(shown.cy, expected.cy);
          },
          std::chrono::milliseconds(5000));
      EXPECT_TRUE(WithinOne(shown.cx, expected.cx) && WithinOne(shown.cy, expected.cy))
          << "control " << id << " \"" << quillet_->Text(id) << "\" at " << dpi << " DPI shows "
          << shown.cx << " x " << shown.cy << " pixels of ink; the font with lines of "
          << TextExtent(font, L"X").cy << " pixels would show " << expected.cx << " x "
          << expected.cy;
    }
  }

  void ExpectTextsFit(int dpi, HFONT font) const {
    const auto fits = [&](const std::string& text, int id, SIZE area) {
      const SIZE extent = TextExtent(font, Wide(text));
      EXPECT_TRUE(extent.cx <= area.cx && extent.cy <= area.cy)
          << "\"" << text << "\" needs " << extent.cx << " x " << extent.cy << " pixels; control "
          << id << " has " << area.cx << " x " << area.cy << " at " << dpi << " DPI";
    };
    const auto clientOf = [&](int id) {
      RECT rect{};
      GetClientRect(quillet_->Control(id), &rect);
      return SIZE{rect.right, rect.bottom};
    };
    // A push button draws its caption inside its raised edge.
    const SIZE edge = {GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE)};
    std::vector<int> buttons = {IDCANCEL};
    for (const Row& row : kRows) buttons.push_back(row.button);
    for (int id : buttons) {
      const SIZE client = clientOf(id);
      fits(quillet_->Text(id), id, {client.cx - 2 * edge.cx, client.cy - 2 * edge.cy});
    }
    for (const Row& row : kRows) {
      fits(quillet_->Text(row.label), row.label, clientOf(row.label));
      for (const std::string& text : AllStatuses()) fits(text, row.label, clientOf(row.label));
    }
  }

  void Press(int row, const std::string& expectedLabel) const {
    quillet_->Click(kRows[row].button);
    EXPECT_TRUE(quillet_->WaitForText(kRows[row].label, expectedLabel))
        << "row " << row << " shows \"" << quillet_->Text(kRows[row].label) << "\", not \""
        << expectedLabel << "\"";
  }

  struct FontAt {
    explicit FontAt(HFONT f) : font(f) {}
    ~FontAt() { DeleteObject(font); }
    FontAt(const FontAt&) = delete;
    FontAt& operator=(const FontAt&) = delete;
    HFONT font;
  };

  fs::path exe_;
  DialogTemplateInfo template_;
  testing_support::GameFolder game_;
  std::unique_ptr<QuilletProcess> quillet_;
  HWND dialog_ = nullptr;
  int startDpi_ = kLayoutDpi;
  SIZE startClient_{};
};

TEST_F(DpiChange, TheDialogLaysItselfOutAgainForEachDpiAndBackAtTheStart) {
  constexpr char kItems[] = "Mods\\Core\\Defs\\ThingDefs_Items\\Items_Resource_Stuff.xml";
  constexpr char kPower[] = "Mods\\Core\\Defs\\ThingDefs_Buildings\\Buildings_Power.xml";
  // The language's widest status in steel's label, which no press below changes: its ink at
  // each DPI is the whole text's.
  std::string widest;
  {
    FontAt font(TemplateFontAt(template_, startDpi_));
    widest = TextUtf8(WidestStatus(font.font));
  }
  const auto widestValue = InAnsiCodePage(widest);
  ASSERT_TRUE(widestValue.has_value())
      << "\"" << widest << "\" is not in the code page " << GetACP();
  game_.Write(kItems, testing_support::ItemsXml(*widestValue));
  ASSERT_TRUE(quillet_->WaitForText(kRows[4].label, widest));
  ExpectLayoutAt(startDpi_);
  const std::map<int, Box> startBoxes = Boxes();
  startClient_ = Client();
  {
    // The font measured the same way at start, before any change.
    FontAt font(TemplateFontAt(template_, startDpi_));
    ExpectFontAt(startDpi_, font.font);
  }

  // A press after each change, so each row's label shows the state its file holds.
  const struct {
    int dpi;
    int row;
    TextId label;
  } kSteps[] = {{144, 0, kRows[0].modifiedText},
                {192, 1, kRows[1].modifiedText},
                {startDpi_, 0, TextId::Normal}};
  for (const auto& step : kSteps) {
    SCOPED_TRACE(std::to_string(step.dpi) + " DPI");
    const RECT suggested = SuggestedRect(dialog_, ClientScaledTo(step.dpi));
    ASSERT_TRUE(SendDpiChanged(dialog_, step.dpi, suggested)) << "error " << GetLastError();
    ExpectLayoutAt(step.dpi);
    ExpectWindow(suggested, step.dpi);
    FontAt font(TemplateFontAt(template_, step.dpi));
    ExpectFontAt(step.dpi, font.font);
    ExpectTextsFit(step.dpi, font.font);
    Press(step.row, TextUtf8(step.label));
    if (step.dpi != 192) continue;
    // A message after the change: a press on a row whose file has gone.
    fs::remove(game_.root() / kPower);
    ASSERT_TRUE(quillet_->WaitForText(kRows[2].label, TextUtf8(TextId::MissingFileStatus)));
    quillet_->Click(kRows[2].button);
    const auto box = quillet_->WaitForMessageBox();
    ASSERT_TRUE(box.has_value()) << "no message after a press on a missing file";
    EXPECT_EQ(box->text, TextUtf8(TextId::FileMissingMessage));
    std::string cut;
    EXPECT_TRUE(MessageTextWhole(box->window, &cut)) << cut;
    EXPECT_TRUE(quillet_->Answer(*box));
  }

  EXPECT_EQ(Boxes(), startBoxes);
  const SIZE client = Client();
  EXPECT_EQ(client.cx, startClient_.cx);
  EXPECT_EQ(client.cy, startClient_.cy);
  EXPECT_EQ(game_.Read("Mods\\Core\\Defs\\ThingDefs_Plants\\Plants_Cultivated_Farm.xml"),
            testing_support::PlantsXml("RawBerries", "Steel"));
}

TEST_F(DpiChange, ASuggestedRectangleTooSmallForTheLayoutGrowsToHoldIt) {
  // The size it had before, at twice the DPI: the layout needs more in both directions.
  const int dpi = 2 * startDpi_;
  const RECT suggested = SuggestedRect(dialog_, Client());
  ASSERT_TRUE(SendDpiChanged(dialog_, dpi, suggested)) << "error " << GetLastError();
  ExpectLayoutAt(dpi);
  const SIZE need = LayoutNeedAt(template_, dpi);
  const SIZE client = Client();
  EXPECT_EQ(client.cx, need.cx);
  EXPECT_EQ(client.cy, need.cy);
  ExpectWindow(suggested, dpi);
  Press(3, TextUtf8(kRows[3].modifiedText));
}

}  // namespace
}  // namespace e2e
