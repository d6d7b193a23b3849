#pragma once
// The keys that run a form's commands, as accelerator tables. They act only while their form
// is the active window and enabled, so never while one of its modal dialogs is open; a key
// bound to a control acts only while that control has the focus, and elsewhere reaches the
// focused control as usual (Delete edits a field's text). A form's key that a text field uses
// itself (Ctrl+Z, Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Delete, Backspace, Insert, Home, End, the
// arrows) reaches the field while one has the focus, and runs the command elsewhere.
#include <windows.h>

#include <functional>
#include <map>
#include <vector>

namespace vantrell {

class Form;
class WinControl;

class KeyCommands {
 public:
  using Command = std::function<void()>;

  explicit KeyCommands(Form& form) : form_(form) {}
  ~KeyCommands();
  KeyCommands(const KeyCommands&) = delete;
  KeyCommands& operator=(const KeyCommands&) = delete;

  // `modifiers` is a combination of FCONTROL, FSHIFT and FALT; `key` a virtual-key code.
  void Add(BYTE modifiers, WORD key, Command command);
  void AddWhileFocused(WinControl& control, BYTE modifiers, WORD key, Command command);

  // Turns a key message into its command, run through the form's WM_COMMAND; true when it did.
  bool Translate(MSG& message);
  // The form's WM_COMMAND from an accelerator: runs the command; false for an id not ours.
  bool Run(WORD id);

 private:
  struct Table {
    std::vector<ACCEL> keys;
    HACCEL handle = nullptr;
  };
  void AddTo(Table& table, BYTE modifiers, WORD key, Command command);
  bool TranslateWith(Table& table, MSG& message);

  Form& form_;
  std::vector<Command> commands_;  // by accelerator id, from kFirstId on
  Table formKeys_;
  std::map<const WinControl*, Table> controlKeys_;
};

}  // namespace vantrell
