#include "ui/win32/control.h"

#include "ui/property_values.h"
#include "ui/win32/application.h"
#include "ui/win32/form.h"
#include "ui/win32/win_control.h"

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

Form* Control::ParentForm() {
  Control* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<Form*>(control);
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
  anchoring_ = true;
  SetBounds(ApplyAnchorRule(anchorRule_, bounds_, parentWidth, parentHeight));
  anchoring_ = false;
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
  if (parent_ && align_ != Align::None) parent_->AlignControls();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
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
  parentFont_ = false;
  FontChanged();
}

void Control::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  if (!parentFont && parent_) font_.SetAttributes(parent_->GetFont().Attributes());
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

namespace {

Event* EventSlot(Control& control, const std::string& name) {
  struct Slot {
    const char* name;
    Event Control::*member;
  };
  static const Slot kSlots[] = {
      {"OnClick", &Control::OnClick},           {"OnDblClick", &Control::OnDblClick},
      {"OnMouseEnter", &Control::OnMouseEnter}, {"OnMouseLeave", &Control::OnMouseLeave},
      {"OnMouseMove", &Control::OnMouseMove},   {"OnKeyDown", &Control::OnKeyDown},
      {"OnKeyUp", &Control::OnKeyUp},
  };
  for (const Slot& slot : kSlots) {
    if (name == slot.name) return &(control.*slot.member);
  }
  return nullptr;
}

// A set of named flags, such as [akLeft, akTop], or-ed together.
template <typename Flag, std::size_t N>
unsigned FlagsValue(const DefProperty& property, const std::pair<std::string_view, Flag> (&names)[N]) {
  unsigned flags = 0;
  for (const Flag flag : EnumSetValue(property, names)) flags |= flag;
  return flags;
}

AnchorSet AnchorsValue(const DefProperty& property) {
  static const std::pair<std::string_view, Anchor> kNames[] = {
      {"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
  return FlagsValue(property, kNames);
}

unsigned FontStyleValue(const DefProperty& property) {
  static const std::pair<std::string_view, FontStyle> kNames[] = {
      {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
  return FlagsValue(property, kNames);
}

}  // namespace

// Font attributes of a definition (Font.Name = 'Tahoma' and so on) applied to a font.
bool ApplyFontProperty(FontAttributes& font, std::string_view attribute, const DefProperty& property) {
  static const std::pair<std::string_view, int> kCharsets[] = {{"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                                              {"ANSI_CHARSET", ANSI_CHARSET}};
  if (attribute == "Name") {
    font.name = StringValue(property);
  } else if (attribute == "Height") {
    font.height = IntegerValue(property);
  } else if (attribute == "Style") {
    font.style = FontStyleValue(property);
  } else if (attribute == "Color") {
    font.color = ColorValue(property);
  } else if (attribute == "Charset") {
    font.charset = EnumValue(property, kCharsets);
  } else {
    return false;
  }
  return true;
}

bool Control::SetProperty(const DefProperty& property) {
  const std::string& name = property.name;
  if (std::string_view attribute = SubPropertyName(name, "Font"); !attribute.empty()) {
    FontAttributes font = GetFont().Attributes();
    if (!ApplyFontProperty(font, attribute, property)) return false;
    SetFont(font);
    return true;
  }
  if (Event* slot = EventSlot(*this, name)) {
    Form* form = nullptr;
    for (Component* c = this; c && !form; c = c->Owner()) form = dynamic_cast<Form*>(c);
    if (!form) form = dynamic_cast<Form*>(this);
    if (!form) throw EDefinitionError(property.line, name + ": no form to take the handler");
    *slot = form->Handler(IdentifierValue(property), property.line);
    return true;
  }
  static const std::pair<std::string_view, Align> kAligns[] = {{"alNone", Align::None},   {"alTop", Align::Top},
                                                               {"alBottom", Align::Bottom}, {"alLeft", Align::Left},
                                                               {"alRight", Align::Right}, {"alClient", Align::Client}};
  static const std::pair<std::string_view, int> kCursors[] = {
      {"crDefault", crDefault}, {"crArrow", crArrow}, {"crIBeam", crIBeam}, {"crHandPoint", crHandPoint}};
  if (name == "Left") {
    bounds_.left = IntegerValue(property);
  } else if (name == "Top") {
    bounds_.top = IntegerValue(property);
  } else if (name == "Width") {
    bounds_.width = IntegerValue(property);
  } else if (name == "Height") {
    bounds_.height = IntegerValue(property);
  } else if (name == "Align") {
    align_ = EnumValue(property, kAligns);
  } else if (name == "Anchors") {
    anchors_ = AnchorsValue(property);
  } else if (name == "Visible") {
    visible_ = BooleanValue(property);
  } else if (name == "Enabled") {
    enabled_ = BooleanValue(property);
  } else if (name == "ParentFont") {
    SetParentFont(BooleanValue(property));
  } else if (name == "Color") {
    SetColor(ColorValue(property));
  } else if (name == "Caption" || name == "Text") {
    SetCaption(StringValue(property));
  } else if (name == "Hint") {
    hint_ = StringValue(property);
  } else if (name == "ShowHint") {
    showHint_ = BooleanValue(property);
  } else if (name == "Cursor") {
    cursor_ = EnumValue(property, kCursors);
  } else if (name == "ParentColor" || name == "ParentShowHint" || name == "ParentBackground") {
    // Colours and hints are always explicit in our definitions.
  } else {
    return Component::SetProperty(property);
  }
  return true;
}

}  // namespace vantrell
