#pragma once
// The tooltips of one form: every control that shows its hint gets a tool; windowless
// controls get a rectangle on their parent that follows them when they move.
#include <windows.h>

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
  void AddTool(Control& control);
  void UpdateTool(Control& control);
  HWND Handle() const { return tooltip_; }

 private:
  void AddTools(WinControl& parent);
  HWND tooltip_ = nullptr;
};

}  // namespace vantrell
