#include "e2e/user_actions.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/status_texts.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr int kMaxKeysPerFolder = 30;
// How many times Alt+Down is pressed, each with its share of a step's deadline, before the browse
// field is taken to open no dialog; a share long enough that a dialog still opening is not given
// a second Alt+Down.
constexpr int kBrowseKeyPresses = 2;

std::wstring SelectedFolder(HANDLE process, HWND tree) {
  const std::vector<std::wstring> path = TreeSelectionPath(process, tree);
  return path.empty() ? L"" : path.back();
}

LRESULT SelectionExpansion(HWND tree) {
  const auto item = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
  return SendMessageW(tree, TVM_GETITEMSTATE, item, TVIS_EXPANDED);
}

bool IsSelectionExpanded(HWND tree) { return SelectionExpansion(tree) & TVIS_EXPANDED; }

// Presses `key` and waits until the tree's selection or expansion changed; throws when neither
// does (the key found nothing more to step to).
void PressInTree(HANDLE process, HWND tree, WORD key) {
  const std::vector<std::wstring> before = TreeSelectionPath(process, tree);
  const LRESULT expansion = SelectionExpansion(tree);
  PressKey(key);
  Require(WaitFor([&] { return TreeSelectionPath(process, tree) != before || SelectionExpansion(tree) != expansion; },
                  "the folder picker's tree to move its selection or open it"));
}

std::string Described(HWND window) {
  if (!window) return "no window";
  const std::wstring name = ClassOf(window);
  return std::string(name.begin(), name.end()) + " window " + std::to_string(reinterpret_cast<uintptr_t>(window));
}

// Waits until the keyboard focus is in `window`, before keys meant for it are pressed; a failure
// says where the focus and the pointer were instead.
void RequireFocusIn(const ProgramProcess& program, HWND window, const char* what) {
  testing::AssertionResult focused =
      WaitFor([&] { return FocusedWindow(program) == window; }, std::string("the keyboard focus in ") + what);
  if (!focused) {
    POINT pointer{};
    GetCursorPos(&pointer);
    focused << "; the focus was in the " << Described(FocusedWindow(program)) << " (wanted the "
            << Described(window) << "), the pointer at " << pointer.x << "," << pointer.y << " over the "
            << Described(WindowFromPoint(pointer)) << ", the foreground the " << Described(GetForegroundWindow());
  }
  Require(focused);
}

// The centre of a column's header on the screen.
POINT HeaderCentre(const MainWindowView& main, int column) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(main.List(), LVM_GETHEADER, 0, 0));
  RECT bounds;
  GetWindowRect(header, &bounds);
  const std::vector<int> widths = ColumnWidths(main.List());
  int left = bounds.left;
  for (int before = 0; before < column; ++before) left += widths[static_cast<std::size_t>(before)];
  return {left + widths[static_cast<std::size_t>(column)] / 2, (bounds.top + bounds.bottom) / 2};
}

}  // namespace

void SelectRow(const MainWindowView& main, int row) {
  const std::wstring caption = main.Cell(row, 0);
  main.ClickRow(row);
  Require(main.WaitForFieldText(Field::Name, caption), "the row's name did not reach the field");
}

testing::AssertionResult SaveByCtrlS(const MainWindowView& main) {
  PressKeys({VK_CONTROL, 'S'});
  const testing::AssertionResult cleared = main.WaitForFieldText(Field::Name, L"");
  if (!cleared) return cleared;
  return main.WaitForStatus(kAdded);
}

void DeleteRowByKeys(const MainWindowView& main, int row) {
  SelectRow(main, row);
  PressKey(VK_DELETE);
  HWND question = WaitForMessageDialog(main.Program(), L"Confirm");
  if (!question) throw std::runtime_error("no question came for Del");
  PressKey(VK_RETURN);
  if (!main.Program().WaitUntilClosed(question)) throw std::runtime_error("the question did not close");
}

void FocusListAt(const MainWindowView& main, int row) {
  SelectRow(main, row);
  if (!WaitFor([&] { return FocusedWindow(main.Program()) == main.List(); })) {
    throw std::runtime_error("the list did not take the focus");
  }
}

void TypeCommandName(const MainWindowView& main, const std::wstring& name) {
  main.ClickField(Field::Name);
  RequireFocusIn(main.Program(), main.FieldWindow(Field::Name), "the name field");
  PressKey(VK_END);
  PressKeys({VK_SHIFT, VK_HOME});
  TypeText(name);
  Require(main.WaitForFieldText(Field::Name, name), "the typed name did not reach the field");
}

