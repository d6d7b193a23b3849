#pragma once
// The kit's labels. TvCustomLabel is the platform label, transparent from the start;
// TvLabel adds the skin-colour switch (no skin exists, so it draws as the platform label);
// TvLabelFX draws its caption in its Kind colour over a soft, blurred drop shadow.
#include <windows.h>

#include "controls/win32/label_fx_work_bitmap.h"
#include "graphics/effect_label_layout.h"
#include "graphics/effect_label_paint.h"
#include "graphics/effect_label_shadow.h"
#include "ui/win32/label.h"

namespace vantrell {

class TvCustomLabel : public Label {
 public:
  explicit TvCustomLabel(Component* owner);
};

class TvLabel : public TvCustomLabel {
 public:
  using TvCustomLabel::TvCustomLabel;
  bool UseSkinColor() const { return useSkinColor_; }
  void SetUseSkinColor(bool use) { useSkinColor_ = use; }
  bool SetProperty(const DefProperty& property) override;

 private:
  bool useSkinColor_ = true;
};

class TvLabelFX;

// The shadow's settings. Setting one to a new value repaints the label.
class TvShadow {
 public:
  explicit TvShadow(TvLabelFX& label) : label_(label) {}

  TvShadowMode Mode() const { return settings_.mode; }
  void SetMode(TvShadowMode mode);
  TColor Color() const { return settings_.color; }
  void SetColor(TColor color);
  int BlurCount() const { return settings_.blurCount; }
  void SetBlurCount(int count);
  int Distance() const { return settings_.distance; }
  void SetDistance(int distance);

  const ShadowSettings& Settings() const { return settings_; }
  // Red, green and blue of the colour, as last computed.
  Rgb8 Components() const { return components_; }
  // Computes the components again (the colour may be a system colour).
  void StoreComponents();

  // `name` is the part after "Shadow.".
  bool SetProperty(std::string_view name, const DefProperty& property);

 private:
  TvLabelFX& label_;
  ShadowSettings settings_;
  Rgb8 components_;
};

// Where the text colour comes from.
class TvKind {
 public:
  explicit TvKind(TvLabelFX& label) : label_(label) {}

  TvKindType KindType() const { return kindType_; }
  void SetKindType(TvKindType type);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // `name` is the part after "Kind.".
  bool SetProperty(std::string_view name, const DefProperty& property);

 private:
  TvLabelFX& label_;
  TvKindType kindType_ = TvKindType::ktSkin;
  TColor color_ = clWhite;
};

class TvLabelFX : public TvCustomLabel {
 public:
  explicit TvLabelFX(Component* owner);

  TvShadow& Shadow() { return shadow_; }
  TvKind& Kind() { return kind_; }
  // Set by the last measuring with a shadow; both 0 until then.
  LabelInsets Insets() const { return insets_; }
  // How many cells the blur buffer holds (it only grows).
  std::size_t BlurCapacity() const { return blur_.Capacity(); }

  bool SetProperty(const DefProperty& property) override;

 protected:
  void DoDrawText(HDC dc, RECT& rect, UINT flags) override;

 private:
  COLORREF TextColour() const;
  // Draws (or with DT_CALCRECT measures) the caption in `colour` with the label's font.
  void DrawCaption(HDC dc, RECT& rect, UINT flags, COLORREF colour);
  void PaintShadowed(HDC dc, const RECT& rect, UINT flags);

  TvShadow shadow_{*this};
  TvKind kind_{*this};
  WorkBitmap work_;
  ShadowBlur blur_;
  LabelInsets insets_;
};

}  // namespace vantrell
