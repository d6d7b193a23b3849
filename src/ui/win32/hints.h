#pragma once
// The tooltips of one form: every control that shows its hint gets a tool; windowless
// controls get a rectangle on their parent that follows them when they move. A child window
// without a hint of its own shows its parent's.
#include <windows.h>

#include <string>

namespace vantrell {

class Control;
class WinControl;

class Hints {
 public:
  Hints() = default;
  ~Hints();
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;

  // Creates the tooltip window for the form and adds every hinted control below it.
  void Attach(WinControl& form);
  void UpdateTool(Control& control);
  HWND Handle() const { return tooltip_; }

 private:
  // `parentHint`: what the pointer over `parent` shows (empty: nothing).
  void AddTools(WinControl& parent, const std::string& parentHint);
  void AddTool(Control& control, const std::string& hint);
  HWND tooltip_ = nullptr;
};

}  // namespace vantrell
