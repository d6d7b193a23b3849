#include "controls/win32/effect_label.h"

#include "controls/effect_label_scaling.h"
#include "graphics/win32/gdi.h"
#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

static_assert(clNone == kClNone, "the label pipeline and the layer agree on clNone");

namespace {

TextRect ToTextRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const TextRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Sets `field` to `value`; answers whether that changed it.
template <typename T>
bool ChangeTo(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

TvCustomLabel::TvCustomLabel(Component* owner) : Label(owner) { SetTransparent(true); }

bool TvLabel::SetProperty(const DefProperty& property) {
  static const PropertyTable<TvLabel> kProperties{
      {"UseSkinColor", Stores(&TvLabel::useSkinColor_, BooleanValue)},
  };
  return kProperties.Set(*this, property) || TvCustomLabel::SetProperty(property);
}

void TvShadow::SetMode(TvShadowMode mode) {
  if (ChangeTo(settings_.mode, mode)) label_.Invalidate();
}

void TvShadow::SetColor(TColor color) {
  if (!ChangeTo(settings_.color, color)) return;
  StoreComponents();
  label_.Invalidate();
}

void TvShadow::SetBlurCount(int count) {
  if (ChangeTo(settings_.blurCount, count)) label_.Invalidate();
}

void TvShadow::SetDistance(int distance) {
  if (ChangeTo(settings_.distance, distance)) label_.Invalidate();
}

void TvShadow::StoreComponents() { components_ = ColourComponents(ColorToRgb(settings_.color)); }

bool TvShadow::SetProperty(std::string_view name, const DefProperty& property) {
  static const std::pair<std::string_view, TvShadowMode> kModes[] = {
      {"smNone", TvShadowMode::smNone}, {"smCustom", TvShadowMode::smCustom}, {"smSkin1", TvShadowMode::smSkin1}};
  static const PropertyTable<TvShadow> kProperties{
      {"Mode", Calls(&TvShadow::SetMode, Enum(kModes))},
      {"Color", Calls(&TvShadow::SetColor, ColorValue)},
      {"BlurCount", Calls(&TvShadow::SetBlurCount, IntegerValue)},
      {"Distance", Calls(&TvShadow::SetDistance, IntegerValue)},
  };
  return kProperties.Set(*this, name, property);
}

void TvKind::SetKindType(TvKindType type) {
  if (ChangeTo(kindType_, type)) label_.Invalidate();
}

void TvKind::SetColor(TColor color) {
  if (ChangeTo(color_, color)) label_.Invalidate();
}

bool TvKind::SetProperty(std::string_view name, const DefProperty& property) {
  static const std::pair<std::string_view, TvKindType> kTypes[] = {
      {"ktStandard", TvKindType::ktStandard}, {"ktCustom", TvKindType::ktCustom}, {"ktSkin", TvKindType::ktSkin}};
  static const PropertyTable<TvKind> kProperties{
      {"KindType", Calls(&TvKind::SetKindType, Enum(kTypes))},
      {"Color", Calls(&TvKind::SetColor, ColorValue)},
  };
  return kProperties.Set(*this, name, property);
}

TvLabelFX::TvLabelFX(Component* owner) : TvCustomLabel(owner) { shadow_.StoreComponents(); }

bool TvLabelFX::SetProperty(const DefProperty& property) {
  if (std::string_view name = SubPropertyName(property.name, "Shadow"); !name.empty()) {
    return shadow_.SetProperty(name, property);
  }
  if (std::string_view name = SubPropertyName(property.name, "Kind"); !name.empty()) {
    return kind_.SetProperty(name, property);
  }
  return TvCustomLabel::SetProperty(property);
}

COLORREF TvLabelFX::TextColour() const {
  return TextColorToRgb(LabelTextColour(kind_.KindType(), Color(), kind_.Color()));
}

void TvLabelFX::DrawCaption(HDC dc, RECT& rect, UINT flags, COLORREF colour) {
  SelectedObject font(dc, GetFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  if (flags & DT_CALCRECT) {
    const std::string text = DrawnCaption(flags);
    DrawTextA(dc, text.c_str(), -1, &rect, flags);
  } else {
    // Painting draws the caption itself: no copy, so no allocation per paint.
    DrawTextA(dc, Caption().c_str(), -1, &rect, flags);
  }
}

void TvLabelFX::DoDrawText(HDC dc, RECT& rect, UINT flags) {
  const bool measuring = (flags & DT_CALCRECT) != 0;
  const ShadowSettings shadow = ShadowAtDpi(shadow_.Settings(), Dpi());
  const LabelPaint paint = ChooseLabelPaint(shadow, Enabled(), measuring, SystemColoursInForce());
  if (paint != LabelPaint::Plain && shadow.mode == TvShadowMode::smSkin1) shadow_.StoreComponents();
  switch (paint) {
    case LabelPaint::Plain:
    case LabelPaint::Engraved:
      // The platform label's drawing: the Font colour, or the engraved look when disabled.
      Label::DoDrawText(dc, rect, flags);
      return;
    case LabelPaint::TextOnly:
      DrawCaption(dc, rect, flags, TextColour());
      if (measuring && CastsShadow(shadow)) {
        insets_ = MeasuredInsets(shadow.distance, shadow.blurCount);
        rect = ToRect(EnlargeForShadow(ToTextRect(rect), insets_));
      }
      return;
    case LabelPaint::Shadowed:
      PaintShadowed(dc, rect, flags);
      return;
    case LabelPaint::TextWithoutShadow: {
      RECT text = ToRect(TextArea(ToTextRect(rect), insets_));
      DrawCaption(dc, text, flags, TextColour());
      return;
    }
  }
}

void TvLabelFX::PaintShadowed(HDC dc, const RECT& rect, UINT flags) {
  const TextRect r = ToTextRect(rect);
  const int width = WorkWidth(r), height = WorkHeight(r);
  if (width == 0 || height == 0) return;  // nothing of it could show
  const ShadowSettings shadow = ShadowAtDpi(shadow_.Settings(), Dpi());

  work_.ResizeAndClear(width, height);
  RECT mask = ToRect(MaskArea(r, insets_, shadow.distance));
  DrawCaption(work_.Dc(), mask, flags, RGB(255, 255, 255));
  blur_.Build(work_.Pixels(), BlurPassesAtDpi(shadow_.Settings().blurCount, Dpi()));
  if (Transparent()) {
    BitBlt(work_.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    CompositeOverBackground(work_.Pixels(), blur_, shadow_.Components());
  } else {
    CompositeOverColour(work_.Pixels(), blur_, shadow_.Components(), ColourComponents(ColorToRgb(Color())));
  }
  BitBlt(dc, 0, 0, width, height, work_.Dc(), 0, 0, SRCCOPY);

  RECT text = ToRect(TextArea(r, insets_));
  DrawCaption(dc, text, flags, TextColour());
}

}  // namespace vantrell