void ChooseExecutableByKeys(const MainWindowView& main, const std::wstring& path) {
  const ProgramProcess& program = main.Program();
  main.ClickField(Field::Executable);
  RequireFocusIn(program, main.FieldWindow(Field::Executable), "the executable field");
  // Wine takes the modifier keys from the X server when a window gains the X focus, which on a
  // busy machine can come after the test's Alt went down: the field then sees a plain Down. As a
  // person would, the test presses Alt+Down again while no dialog came of it.
  for (int press = 0; press < kBrowseKeyPresses; ++press) {
    PressKeys({VK_MENU, VK_DOWN});
    if (WaitFor([&] { return OpenFileDialog(program) != nullptr; }, "the file dialog",
                kDefaultWaitMs / kBrowseKeyPresses)) {
      break;
    }
    RequireFocusIn(program, main.FieldWindow(Field::Executable), "the executable field");
  }
  ChooseFileInOpenDialog(program, path);
  Require(main.WaitForFieldText(Field::Executable, path), "the chosen file did not reach the field");
}

void ChooseFolderByKeys(const MainWindowView& main, const std::vector<std::wstring>& folders) {
  const ProgramProcess& program = main.Program();
  main.ClickBrowseButton(Field::Folder);
  HWND picker = WaitForFolderPicker(program);
  if (!picker) throw std::runtime_error("the folder picker did not open");
  HWND tree = FolderTree(picker);
  HANDLE process = program.Handle();
  Require(WaitFor([&] { return !TreeSelectionPath(process, tree).empty() && FocusedWindow(program) == tree; },
                  "the folder picker's tree to select a folder and take the focus"));
  if (TreeSelectionPath(process, tree).size() > 1) PressInTree(process, tree, VK_HOME);
  for (size_t level = 0; level < folders.size(); ++level) {
    // Into the level: expand the selected folder, then step onto its first child.
    if (!IsSelectionExpanded(tree)) PressInTree(process, tree, VK_RIGHT);
    PressInTree(process, tree, VK_RIGHT);
    for (int key = 0; SelectedFolder(process, tree) != folders[level]; ++key) {
      if (key == kMaxKeysPerFolder) throw std::runtime_error("the folder is not in the picker's tree");
      PressInTree(process, tree, VK_DOWN);
    }
  }
  PressKey(VK_RETURN);
  Require(program.WaitUntilClosed(picker), "the folder picker did not close");
}

HWND AskToDelete(const MainWindowView& main) {
  main.ClickPicture(Picture::DeleteSelected);
  return WaitForMessageDialog(main.Program(), L"Confirm");
}

testing::AssertionResult WaitUntilTheMenuTakesInput(const MainWindowView& main, std::string_view what) {
  const DWORD thread = GetWindowThreadProcessId(main.Window(), nullptr);
  return WaitFor(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE);
      },
      what);
}

DWORD RunThroughShell(const std::wstring& name) {
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  run.lpFile = name.c_str();
  run.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&run) || !run.hProcess) return ~0u;
  WaitForSingleObject(run.hProcess, test::ScaledMs(kDefaultWaitMs));
  DWORD code = ~0u;
  GetExitCodeProcess(run.hProcess, &code);
  CloseHandle(run.hProcess);
  return code;
}

testing::AssertionResult ToggleMaximised(HWND window) {
  const bool wasMaximised = IsZoomed(window);
  const RECT before = ScreenRectOf(window);
  DoubleClickAt(FramePoint(window, HTCAPTION));
  // The state flips before the window takes its new size.
  return WaitFor(
      [&] {
        const RECT now = ScreenRectOf(window);
        return static_cast<bool>(IsZoomed(window)) != wasMaximised && !EqualRect(&now, &before);
      },
      wasMaximised ? "the window to be restored" : "the window to be maximised");
}

void DragToSmallest(const MainWindowView& main) {
  const RECT rect = ScreenRectOf(main.Window());
  DragFrom(FramePoint(main.Window(), HTBOTTOMRIGHT), {rect.left, rect.top}, [&] { main.Program().Settle(); });
}

void ClickHeader(const MainWindowView& main, int column) {
  ClickAt(HeaderCentre(main, column));
  main.Program().Settle();
}

HWND CommandButton(const MainWindowView& main, const wchar_t* caption) {
  HWND found = FindWindowExW(main.CommandStrip(), nullptr, L"Button", caption);
  if (!found) throw std::runtime_error("no such button in the command strip");
  return found;
}

void ClickButton(const MainWindowView& main, const wchar_t* caption) {
  ClickAt(CentreOf(ScreenRectOf(CommandButton(main, caption))));
}

}  // namespace vantrell::e2e
