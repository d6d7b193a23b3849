#include "controls/win32/bound_label.h"

#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/win_control.h"

namespace vantrell {

namespace {

TextAlignment TextAlignmentOf(CaptionAlignment alignment) {
  switch (alignment) {
    case CaptionAlignment::taLeftJustify:
      return TextAlignment::Left;
    case CaptionAlignment::taCenter:
      return TextAlignment::Center;
    case CaptionAlignment::taRightJustify:
      break;
  }
  return TextAlignment::Right;
}

// Right-to-left reading order; with bdRightToLeft the alignment is mirrored as well.
UINT BiDiDrawTextFlags(TBiDiMode mode, UINT flags) {
  if (mode == TBiDiMode::bdLeftToRight) return flags;
  flags |= DT_RTLREADING;
  if (mode == TBiDiMode::bdRightToLeft && !(flags & DT_CENTER)) flags ^= DT_RIGHT;
  return flags;
}

}  // namespace

TvEditLabel::TvEditLabel(Component* owner, TvBoundLabel* boundLabel) : TvLabel(owner), boundLabel_(boundLabel) {}

TvEditLabel::~TvEditLabel() {
  if (boundLabel_) boundLabel_->LabelDestroyed();
}

void TvEditLabel::SetBiDiMode(TBiDiMode mode) {
  if (mode == biDiMode_) return;
  biDiMode_ = mode;
  Invalidate();
}

void TvEditLabel::DoDrawText(HDC dc, RECT& rect, UINT flags) {
  TvLabel::DoDrawText(dc, rect, BiDiDrawTextFlags(biDiMode_, flags));
}

TvBoundLabel::TvBoundLabel(WinControl& control) : control_(control) {}

TvBoundLabel::~TvBoundLabel() { SetActive(false); }

void TvBoundLabel::SetActive(bool active) {
  if (active == active_) return;
  if (active) {
    CreateCaptionLabel();
    return;
  }
  if (TvEditLabel* label = label_) {
    label->DetachBoundLabel();
    label_ = nullptr;
    delete label;
  }
  active_ = false;
}

void TvBoundLabel::CreateCaptionLabel() {
  active_ = true;
  label_ = new TvEditLabel(&control_, this);
  label_->SetLoading(control_.Loading());
  label_->SetVisible(false);
  label_->SetParent(control_.Parent());
  label_->SetFocusControl(&control_);
  UpdateAlignment();
  label_->SetName(control_.Name() + "Label");
  if (caption_.empty()) caption_ = control_.Name();
  label_->SetCaption(caption_);
  label_->SetVisible(control_.Visible());
  label_->SetEnabled(control_.Enabled());
  UpdatePosition();
}

void TvBoundLabel::LabelDestroyed() {
  label_ = nullptr;
  active_ = false;
}

void TvBoundLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (!active_) return;
  label_->SetCaption(caption_);
  UpdatePosition();
}

void TvBoundLabel::SetIndent(int indent) {
  if (indent == indent_) return;
  indent_ = indent;
  if (active_) UpdatePosition();
}

void TvBoundLabel::SetMaxWidth(int maxWidth) {
  if (maxWidth == maxWidth_) return;
  maxWidth_ = maxWidth;
  if (active_) UpdatePosition();
}

void TvBoundLabel::SetLayout(TvCaptionLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  UpdateAlignment();
  if (active_) UpdatePosition();
}

const FontAttributes& TvBoundLabel::Font() const {
  return label_ ? label_->GetFont().Attributes() : ownFont_.Attributes();
}

void TvBoundLabel::SetFont(const FontAttributes& font) {
  if (!label_) {
    ownFont_.SetAttributes(font);
    return;
  }
  label_->SetFont(font);  // also turns ParentFont off
  UpdatePosition();
}

bool TvBoundLabel::UseSkinColor() const { return label_ ? label_->UseSkinColor() : true; }

void TvBoundLabel::SetUseSkinColor(bool use) {
  if (label_) label_->SetUseSkinColor(use);
}

void TvBoundLabel::UpdateAlignment() {
  if (label_) label_->SetAlignment(TextAlignmentOf(CaptionAlignmentFor(layout_)));
}

void TvBoundLabel::Loaded() {
  if (label_) label_->SetLoading(false);
}

void TvBoundLabel::UpdatePosition() {
  if (!label_ || !label_->Visible() || control_.Loading()) return;
  label_->SetAutoSize(true);
  const CaptionPlacement placement =
      PlaceCaption(control_.GetBounds(), label_->Width(), label_->Height(), layout_, indent_, maxWidth_,
                   control_.Dpi());
  if (!placement.autoSize) {
    label_->SetAutoSize(false);
    label_->SetWordWrap(placement.wordWrap);
  }
  label_->SetBounds(placement.bounds);
  label_->Invalidate();
}

void TvBoundLabel::FollowVisible(bool visible) {
  if (!label_) return;
  label_->SetVisible(visible);
  UpdatePosition();
}

void TvBoundLabel::FollowEnabled(bool enabled) {
  if (!label_) return;
  label_->SetEnabled(enabled);
  UpdatePosition();
}

void TvBoundLabel::FollowBiDiMode(TBiDiMode mode) {
  if (!label_) return;
  label_->SetBiDiMode(mode);
  UpdatePosition();
}

bool TvBoundLabel::SetProperty(std::string_view attribute, const DefProperty& property) {
  static const std::pair<std::string_view, TvCaptionLayout> kLayouts[] = {
      {"cpLeft", cpLeft}, {"cpTopLeft", cpTopLeft}, {"cpTopCenter", cpTopCenter}, {"cpTopRight", cpTopRight}};
  static const PropertyTable<TvBoundLabel> kProperties{
      {"Active", Calls(&TvBoundLabel::SetActive, BooleanValue)},
      {"Caption", Calls(&TvBoundLabel::SetCaption, StringValue)},
      {"Indent", Calls(&TvBoundLabel::SetIndent, IntegerValue)},
      {"Layout", Calls(&TvBoundLabel::SetLayout, Enum(kLayouts))},
      {"MaxWidth", Calls(&TvBoundLabel::SetMaxWidth, IntegerValue)},
      {"UseSkinColor", Calls(&TvBoundLabel::SetUseSkinColor, BooleanValue)},
  };
  std::string_view fontAttribute = SubPropertyName(attribute, "Font");
  if (fontAttribute.empty()) return kProperties.Set(*this, attribute, property);
  // One attribute at a time, into the caption label's font when Active came first.
  FontAttributes font = Font();
  if (!ApplyFontProperty(font, fontAttribute, property)) return false;
  if (label_) {
    label_->SetFont(font);
  } else {
    ownFont_.SetAttributes(font);
  }
  return true;
}

}  // namespace vantrell
