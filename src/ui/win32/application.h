#pragma once
// The application object: module handle, title, its hidden window, who owns dialogs, the
// forms, the message loop, cursors and the one place where a command's unhandled error is
// shown.
#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrell {

class Form;
class KeyCommands;

class Application {
 public:
  static Application& Instance();

  void Initialize(HINSTANCE module);
  HINSTANCE ModuleHandle() const { return module_; }
  // The hidden top-level window of the program; never shown, not in the task bar.
  HWND Handle();
  // The window that owns a dialog opened now: the program's active window (the main window,
  // the About box, or a dialog open over them), else the main window, else none. Never the
  // hidden window: a dialog it owned could go behind the window it was opened from.
  HWND DialogOwner();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // With it on, the main form stands in the task bar itself.
  bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }
  void SetMainFormOnTaskBar(bool on) { mainFormOnTaskBar_ = on; }

  // Takes ownership; the first form added is the main form.
  Form& AddForm(std::unique_ptr<Form> form);
  Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
  // Destroys every form, newest first.
  void DestroyForms();

  // The keys of the main form's commands, tried on every message before the dialog keys.
  void SetKeyCommands(KeyCommands* commands) { keyCommands_ = commands; }
  // Unless others were set since.
  void ForgetKeyCommands(const KeyCommands* commands) {
    if (keyCommands_ == commands) keyCommands_ = nullptr;
  }

  // Shows the main form, then runs `whenShown` (start-up work that the first window does not
  // need), then the message loop until the main form closes.
  void Run(const std::function<void()>& whenShown = {});
  // Gets and dispatches one message; false once WM_QUIT arrived (it is posted again).
  bool ProcessMessage();
  // Dispatches everything waiting, then returns.
  void ProcessMessages();

  // Shows an error that ended a command: through the error box the program installs,
  // or a plain message box until then.
  void HandleException(std::exception_ptr error);
  using ErrorBox = std::function<void(Application& application, const std::string& message)>;
  void SetErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

  // Cursor numbers to cursors: crDefault is the arrow; crHandPoint the program's own hand.
  // The program's own cursors come at the size drawn for the screen of `dpi`.
  HCURSOR CursorHandle(int cursor, int dpi);

 private:
  Application() = default;
  void DispatchOne(MSG& message);

  HINSTANCE module_ = nullptr;
  HWND handle_ = nullptr;
  std::string title_;
  bool mainFormOnTaskBar_ = false;
  std::vector<std::unique_ptr<Form>> forms_;
  ErrorBox errorBox_;
  KeyCommands* keyCommands_ = nullptr;
  std::map<std::pair<int, int>, HCURSOR> cursors_;  // by cursor number and dpi, for the run
};

}  // namespace vantrell
