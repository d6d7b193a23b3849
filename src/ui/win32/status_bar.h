#pragma once
// StatusBar: the platform status bar showing one simple text.
#include "ui/win32/win_control.h"

namespace vantrell {

class StatusBar : public WinControl {
 public:
  explicit StatusBar(Component* owner);
  const std::string& SimpleText() const { return Caption(); }
  void SetSimpleText(const std::string& text) { SetCaption(text); }
  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  void CaptionChanged() override;
};

}  // namespace vantrell
