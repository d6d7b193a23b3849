// Reading a control's properties out of its window definition: positions, alignment,
// anchors, flags, colours, cursors, the font attributes and the event handlers by name.
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/control.h"
#include "ui/win32/form.h"

namespace vantrell {

namespace {

// The handler a definition names for one of the control's events, from the form that owns the
// control (or is it).
Event HandlerOfOwningForm(Control& control, const DefProperty& property) {
  Form* form = nullptr;
  for (Component* c = &control; c && !form; c = c->Owner()) form = dynamic_cast<Form*>(c);
  if (!form) throw EDefinitionError(property.line, property.name + ": no form to take the handler");
  return form->Handler(IdentifierValue(property), property.line);
}

auto Handles(Event Control::*event) {
  return [event](Control& control, const DefProperty& property) {
    control.*event = HandlerOfOwningForm(control, property);
  };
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
  static const PropertyTable<FontAttributes> kAttributes{
      {"Name", Stores(&FontAttributes::name, StringValue)},
      {"Height", Stores(&FontAttributes::height, IntegerValue)},
      {"Style", Stores(&FontAttributes::style, FontStyleValue)},
      {"Color", Stores(&FontAttributes::color, ColorValue)},
      {"Charset", Stores(&FontAttributes::charset, Enum(kCharsets))},
  };
  return kAttributes.Set(font, attribute, property);
}

bool Control::SetProperty(const DefProperty& property) {
  if (std::string_view attribute = SubPropertyName(property.name, "Font"); !attribute.empty()) {
    FontAttributes font = GetFont().Attributes();
    if (!ApplyFontProperty(font, attribute, property)) return false;
    SetFont(font);
    return true;
  }
  static const std::pair<std::string_view, Align> kAligns[] = {{"alNone", Align::None},   {"alTop", Align::Top},
                                                               {"alBottom", Align::Bottom}, {"alLeft", Align::Left},
                                                               {"alRight", Align::Right}, {"alClient", Align::Client}};
  static const std::pair<std::string_view, int> kCursors[] = {
      {"crDefault", crDefault}, {"crArrow", crArrow}, {"crIBeam", crIBeam}, {"crHandPoint", crHandPoint}};
  static const PropertyTable<Control> kProperties{
      {"Left", [](Control& control, const DefProperty& p) { control.bounds_.left = IntegerValue(p); }},
      {"Top", [](Control& control, const DefProperty& p) { control.bounds_.top = IntegerValue(p); }},
      {"Width", [](Control& control, const DefProperty& p) { control.bounds_.width = IntegerValue(p); }},
      {"Height", [](Control& control, const DefProperty& p) { control.bounds_.height = IntegerValue(p); }},
      {"Align", Stores(&Control::align_, Enum(kAligns))},
      {"Anchors", Stores(&Control::anchors_, AnchorsValue)},
      {"Visible", Stores(&Control::visible_, BooleanValue)},
      {"Enabled", Stores(&Control::enabled_, BooleanValue)},
      {"ParentFont", Calls(&Control::SetParentFont, BooleanValue)},
      {"Color", Calls(&Control::SetColor, ColorValue)},
      {"Caption", Calls(&Control::SetCaption, StringValue)},
      {"Text", Calls(&Control::SetCaption, StringValue)},
      {"Hint", Stores(&Control::hint_, StringValue)},
      {"ShowHint", Stores(&Control::showHint_, BooleanValue)},
      {"Cursor", Stores(&Control::cursor_, Enum(kCursors))},
      // Colours and hints are always explicit in our definitions.
      {"ParentColor", kIgnored},
      {"ParentShowHint", kIgnored},
      {"ParentBackground", kIgnored},
      {"OnClick", Handles(&Control::OnClick)},
      {"OnDblClick", Handles(&Control::OnDblClick)},
      {"OnMouseEnter", Handles(&Control::OnMouseEnter)},
      {"OnMouseLeave", Handles(&Control::OnMouseLeave)},
      {"OnMouseMove", Handles(&Control::OnMouseMove)},
      {"OnKeyDown", Handles(&Control::OnKeyDown)},
      {"OnKeyUp", Handles(&Control::OnKeyUp)},
  };
  return kProperties.Set(*this, property) || Component::SetProperty(property);
}

}  // namespace vantrell
