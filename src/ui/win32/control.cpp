#include "ui/win32/control.h"

#include <utility>

#include "ui/win32/form.h"
#include "ui/win32/win_control.h"
#include "ui/win32/windowless_accessibility.h"

namespace vantrell {

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
  if (parent_) parent_->RemoveChild(this);
}

void Control::SetParent(WinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->InsertChild(this);
}

Form* Control::ParentForm() { return const_cast<Form*>(std::as_const(*this).ParentForm()); }

const Form* Control::ParentForm() const {
  const Control* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<const Form*>(control);
}

int Control::Dpi() const {
  const Form* form = ParentForm();
  return form ? form->ScreenDpi() : kDesignDpi;
}

void Control::RescaleFromDesign(int dpi) {
  const bool ownFontRescaled = font_.SetDpi(dpi) && !parentFont_;
  if (hasDesignBounds_) SetBounds(ScaleBounds(designBounds_, dpi));
  // Also when the font is the parent's, already rescaled: a label that sizes itself to its
  // text measures again after its designed bounds were put back.
  if (ownFontRescaled || hasDesignBounds_) FontChanged();
}

void Control::SetBounds(const Bounds& bounds) {
  if (bounds == bounds_) return;
  Bounds old = bounds_;
  bounds_ = bounds;
  if (!anchoring_ && !Loading()) CaptureAnchorRule();
  if (parent_ && !IsWindowed() && visible_) {
    // The parent paints a windowless control: clear where it was, draw where it is now.
    parent_->InvalidateArea(old);
    parent_->InvalidateArea(bounds_);
  }
  BoundsChanged();
  if (!IsWindowed()) {
    if (Form* form = ParentForm()) form->GetHints().UpdateTool(*this);
    NotifyAccessibleEvent(*this, EVENT_OBJECT_LOCATIONCHANGE);
  }
  if (parent_ && align_ != Align::None && !anchoring_) parent_->AlignControls();
}

void Control::SetAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void Control::SetAnchors(AnchorSet anchors) {
  anchors_ = anchors;
  if (!Loading()) CaptureAnchorRule();
}

void Control::CaptureAnchorRule() {
  if (!parent_) return;
  Bounds client = parent_->ClientBounds();
  anchorRule_ = vantrell::CaptureAnchorRule(anchors_, bounds_, client.width, client.height);
}

void Control::ParentResized(int parentWidth, int parentHeight) {
  if (align_ != Align::None || anchors_ == kDefaultAnchors) return;
  // While the form puts its controls back at their designed bounds, the rules are taken anew after.
  if (Form* form = ParentForm(); form && form->AnchorsHeld()) return;
  anchoring_ = true;
  SetBounds(ApplyAnchorRule(anchorRule_, bounds_, parentWidth, parentHeight));
  anchoring_ = false;
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
  NotifyAccessibleEvent(*this, visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
  if (parent_ && align_ != Align::None) parent_->AlignControls();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
  NotifyAccessibleEvent(*this, EVENT_OBJECT_STATECHANGE);
}

bool Control::Showing() const {
  for (const Control* control = this; control; control = control->parent_) {
    if (!control->visible_ || !control->enabled_) return false;
  }
  return true;
}

const Font& Control::GetFont() const {
  if (parentFont_ && parent_) return parent_->GetFont();
  return font_;
}

void Control::SetFont(const FontAttributes& attributes) {
  font_.SetAttributes(attributes);
  font_.SetDpi(Dpi());
  parentFont_ = false;
  FontChanged();
}

void Control::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  if (!parentFont && parent_) font_.SetAttributes(parent_->GetFont().Attributes());
  font_.SetDpi(Dpi());
  parentFont_ = parentFont;
  FontChanged();
}

void Control::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void Control::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
  NotifyCaptionChanged(*this);
}

void Control::SetCursor(int cursor) {
  cursor_ = cursor;
  if (parent_) parent_->RefreshCursor();
}

void Control::Invalidate() {
  if (parent_ && visible_) parent_->InvalidateArea(bounds_);
}

void Control::BoundsChanged() {}

void Control::VisibleChanged() {
  if (parent_) parent_->InvalidateArea(bounds_);
}

void Control::EnabledChanged() { Invalidate(); }

void Control::FontChanged() { Invalidate(); }

void Control::RaiseEvent(const Event& event) {
  if (event) event(*this);
}

void Control::MouseEnter() { RaiseEvent(OnMouseEnter); }
void Control::MouseLeave() { RaiseEvent(OnMouseLeave); }
void Control::MouseMove(int, int) { RaiseEvent(OnMouseMove); }
void Control::Click() { RaiseEvent(OnClick); }
void Control::DblClick() { RaiseEvent(OnDblClick); }

void Control::Loaded() { CaptureAnchorRule(); }

}  // namespace vantrell
