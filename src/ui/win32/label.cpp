#include "ui/win32/label.h"

#include "graphics/win32/gdi.h"
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/win_control.h"

namespace vantrell {

Label::Label(Component* owner) : Control(owner) {}

void Label::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void Label::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  AdjustBounds();
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

UINT Label::DrawTextFlags() const {
  UINT flags = DT_EXPANDTABS;
  if (wordWrap_) flags |= DT_WORDBREAK;
  if (!showAccelChar_) flags |= DT_NOPREFIX;
  switch (alignment_) {
    case TextAlignment::Left:
      flags |= DT_LEFT;
      break;
    case TextAlignment::Right:
      flags |= DT_RIGHT;
      break;
    case TextAlignment::Center:
      flags |= DT_CENTER;
      break;
  }
  return flags;
}

std::string Label::DrawnCaption(UINT flags) const {
  std::string text = Caption();
  if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += ' ';
  return text;
}

void Label::DoDrawText(HDC dc, RECT& rect, UINT flags) {
  std::string text = DrawnCaption(flags);
  SelectedObject font(dc, GetFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  if (!Enabled() && !(flags & DT_CALCRECT) && SystemColoursInForce()) {
    // The theme's own colour for what cannot be used; its contrast is the theme's to choose.
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text.c_str(), -1, &rect, flags);
    return;
  }
  if (!Enabled() && !(flags & DT_CALCRECT)) {
    // The platform's engraved look: highlight one pixel down-right, shadow in place.
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(dc, text.c_str(), -1, &shifted, flags);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    DrawTextA(dc, text.c_str(), -1, &rect, flags);
    return;
  }
  SetTextColor(dc, TextColorToRgb(GetFont().Color()));
  DrawTextA(dc, text.c_str(), -1, &rect, flags);
}

Bounds Label::MeasuredSize() {
  WindowDc screen(nullptr);
  RECT rect{0, 0, wordWrap_ ? Width() : 0, 0};
  DoDrawText(screen.Get(), rect, DrawTextFlags() | DT_CALCRECT);
  return {0, 0, rect.right, rect.bottom};
}

void Label::AdjustBounds() {
  if (!autoSize_ || Loading()) return;
  const Bounds size = MeasuredSize();
  int left = Left();
  // A right-aligned label keeps its right edge, a centred one its centre.
  if (alignment_ == TextAlignment::Right) left = Left() + Width() - size.width;
  if (alignment_ == TextAlignment::Center) left = Left() + (Width() - size.width) / 2;
  SetBounds({left, Top(), size.width, size.height});
}

void Label::Paint(HDC dc) {
  RECT client{0, 0, Width(), Height()};
  if (!transparent_) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(ColorToRgb(Color())));
    FillRect(dc, &client, brush.Get());
  }
  UINT flags = DrawTextFlags();
  if (layout_ != TextLayout::Top) {
    RECT measured = client;
    DoDrawText(dc, measured, flags | DT_CALCRECT);
    OffsetRect(&client, 0, TextLayoutOffset(layout_, Height(), measured.bottom));
  }
  DoDrawText(dc, client, flags);
}

void Label::CaptionChanged() {
  AdjustBounds();
  Invalidate();
}

void Label::FontChanged() {
  AdjustBounds();
  Invalidate();
}

void Label::Loaded() {
  Control::Loaded();
  AdjustBounds();
}

bool Label::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, TextAlignment> kAlignments[] = {
      {"taLeftJustify", TextAlignment::Left},
      {"taRightJustify", TextAlignment::Right},
      {"taCenter", TextAlignment::Center}};
  static const std::pair<std::string_view, TextLayout> kLayouts[] = {
      {"tlTop", TextLayout::Top}, {"tlCenter", TextLayout::Center}, {"tlBottom", TextLayout::Bottom}};
  static const PropertyTable<Label> kProperties{
      {"Alignment", Stores(&Label::alignment_, Enum(kAlignments))},
      {"Layout", Stores(&Label::layout_, Enum(kLayouts))},
      {"AutoSize", Stores(&Label::autoSize_, BooleanValue)},
      {"WordWrap", Stores(&Label::wordWrap_, BooleanValue)},
      {"Transparent", Stores(&Label::transparent_, BooleanValue)},
      {"ShowAccelChar", Stores(&Label::showAccelChar_, BooleanValue)},
  };
  return kProperties.Set(*this, property) || Control::SetProperty(property);
}

}  // namespace vantrell
