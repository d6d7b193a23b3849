#pragma once
// TvEditButton: the flat tool button inside a browse field's right edge. It draws the
// platform's flat look (no frame at rest, a raised frame under the pointer, a sunken one
// while held down) and the field's glyph over it, and shows the arrow pointer.
#include "ui/win32/win_control.h"

namespace vantrell {

class TvCustomComboEdit;

class TvEditButton : public WinControl {
 public:
  static constexpr int kDefaultWidth = 22;

  explicit TvEditButton(TvCustomComboEdit& field);

  TvCustomComboEdit& Field() const { return field_; }
  // Pressed and held with the pointer over it.
  bool Down() const { return down_; }
  bool Hot() const { return hot_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintBackground(HDC dc, const RECT& client) override;

 private:
  void SetHot(bool hot);
  void SetDown(bool down);
  bool ContainsPoint(LPARAM lParam);
  void DrawGlyph(HDC dc, const RECT& client);

  TvCustomComboEdit& field_;
  bool hot_ = false;
  bool down_ = false;
  bool pressing_ = false;
};

}  // namespace vantrell
