#pragma once
// BitBtn: a push button that may show a glyph left of its caption. Pressing it sets its form's
// modal result (when it has one) and raises OnClick. A Default button answers Enter, a Cancel
// button Esc, through PressDialogButton.
#include <windows.h>

#include "ui/win32/gdi.h"
#include "ui/win32/win_control.h"

namespace vantrell {

// bkOK: caption "OK", the default button, modal result OK and the check-mark glyph.
enum class BitBtnKind { Custom, Ok };

class BitBtn : public WinControl {
 public:
  explicit BitBtn(Component* owner);

  BitBtnKind Kind() const { return kind_; }
  void SetKind(BitBtnKind kind);
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  bool HasGlyph() const { return static_cast<bool>(glyph_); }

  void Click() override;
  bool SetProperty(const DefProperty& property) override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  bool HandleCommand(WORD code) override;
  bool HandleDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  void LoadGlyph(const char* resourceName);
  void DrawGlyph(HDC dc, int x, int y, bool disabled) const;

  BitBtnKind kind_ = BitBtnKind::Custom;
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
  GdiObject<HBITMAP> glyph_;
  int glyphWidth_ = 0;   // of one image
  int glyphHeight_ = 0;
  int glyphCount_ = 0;   // images side by side: normal, then disabled
  COLORREF glyphTransparent_ = 0;
};

// Enter (IDOK) clicks the owned Default button, Esc (IDCANCEL) the owned Cancel button, when
// there is one that is showing; answers whether a button was clicked.
bool PressDialogButton(const Component& owner, WORD id);

}  // namespace vantrell
