#pragma once
// Label: windowless text drawn on its parent. AutoSize makes it as large as its text;
// derived labels change how the text is drawn by overriding DoDrawText.
#include "ui/text_layout.h"
#include "ui/win32/control.h"

namespace vantrell {

class WinControl;

enum class TextAlignment { Left, Right, Center };

class Label : public Control {
 public:
  explicit Label(Component* owner);

  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool ShowAccelChar() const { return showAccelChar_; }
  TextLayout Layout() const { return layout_; }
  WinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(WinControl* control) { focusControl_ = control; }

  // Resizes the label to its text when AutoSize is on.
  void AdjustBounds();
  // The width and height the caption needs: what AutoSize makes the label.
  Bounds MeasuredSize();

  void Paint(HDC dc) override;
  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;

 protected:
  // Draws (or, with DT_CALCRECT, measures) the caption in `rect` with DrawText flags.
  virtual void DoDrawText(HDC dc, RECT& rect, UINT flags);
  // The DrawText flags of a normal paint.
  UINT DrawTextFlags() const;
  // The caption as DrawText gets it (a lone & or an empty caption measures as a space).
  std::string DrawnCaption(UINT flags) const;
  void CaptionChanged() override;
  void FontChanged() override;

 private:
  TextAlignment alignment_ = TextAlignment::Left;
  TextLayout layout_ = TextLayout::Top;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  WinControl* focusControl_ = nullptr;
};

}  // namespace vantrell
