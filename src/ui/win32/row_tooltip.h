#pragma once
// A tooltip over one row of a list at a time: resting the pointer on a row shows that row's
// text, and moving to another row changes the text or hides the tip. Rows are found by the
// list; this only keeps the tooltip window and its one tool in step.
#include <windows.h>

#include <string>

namespace vantrell {

class RowTooltip {
 public:
  RowTooltip() = default;
  ~RowTooltip();
  RowTooltip(const RowTooltip&) = delete;
  RowTooltip& operator=(const RowTooltip&) = delete;

  // Makes the tooltip window for `list`, which owns it.
  void Create(HWND list);
  // The row the pointer is over, in the list's client coordinates, and its text; empty text
  // shows nothing.
  void Show(const RECT& row, const std::string& text);
  void Hide() { Show({}, ""); }
  // Hands the tooltip a pointer message of the list, once Show has placed the tool for it.
  void Relay(UINT message, WPARAM wParam, LPARAM lParam);
  HWND Handle() const { return tooltip_; }

 private:
  void UpdateTool();

  HWND tooltip_ = nullptr;
  HWND list_ = nullptr;
  RECT row_{};
  std::wstring text_;
};

}  // namespace vantrell
