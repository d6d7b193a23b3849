#include "e2e/main_window_view.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "e2e/control_reading.h"
#include "e2e/screen_pixels.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kOwnWindowClass[] = L"VantrellWindow";
// A picture's artwork spans most of its 48 pixels; anything narrower is not a picture.
constexpr int kMinPictureWidth = 20;

struct ChildSearch {
  std::wstring className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ChildSearch*>(context);
  if (ClassOf(window) == search.className) search.found.push_back(window);
  return TRUE;
}

// Every window of `className` below `parent` (all levels).
std::vector<HWND> Descendants(HWND parent, const std::wstring& className) {
  ChildSearch search{className, {}};
  EnumChildWindows(parent, &CollectChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> Children(HWND parent, const std::wstring& className) {
  std::vector<HWND> children = Descendants(parent, className);
  std::erase_if(children, [parent](HWND child) { return GetParent(child) != parent; });
  return children;
}

HWND Only(const std::vector<HWND>& windows, const char* what) {
  if (windows.empty()) throw std::runtime_error(std::string("no ") + what + " in the main window");
  return windows.front();
}

bool IsGreen(Rgb pixel) { return pixel.green > 110 && pixel.green > pixel.red + 50 && pixel.green > pixel.blue + 50; }
bool IsRed(Rgb pixel) { return pixel.red > 150 && pixel.red > pixel.green + 80 && pixel.red > pixel.blue + 80; }
bool IsBlue(Rgb pixel) { return pixel.blue > 150 && pixel.blue > pixel.red + 80; }

// The shapes of one colour drawn in `strip`, left to right, as screen points at their centres.
std::vector<POINT> ShapesIn(HWND strip, bool (*colour)(Rgb)) {
  const RECT rect = ScreenRectOf(strip);
  const ScreenPixels pixels(rect);
  std::vector<POINT> centres;
  for (const ScreenPixels::Run& run : pixels.ColumnRuns(colour)) {
    if (run.right - run.left >= kMinPictureWidth) {
      centres.push_back({rect.left + (run.left + run.right) / 2, rect.top + run.centreY});
    }
  }
  return centres;
}

// How each picture is told apart: its strip, its colour, and how many shapes of that colour
// stand left of it (Clear Fields and Create are both green discs).
struct PictureLook {
  bool inHeader;
  bool (*colour)(Rgb);
  size_t sameColourToTheLeft;
};
constexpr PictureLook kPictureLooks[] = {
    {true, &IsGreen, 0},   // Exit: a green arrow
    {true, &IsBlue, 0},    // About: a blue disc
    {false, &IsGreen, 0},  // Clear Fields: a green disc with a plus
    {false, &IsRed, 0},    // Delete Selected: a red disc
    {false, &IsGreen, 1},  // Create: a green disc with a check mark
};

}  // namespace

HWND MainWindowView::List() const { return Only(Descendants(Window(), WC_LISTVIEWW), "list"); }

HWND MainWindowView::StatusBar() const { return Only(Descendants(Window(), STATUSCLASSNAMEW), "status bar"); }

HWND MainWindowView::FieldWindow(Field field) const {
  std::vector<HWND> fields = Children(BottomStrip(), L"Edit");
  if (fields.size() != 3) throw std::runtime_error("the bottom strip does not hold three fields");
  std::sort(fields.begin(), fields.end(),
            [](HWND a, HWND b) { return ScreenRectOf(a).left < ScreenRectOf(b).left; });
  return fields[static_cast<size_t>(field)];
}

HWND MainWindowView::BrowseButton(Field field) const {
  return Only(Children(FieldWindow(field), kOwnWindowClass), "browse button");
}

HWND MainWindowView::HeaderStrip() const {
  std::vector<HWND> strips = Children(Window(), kOwnWindowClass);
  if (strips.empty()) throw std::runtime_error("no strips in the main window");
  return *std::min_element(strips.begin(), strips.end(),
                           [](HWND a, HWND b) { return ScreenRectOf(a).top < ScreenRectOf(b).top; });
}

HWND MainWindowView::ComputerButton() const {
  const std::vector<HWND> buttons = ChildrenOf(HeaderStrip(), L"Button");
  if (buttons.empty()) throw std::runtime_error("no buttons in the title strip");
  return *std::min_element(buttons.begin(), buttons.end(),
                           [](HWND a, HWND b) { return ScreenRectOf(a).left < ScreenRectOf(b).left; });
}

HWND MainWindowView::BottomStrip() const { return GetParent(StatusBar()); }

HWND MainWindowView::CommandStrip() const { return Only(Children(BottomStrip(), kOwnWindowClass), "command strip"); }

std::vector<std::wstring> MainWindowView::Rows() const { return RowCaptions(program_.Handle(), List()); }

std::wstring MainWindowView::Cell(int row, int column) const { return CellText(program_.Handle(), List(), row, column); }

int MainWindowView::SelectedRow() const { return e2e::SelectedRow(List()); }

std::wstring MainWindowView::Status() const { return StatusText(program_.Handle(), StatusBar()); }

std::wstring MainWindowView::FieldText(Field field) const { return TextOf(FieldWindow(field)); }

POINT MainWindowView::RowPoint(int row) const {
  const RECT rect = RowScreenRect(program_.Handle(), List(), row);
  return {rect.left + 8, (rect.top + rect.bottom) / 2};
}

void MainWindowView::ClickRow(int row) const { ClickAt(RowPoint(row)); }

void MainWindowView::PointAtRow(int row) const { MovePointerTo(RowPoint(row)); }

void MainWindowView::ClickField(Field field) const {
  const RECT rect = ScreenRectOf(FieldWindow(field));
  ClickAt({rect.left + 8, (rect.top + rect.bottom) / 2});
}

void MainWindowView::ClickBrowseButton(Field field) const { ClickAt(CentreOf(ScreenRectOf(BrowseButton(field)))); }

std::optional<POINT> MainWindowView::PictureCentre(Picture picture) const {
  const std::vector<POINT> shapes = ShapesLike(picture);
  const size_t index = kPictureLooks[static_cast<size_t>(picture)].sameColourToTheLeft;
  if (shapes.size() <= index) return std::nullopt;
  return shapes[index];
}

std::vector<POINT> MainWindowView::ShapesLike(Picture picture) const {
  const PictureLook& look = kPictureLooks[static_cast<size_t>(picture)];
  return ShapesIn(look.inHeader ? HeaderStrip() : CommandStrip(), look.colour);
}

void MainWindowView::ClickPicture(Picture picture) const {
  const std::optional<POINT> centre = PictureCentre(picture);
  if (!centre) throw std::runtime_error("the picture to click is not drawn");
  ClickAt(*centre);
}

testing::AssertionResult MainWindowView::WaitForStatus(const std::wstring& text) const {
  testing::AssertionResult shown =
      WaitFor([&] { return Status() == text; }, (testing::Message() << "the status bar to read \"" << text << "\"").GetString());
  if (!shown) shown << "; it reads \"" << Status() << "\"";
  return shown;
}

testing::AssertionResult MainWindowView::WaitForFieldText(Field field, const std::wstring& text) const {
  constexpr const char* kFieldNames[] = {"name", "executable", "folder"};
  testing::AssertionResult shown = WaitFor(
      [&] { return FieldText(field) == text; },
      (testing::Message() << "the " << kFieldNames[static_cast<int>(field)] << " field to read \"" << text << "\"")
          .GetString());
  if (!shown) shown << "; it reads \"" << FieldText(field) << "\"";
  return shown;
}

}  // namespace vantrell::e2e
