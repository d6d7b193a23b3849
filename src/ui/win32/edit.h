#pragma once
// Edit: the platform's single-line edit field.
#include <cstdint>

#include "graphics/win32/gdi.h"
#include "ui/win32/win_control.h"

namespace vantrell {

class Edit : public WinControl {
 public:
  explicit Edit(Component* owner);

  // The text as the user sees it (read from the window once it exists).
  std::string Text();
  void SetText(const std::string& text);
  // Counts the changes of the text, typed or set: an unchanged count is an unchanged text,
  // known without asking the window.
  std::uint64_t Changes() const { return changes_; }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool AutoSelect() const { return autoSelect_; }
  void SelectAll();

  Event OnChange;

  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool HandleCommand(WORD code) override;
  HBRUSH HandleControlColor(HDC dc) override;
  void ColorChanged() override;

 private:
  int maxLength_ = 0;
  bool readOnly_ = false;
  bool autoSelect_ = true;
  bool settingText_ = false;
  std::uint64_t changes_ = 0;
  GdiObject<HBRUSH> brush_;
  COLORREF brushRgb_ = 0;  // by the colour drawn, which follows the system's colours
};

}  // namespace vantrell
