#pragma once
// Panel: a plain container window with a background colour and optional 3-D bevels.
#include "ui/win32/win_control.h"

namespace vantrell {

enum class Bevel { None, Lowered, Raised };

class Panel : public WinControl {
 public:
  explicit Panel(Component* owner);

  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void PaintBackground(HDC dc, const RECT& client) override;
  Bounds AlignArea() override;

 private:
  int BevelInset() const;

  Bevel bevelOuter_ = Bevel::Raised;
  Bevel bevelInner_ = Bevel::None;
  int bevelWidth_ = 1;
};

}  // namespace vantrell
