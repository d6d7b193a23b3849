#pragma once
// Control: something with a place on a parent. Windowless controls (labels, images) are
// painted and fed mouse input by their parent; WinControl adds a window of its own.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "ui/alignment.h"
#include "ui/anchors.h"
#include "ui/geometry.h"
#include "ui/win32/colors.h"
#include "ui/win32/component.h"
#include "ui/win32/font.h"

namespace vantrell {

class Control;
class WinControl;
class Form;

using Event = std::function<void(Control& sender)>;

// Applies one font attribute of a definition (`attribute` is what follows "Font.": Name,
// Height, Style, Color, Charset); false for an attribute it does not know.
bool ApplyFontProperty(FontAttributes& font, std::string_view attribute, const DefProperty& property);

// Cursor numbers as window definitions write them.
inline constexpr int crDefault = 0;
inline constexpr int crArrow = -2;
inline constexpr int crIBeam = -4;
inline constexpr int crHandPoint = -21;

class Control : public Component {
 public:
  explicit Control(Component* owner);
  ~Control() override;

  WinControl* Parent() const { return parent_; }
  virtual void SetParent(WinControl* parent);
  // The form this control stands on (itself for a form), or null.
  Form* ParentForm();
  const Form* ParentForm() const;
  // Dots per inch of the screen the control's form is shown on: the designed 96 until the
  // form knows its screen.
  int Dpi() const;
  // The bounds the window definition gave, at 96 dpi; the form places the control by them at
  // every scale. A control made in code has none and is placed by whoever made it.
  void SetDesignBounds(const Bounds& bounds) { designBounds_ = bounds; hasDesignBounds_ = true; }
  // Places the control by its designed bounds and makes its font for `dpi`; the form calls it
  // for each control when it learns its screen's scale.
  void RescaleFromDesign(int dpi);
  // Takes the anchor rule afresh where the control stands now (after the form was rescaled).
  void RestartAnchoring() { CaptureAnchorRule(); }
  // The form moved to a screen of another scale (Dpi() is already the new one).
  virtual void DpiChanged() {}

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds);
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
  void SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
  void SetWidth(int width) { SetBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
  void SetHeight(int height) { SetBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

  Align GetAlign() const { return align_; }
  void SetAlign(Align align);
  AnchorSet Anchors() const { return anchors_; }
  void SetAnchors(AnchorSet anchors);
  // How the control follows its parent's size, as taken when it was last placed.
  const AnchorRule& GetAnchorRule() const { return anchorRule_; }
  // Re-applies the anchor rule after the parent's client area changed.
  void ParentResized(int parentWidth, int parentHeight);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Visible and enabled, and so is every parent up to the form.
  bool Showing() const;

  // The font to draw with: the parent's while ParentFont is on.
  const Font& GetFont() const;
  void SetFont(const FontAttributes& attributes);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  // The parent's font changed; a control that uses it follows.
  void ParentFontChanged() {
    if (parentFont_) FontChanged();
  }

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);
  // The role (ROLE_SYSTEM_*) a screen reader is told when the control's kind does not say it,
  // as for a picture that is a link; 0 for the one its kind gives.
  long AccessibleRole() const { return accessibleRole_; }
  void SetAccessibleRole(long role) { accessibleRole_ = role; }

  Event OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnMouseMove, OnKeyDown, OnKeyUp;

  virtual bool IsWindowed() const { return false; }
  // Windowless controls draw here, with the device context's origin at their top-left.
  virtual void Paint(HDC /*dc*/) {}
  virtual void Invalidate();

  // Mouse input; a parent calls these for its windowless children.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void MouseMove(int x, int y);
  virtual void Click();
  virtual void DblClick();

  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;

 protected:
  // Placement, visibility and so on changed; WinControl moves its window.
  virtual void BoundsChanged();
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void FontChanged();
  virtual void ColorChanged() { Invalidate(); }
  virtual void CaptionChanged() { Invalidate(); }
  void RaiseEvent(const Event& event);
  void CaptureAnchorRule();

  Bounds bounds_;
  bool anchoring_ = false;

 private:
  WinControl* parent_ = nullptr;
  Align align_ = Align::None;
  AnchorSet anchors_ = kDefaultAnchors;
  AnchorRule anchorRule_;
  Bounds designBounds_;
  bool hasDesignBounds_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  Font font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  int cursor_ = crDefault;
  long accessibleRole_ = 0;
};

}  // namespace vantrell
