#pragma once
// BitBtn: a push button that may show a glyph left of its caption. Pressing it sets its form's
// modal result (when it has one) and raises OnClick. As with the platform's dialogs, the push
// button that has the focus is the default while it keeps it; otherwise the designated Default
// button is. Enter presses the default, Esc the Cancel button, Space the focused button. The
// glyph is the drawing made for the form's scale (BBOK_150 at 144 dpi), or the nearest larger
// one resized once.
#include <windows.h>

#include <string>

#include "graphics/win32/gdi.h"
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
  // Whether this is the designated default, the one Enter presses when no button has the focus.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // Whether Enter presses this button now: it has the focus, or no push button of its form has
  // the focus and it is the designated default. It then wears the default ring.
  bool ActsAsDefault();
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  bool HasGlyph() const { return static_cast<bool>(glyph_); }
  // Shows the system's icon `id` (IDI_SHIELD and the like) where the glyph goes, at the small
  // icon size of the button's scale; 0 for none.
  void SetSystemIcon(int id);

  void Click() override;
  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;
  void DpiChanged() override;

 protected:
  void FillCreateParams(CreateParams& params) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool HandleCommand(WORD code) override;
  bool HandleDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  // Loads the glyph drawn for the form's scale, unless it is already shown.
  void TakeGlyphForDpi();
  GdiObject<HBITMAP> GlyphDrawingFor(int dpi) const;
  void DrawGlyph(HDC dc, int x, int y, bool disabled) const;
  // The designated default's ring comes and goes as the focus moves between buttons.
  void RepaintDesignatedDefaults();

  BitBtnKind kind_ = BitBtnKind::Custom;
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
  std::string glyphResource_;  // the 96-dpi glyph's bitmap resource; empty for no glyph
  int glyphDpi_ = 0;           // the scale the loaded glyph is for
  GdiObject<HBITMAP> glyph_;
  int glyphWidth_ = 0;   // of one image
  int glyphHeight_ = 0;
  int glyphCount_ = 0;   // images side by side: normal, then disabled
  COLORREF glyphTransparent_ = 0;
  int systemIcon_ = 0;
};

// Enter (IDOK) clicks the owned button that acts as default, Esc (IDCANCEL) the owned Cancel
// button, when there is one that is showing; answers whether a button was clicked.
bool PressDialogButton(const Component& owner, WORD id);

}  // namespace vantrell
