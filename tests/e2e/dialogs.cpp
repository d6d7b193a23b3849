#include "e2e/dialogs.h"

#include <commctrl.h>

#include <stdexcept>

#include "e2e/control_reading.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"
#include "win/support/clipboard.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageBoxText = 0xFFFF;
constexpr int kFileNameBox = 0x47C;  // cmb13 of the Explorer-style file dialog
constexpr int kFolderTree = 0x3741;
constexpr wchar_t kCopySeparator[] = L"---------------------------";
// How many times Ctrl+C is pressed, each with its share of a step's deadline, before a dialog is
// taken to copy nothing.
constexpr int kCopyPresses = 4;

std::vector<std::wstring> Lines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A wait's message, which is plain ASCII here, as wide text.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

HWND ThreadFocus(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

}  // namespace

HWND WaitForMessageDialog(const ProgramProcess& program, const std::wstring& caption) {
  return program.WaitForWindow(L"VantrellWindow", caption);
}

std::wstring CopiedMessage(HWND dialog) {
  // The keys go where the focus is: wait until the dialog has taken it.
  const testing::AssertionResult focused = WaitFor(
      [dialog] {
        HWND focus = ThreadFocus(dialog);
        return focus == dialog || IsChild(dialog, focus);
      },
      "the keyboard focus in the dialog");
  if (!focused) return L"(no focus in the dialog: " + Wide(focused.message()) + L")";
  // Wine takes the modifier keys' state from the X server when a window gains the X focus, which
  // can come after the test's Ctrl went down on a busy machine: the dialog then sees a plain C.
  // As a person would, the test presses Ctrl+C again when no copy came of it.
  std::vector<std::wstring> lines;
  testing::AssertionResult copied = testing::AssertionFailure();
  for (int press = 0; press < kCopyPresses && !copied; ++press) {
    const DWORD before = GetClipboardSequenceNumber();
    PressKeys({VK_CONTROL, 'C'});
    // The number changes while the program still holds the clipboard open: read once it let go.
    copied = WaitFor(
        [&] {
          if (GetClipboardSequenceNumber() == before) return false;
          lines = Lines(test::ClipboardWideText().value_or(L""));
          return lines.size() >= 7;
        },
        "the dialog's copy on the clipboard", kDefaultWaitMs / kCopyPresses);
  }
  if (!copied) return L"(no copy of a dialog on the clipboard: " + Wide(copied.message()) + L")";
  if (lines[2] != kCopySeparator) return L"(no copy of a dialog on the clipboard, but: " + lines[0] + L"...)";
  // Separator, caption, separator, the message's lines, separator, buttons, separator.
  std::wstring message;
  for (size_t line = 3; line + 3 < lines.size(); ++line) {
    if (!message.empty()) message += L"\r\n";
    message += lines[line];
  }
  return message;
}

HWND DialogButton(HWND dialog, const std::wstring& caption) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) == L"Button" && TextOf(child) == caption) return child;
  }
  throw std::runtime_error("no such button in the dialog");
}

HWND FocusedWindow(const ProgramProcess& program) { return ThreadFocus(program.MainWindow()); }

std::wstring ShownTip(const ProgramProcess& program) {
  for (HWND window : program.OtherWindows()) {
    if (ClassOf(window) == TOOLTIPS_CLASSW) return CurrentTipText(program.Handle(), window);
  }
  return L"";
}

std::wstring ErrorBoxText(const ProgramProcess& program) {
  for (HWND window : program.OtherWindows()) {
    if (ClassOf(window) == kDialogClass && GetDlgItem(window, kMessageBoxText)) {
      return TextOf(GetDlgItem(window, kMessageBoxText));
    }
  }
  return L"";
}

POINT FramePoint(HWND window, LRESULT area) {
  // Each hit test is a message to the other process: look only where that part of a frame can be.
  const RECT rect = ScreenRectOf(window);
  const int captionDepth = GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) + 8;
  const bool corner = area == HTBOTTOMRIGHT;
  const int xFrom = corner || area == HTCLOSE ? rect.right - 1 : (rect.left + rect.right) / 2;
  const int xTo = corner ? rect.right - 24 : area == HTCLOSE ? rect.right - 80 : xFrom - 1;
  const int yFrom = corner ? rect.bottom - 1 : rect.top;
  const int yStep = corner ? -1 : 1;
  for (int y = yFrom; corner ? y > rect.bottom - 24 : y < rect.top + captionDepth; y += yStep) {
    for (int x = xFrom; x > xTo; --x) {
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == area) return {x, y};
    }
  }
  throw std::runtime_error("the window has no such part of its frame");
}

HWND OpenFileDialog(const ProgramProcess& program) {
  for (HWND window : program.OtherWindows()) {
    if (ClassOf(window) == kDialogClass && GetDlgItem(window, kFileNameBox)) return window;
  }
  return nullptr;
}

HWND WaitForFileDialog(const ProgramProcess& program) {
  HWND dialog = nullptr;
  testing::AssertionResult open = WaitFor(
      [&] {
        dialog = OpenFileDialog(program);
        return dialog && ThreadFocus(dialog) && IsChild(GetDlgItem(dialog, kFileNameBox), ThreadFocus(dialog));
      },
      "the file dialog to open with the focus in its name box");
  if (!open) {
    open << (dialog ? "; the dialog was open, its focus elsewhere" : "; no file dialog was open");
    ADD_FAILURE() << open.message();
  }
  return open ? dialog : nullptr;
}

void ChooseFileInOpenDialog(const ProgramProcess& program, const std::wstring& path) {
  HWND dialog = WaitForFileDialog(program);
  if (!dialog) throw std::runtime_error("the file dialog did not open with the focus in its name box");
  TypeText(path);
  PressKey(VK_RETURN);
  Require(program.WaitUntilClosed(dialog), "the file dialog did not take the name");
}

HWND WaitForFolderPicker(const ProgramProcess& program) {
  HWND picker = nullptr;
  const testing::AssertionResult open = WaitFor(
      [&] {
        for (HWND window : program.OtherWindows()) {
          if (ClassOf(window) == kDialogClass && GetDlgItem(window, kFolderTree) && IsWindowEnabled(window)) {
            picker = window;
          }
        }
        return picker != nullptr;
      },
      "the folder picker");
  if (!open) ADD_FAILURE() << open.message();
  return picker;
}

HWND FolderTree(HWND picker) { return GetDlgItem(picker, kFolderTree); }

}  // namespace vantrell::e2e
