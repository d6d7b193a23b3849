#pragma once
// The caption that stands beside or above an input control and follows it around. The control
// owns a TvBoundLabel (its settings); while Active, that creates a TvEditLabel on the control's
// parent, named after the control, and places it whenever the control moves or changes.
#include <string>
#include <string_view>

#include "controls/bound_label_layout.h"
#include "controls/win32/effect_label.h"
#include "ui/win32/font.h"

namespace vantrell {

class TvBoundLabel;
class WinControl;

// Reading order of a control and its caption.
enum class TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

// The caption label: a kit label (transparent, self-sizing) that knows its bound label.
class TvEditLabel : public TvLabel {
 public:
  TvEditLabel(Component* owner, TvBoundLabel* boundLabel);
  // Destroyed by any path, it leaves its bound label inactive.
  ~TvEditLabel() override;

  TvBoundLabel* BoundLabel() const { return boundLabel_; }
  void DetachBoundLabel() { boundLabel_ = nullptr; }

  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode mode);

 protected:
  void DoDrawText(HDC dc, RECT& rect, UINT flags) override;

 private:
  TvBoundLabel* boundLabel_;
  TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
};

class TvBoundLabel {
 public:
  // `control` carries the bound label and owns the caption label.
  explicit TvBoundLabel(WinControl& control);
  ~TvBoundLabel();
  TvBoundLabel(const TvBoundLabel&) = delete;
  TvBoundLabel& operator=(const TvBoundLabel&) = delete;

  bool Active() const { return active_; }
  void SetActive(bool active);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Indent() const { return indent_; }
  void SetIndent(int indent);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int maxWidth);
  TvCaptionLayout Layout() const { return layout_; }
  void SetLayout(TvCaptionLayout layout);
  // The caption label's font while it exists, otherwise the bound label's own.
  const FontAttributes& Font() const;
  void SetFont(const FontAttributes& font);
  bool UseSkinColor() const;
  void SetUseSkinColor(bool use);

  TvEditLabel* CaptionLabel() const { return label_; }

  // Places the caption label by Layout, Indent and MaxWidth (nothing while it is hidden, or
  // while its control reads its window definition).
  void UpdatePosition();
  // Its control has read its window definition: the caption is measured and placed once now,
  // not again for every property read.
  void Loaded();
  // The owning control's visibility, enabled state or reading order changed.
  void FollowVisible(bool visible);
  void FollowEnabled(bool enabled);
  void FollowBiDiMode(TBiDiMode mode);

  // A property of the definition after "BoundLabel."; false for a name it does not know.
  bool SetProperty(std::string_view attribute, const DefProperty& property);

 private:
  friend class TvEditLabel;
  void CreateCaptionLabel();
  void UpdateAlignment();
  void LabelDestroyed();

  int maxWidth_ = 0;
  std::string caption_;
  TvCaptionLayout layout_ = cpLeft;
  vantrell::Font ownFont_;
  int indent_ = 0;
  bool active_ = false;
  TvEditLabel* label_ = nullptr;
  WinControl& control_;
};

}  // namespace vantrell
