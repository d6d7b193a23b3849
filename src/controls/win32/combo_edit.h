#pragma once
// TvCustomComboEdit: the common base of the browse fields. A single-line looking multi-line
// edit (so its text can be kept left of the button) with a flat button inside its right edge;
// the button or the ClickKey shortcut runs the field's ButtonAction. TvFileDirEdit is the base
// of the file-name and directory fields.
#include <cstdint>
#include <memory>
#include <string>

#include "controls/win32/edit_button.h"
#include "controls/win32/glyph_mode.h"
#include "controls/win32/mask_edit.h"

namespace vantrell {

// A key combination: key code plus Shift 0x2000, Ctrl 0x4000, Alt 0x8000.
using TShortCut = std::uint16_t;
inline constexpr TShortCut kShortCutShift = 0x2000;
inline constexpr TShortCut kShortCutCtrl = 0x4000;
inline constexpr TShortCut kShortCutAlt = 0x8000;

class TvCustomComboEdit : public TvMaskEdit {
 public:
  explicit TvCustomComboEdit(Component* owner);

  TvEditButton& Button() const { return *button_; }
  TvGlyphMode& GlyphMode() { return *glyphMode_; }
  // Names the default glyph ("BTN_OPENFILE", "BTN_OPENFOLDER"); empty: none.
  const std::string& GlyphName() const { return glyphName_; }

  TShortCut ClickKey() const { return clickKey_; }
  void SetClickKey(TShortCut key) { clickKey_ = key; }
  // The field's own read-only flag blocks typing and the button; the platform edit is
  // read-only while this is set or DirectInput is off. (Edit::ReadOnly is the platform flag.)
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // Off: the user cannot type, paste or cut; copying and the button still work.
  bool DirectInput() const { return directInput_; }
  void SetDirectInput(bool directInput);
  bool ShowButton() const { return showButton_; }
  void SetShowButton(bool show);

  // Raised at the start of every button action.
  Event OnButtonClick;

  // The button's click and ClickKey: nothing while ReadOnly, otherwise ButtonAction.
  void PressButton();
  // The glyph bitmap the button draws (null: none); sets the button width it gives.
  const GlyphBitmap* SelectGlyph();
  // Glyph settings changed: repaint.
  void GlyphChanged();
  // Keeps the edit's text left of the button.
  void UpdateTextArea();

  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;

 protected:
  virtual void ButtonAction();
  void SetGlyphName(const std::string& name);
  // Gives the field the focus when it and its parents up to the form are visible and enabled.
  void FocusIfPossible();

  void FillCreateParams(CreateParams& params) override;
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FontChanged() override;
  int ButtonAreaWidth() override { return button_->Width(); }

 private:
  LRESULT KeyDown(UINT message, WPARAM wParam, LPARAM lParam);
  void PassDialogKey(WPARAM key);

  TShortCut clickKey_ = kShortCutAlt | VK_DOWN;
  bool readOnly_ = false;
  bool directInput_ = true;
  std::unique_ptr<TvGlyphMode> glyphMode_;
  bool showButton_ = true;
  std::string glyphName_;
  TvEditButton* button_;  // owned as a component of the field
};

class TvFileDirEdit : public TvCustomComboEdit {
 public:
  explicit TvFileDirEdit(Component* owner);
};

}  // namespace vantrell
