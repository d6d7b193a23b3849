#pragma once
// TvGlyphMode: which glyph a browse field's button shows, and the glyph's size.
#include <windows.h>

#include <string>
#include <string_view>

#include "controls/glyph.h"
#include "controls/win32/glyph_bitmap.h"
#include "ui/form_definition.h"

namespace vantrell {

class TvCustomComboEdit;

class TvGlyphMode {
 public:
  explicit TvGlyphMode(TvCustomComboEdit& field);

  // Blend and Grayed matter only to skinned painting; the plain button ignores them.
  int Blend() const { return blend_; }
  void SetBlend(int blend);
  bool Grayed() const { return grayed_; }
  void SetGrayed(bool grayed);
  bool UseDefaultGlyph() const { return useDefaultGlyph_; }
  void SetUseDefaultGlyph(bool use);
  // The field's own glyph; giving one turns UseDefaultGlyph off.
  const GlyphBitmap& Glyph() const { return glyph_; }
  void SetGlyph(HBITMAP bitmap);
  // The button's hint.
  const std::string& Hint() const;
  void SetHint(const std::string& hint);

  // The glyph bitmap the button draws now (null: none), and the size of one state image.
  const GlyphBitmap* Current() const;
  BitmapSize Size() const;

  // A property of the definition after "GlyphMode."; false for a name it does not know.
  bool SetProperty(std::string_view attribute, const DefProperty& property);

 private:
  TvCustomComboEdit& field_;
  int blend_ = 0;
  bool grayed_ = false;
  bool useDefaultGlyph_ = true;
  GlyphBitmap glyph_;
};

}  // namespace vantrell
