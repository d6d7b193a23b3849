#include "win/controls/field_fixture.h"

#include <commdlg.h>

#include <vector>

#include "win/support/gui_test.h"
#include "win/support/modal_answerer.h"

namespace vantrell::test {

namespace {

// Control ids of the Explorer-style file dialog.
constexpr int kFileTypeList = 0x470;  // cmb1
constexpr int kNameBox = 0x47c;       // cmb13

void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = path + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

Bounds BoundsOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

ScratchFolder::ScratchFolder() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  path_ = std::string(temp) + "vantrell-fields-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(GetTickCount());
  CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

std::string ScratchFolder::MakeFolder(const std::string& relative) const {
  std::string path = path_;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('\\', start);
    if (end == std::string::npos) end = relative.size();
    path.append(1, '\\').append(relative, start, end - start);
    CreateDirectoryA(path.c_str(), nullptr);
    start = end + 1;
  }
  return path;
}

std::string ScratchFolder::MakeFile(const std::string& relative) const {
  const std::string path = path_ + "\\" + relative;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return path;
}

void MainWindowFieldsTest::SetUp() {
  MainWindowFixture::SetUp();
  char directory[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, directory);
  workingDirectory_ = directory;
  Open();
}

void MainWindowFieldsTest::TearDown() {
  EXPECT_EQ(TakeErrorBoxMessages(), std::vector<std::string>{});
  MainWindowFixture::TearDown();
  SetCurrentDirectoryA(workingDirectory_.c_str());
}

void MainWindowFieldsTest::ClickButton(TvCustomComboEdit& field) {
  HWND button = field.Button().Handle();
  RECT client;
  GetClientRect(button, &client);
  ClickAt(button, client.right / 2, client.bottom / 2);
}

void MainWindowFieldsTest::FocusField(WinControl& field) {
  SetForegroundWindow(Window());
  PumpMessages();
  field.SetFocus();
  PumpMessages();
}

std::string FieldsWindow(std::initializer_list<FieldDefinition> fields) {
  std::string definition = "object Fields: TForm\n  ClientWidth = 400\n  ClientHeight = 300\n";
  for (const FieldDefinition& field : fields) {
    definition += std::string("  object ") + field.name + ": TvEdit\n    Left = 100\n    Top = " +
                  std::to_string(field.top) + "\n    Width = 150\n    Height = 21\n" + field.before +
                  "    BoundLabel.Active = True\n    BoundLabel.Caption = '" + field.caption +
                  "'\n    BoundLabel.Layout = cpLeft\n" + field.after + "  end\n";
  }
  return definition + "end\n";
}

void PressKeys(std::initializer_list<WORD> modifiers, WORD key) {
  for (WORD modifier : modifiers) SendKey(modifier, false);
  SendKey(key, false);
  SendKey(key, true);
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) SendKey(*it, true);
  PumpMessages();
}

void TypeText(const std::string& text) {
  for (char c : text) {
    const SHORT scan = VkKeyScanA(c);
    if (HIBYTE(scan) & 1) {
      PressKeys({VK_SHIFT}, LOBYTE(scan));
    } else {
      PressKeys({}, LOBYTE(scan));
    }
  }
}

bool IsFileDialog(HWND window) { return ClassName(window) == "#32770" && GetDlgItem(window, kNameBox); }

FileDialogView ReadFileDialog(HWND dialog) {
  FileDialogView view;
  if (!IsFileDialog(dialog)) return view;
  char folder[MAX_PATH] = {};
  SendMessageA(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  view.folder = folder;
  view.fileName = WindowText(GetDlgItem(dialog, kNameBox));
  HWND types = GetDlgItem(dialog, kFileTypeList);
  view.filter = WindowText(types);
  view.filterCount = static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0));
  view.bounds = WindowBoundsOf(dialog);
  return view;
}

bool ChooseInFileDialog(HWND dialog, const std::string& path) {
  SendMessageA(dialog, CDM_SETCONTROLTEXT, kNameBox, reinterpret_cast<LPARAM>(path.c_str()));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  return true;
}

bool CancelDialog(HWND dialog) {
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  return true;
}

void RunDialog(const std::function<void()>& action, const std::function<bool(HWND)>& isDialog,
               const std::function<void(HWND)>& opened, const std::function<bool(HWND)>& answer) {
  bool open = false;
  ModalAnswerer answerer([&](HWND window) {
    if (!isDialog(window)) return false;
    if (!open) {
      open = true;
      opened(window);
    }
    return answer(window);
  });
  action();
  EXPECT_EQ(answerer.Answered(), 1);
  EXPECT_FALSE(answerer.WatchdogFired());
}

Bounds MonitorBoundsOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return BoundsOf(monitor.rcMonitor);
}

Bounds WindowBoundsOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return BoundsOf(rect);
}

}  // namespace vantrell::test
