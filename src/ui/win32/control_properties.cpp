// Reading a control's properties out of its window definition: positions, alignment,
// anchors, flags, colours, cursors, the font attributes and the event handlers by name.
#include "ui/property_values.h"
#include "ui/win32/control.h"
#include "ui/win32/form.h"

namespace vantrell {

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
