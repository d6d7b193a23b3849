#include "ui/win32/key_commands.h"

#include "ui/win32/edit.h"
#include "ui/win32/form.h"
#include "ui/win32/win_control.h"

namespace vantrell {

namespace {

// Clear of the dialog ids (IDOK, IDCANCEL and the like) the form also gets as WM_COMMAND.
constexpr WORD kFirstId = 0x7000;

// What an edit does with the key on its own: undo, select all, the clipboard, deleting and
// moving the caret, with or without Shift or Ctrl (Alt+Backspace undoes too).
bool IsTextFieldKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  switch (message.wParam) {
    case VK_BACK:
    case VK_DELETE:
    case VK_INSERT:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return true;
    case 'Z':
    case 'A':
    case 'C':
    case 'V':
    case 'X':
      return GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
  }
  return false;
}

bool IsTextField(const WinControl* control) { return dynamic_cast<const Edit*>(control) != nullptr; }

void Release(HACCEL& handle) {
  if (handle) DestroyAcceleratorTable(handle);
  handle = nullptr;
}

}  // namespace

KeyCommands::~KeyCommands() {
  Release(formKeys_.handle);
  for (auto& [control, table] : controlKeys_) Release(table.handle);
}

void KeyCommands::Add(BYTE modifiers, WORD key, Command command) {
  AddTo(formKeys_, modifiers, key, std::move(command));
}

void KeyCommands::AddWhileFocused(WinControl& control, BYTE modifiers, WORD key, Command command) {
  AddTo(controlKeys_[&control], modifiers, key, std::move(command));
}

void KeyCommands::AddTo(Table& table, BYTE modifiers, WORD key, Command command) {
  const auto id = static_cast<WORD>(kFirstId + commands_.size());
  commands_.push_back(std::move(command));
  table.keys.push_back({static_cast<BYTE>(FVIRTKEY | modifiers), key, id});
  Release(table.handle);  // made again, with the new key, when next needed
}

bool KeyCommands::TranslateWith(Table& table, MSG& message) {
  if (table.keys.empty()) return false;
  if (!table.handle) table.handle = CreateAcceleratorTableW(table.keys.data(), static_cast<int>(table.keys.size()));
  return table.handle && TranslateAcceleratorW(form_.Handle(), table.handle, &message);
}

bool KeyCommands::Translate(MSG& message) {
  HWND form = form_.Handle();
  if (!form || GetActiveWindow() != form || !IsWindowEnabled(form)) return false;
  // Key messages go to the window with the focus.
  const WinControl* focusedControl = WinControl::FromHandle(message.hwnd);
  auto focused = controlKeys_.find(focusedControl);
  if (focused != controlKeys_.end() && TranslateWith(focused->second, message)) return true;
  if (IsTextField(focusedControl) && IsTextFieldKey(message)) return false;
  return TranslateWith(formKeys_, message);
}

bool KeyCommands::Run(WORD id) {
  if (id < kFirstId) return false;
  const auto index = static_cast<std::size_t>(id - kFirstId);
  if (index >= commands_.size()) return false;
  commands_[index]();
  return true;
}

}  // namespace vantrell
