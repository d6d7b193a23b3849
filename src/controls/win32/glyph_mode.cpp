#include "controls/win32/glyph_mode.h"

#include <algorithm>
#include <optional>

#include "controls/win32/combo_edit.h"
#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

TvGlyphMode::TvGlyphMode(TvCustomComboEdit& field) : field_(field) {}

void TvGlyphMode::SetBlend(int blend) {
  blend_ = std::clamp(blend, 0, 100);
  field_.Button().SetWidth(Size().width + 2);
  field_.Button().Invalidate();
}

void TvGlyphMode::SetGrayed(bool grayed) {
  grayed_ = grayed;
  field_.GlyphChanged();
}

void TvGlyphMode::SetUseDefaultGlyph(bool use) {
  useDefaultGlyph_ = use;
  if (use) field_.SelectGlyph();
  field_.GlyphChanged();
}

void TvGlyphMode::SetGlyph(HBITMAP bitmap) {
  glyph_ = GlyphBitmap::FromHandle(bitmap);
  useDefaultGlyph_ = false;
  field_.GlyphChanged();
}

const std::string& TvGlyphMode::Hint() const { return field_.Button().Hint(); }

void TvGlyphMode::SetHint(const std::string& hint) { field_.Button().SetHint(hint); }

const GlyphBitmap* TvGlyphMode::Current() const {
  if (ChooseGlyphSource(useDefaultGlyph_, glyph_.Size()) == GlyphSource::CustomGlyph) return &glyph_;
  return DefaultGlyph(field_.GlyphName(), field_.Dpi());
}

BitmapSize TvGlyphMode::Size() const {
  std::optional<BitmapSize> current;
  if (const GlyphBitmap* defaultGlyph = DefaultGlyph(field_.GlyphName(), field_.Dpi())) {
    current = defaultGlyph->Size();
  }
  return GlyphSizeOf(useDefaultGlyph_, current, glyph_.Size());
}

bool TvGlyphMode::SetProperty(std::string_view attribute, const DefProperty& property) {
  static const PropertyTable<TvGlyphMode> kProperties{
      {"Blend", Calls(&TvGlyphMode::SetBlend, IntegerValue)},
      {"Grayed", Calls(&TvGlyphMode::SetGrayed, BooleanValue)},
      {"UseDefaultGlyph", Calls(&TvGlyphMode::SetUseDefaultGlyph, BooleanValue)},
      {"Hint", Calls(&TvGlyphMode::SetHint, StringValue)},
  };
  return kProperties.Set(*this, attribute, property);
}

}  // namespace vantrell
