#pragma once
// The scroll bars that the platform's list draws inside its own calls: under Wine it sets its
// scroll bars with redraw on, and they are drawn at once, not in a later paint message. Times
// that drawing apart by wrapping the SetScrollInfo the list's library imports (in this process
// only): a call with redraw costs its drawing on top of the same call without it.
#include <windows.h>

namespace vantrell::bench {

class ScrollBarDrawingTimer {
 public:
  // Over the library whose window procedure `list` has; Active() tells whether it took.
  explicit ScrollBarDrawingTimer(HWND list);
  ~ScrollBarDrawingTimer();
  ScrollBarDrawingTimer(const ScrollBarDrawingTimer&) = delete;
  ScrollBarDrawingTimer& operator=(const ScrollBarDrawingTimer&) = delete;

  bool Active() const;
  // Milliseconds of drawing so far, while the timer lives; a running total.
  static double DrawnMs();
};

}  // namespace vantrell::bench
