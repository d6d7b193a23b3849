#include "controls/win32/combo_edit.h"

#include "controls/glyph.h"
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/form.h"

namespace vantrell {

namespace {

constexpr int kFieldHeight = 21;
constexpr int kFileDirMaxLength = 255;

DWORD AlignmentStyle(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return ES_LEFT;
    case TextAlignment::Right:
      return ES_RIGHT;
    case TextAlignment::Center:
      break;
  }
  return ES_CENTER;
}

// The key of a key-down message with the modifiers held now.
TShortCut ShortCutOf(WPARAM key) {
  TShortCut shortCut = static_cast<TShortCut>(key & 0xFF);
  if (GetKeyState(VK_SHIFT) < 0) shortCut |= kShortCutShift;
  if (GetKeyState(VK_CONTROL) < 0) shortCut |= kShortCutCtrl;
  if (GetKeyState(VK_MENU) < 0) shortCut |= kShortCutAlt;
  return shortCut;
}

}  // namespace

TvCustomComboEdit::TvCustomComboEdit(Component* owner)
    : TvMaskEdit(owner), glyphMode_(std::make_unique<TvGlyphMode>(*this)), button_(new TvEditButton(*this)) {
  button_->OnClick = [this](Control&) { PressButton(); };
  SetHeight(kFieldHeight);
}

void TvCustomComboEdit::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Edit::SetReadOnly(readOnly_ || !directInput_);
}

void TvCustomComboEdit::SetDirectInput(bool directInput) {
  Edit::SetReadOnly(!directInput || readOnly_);
  directInput_ = directInput;
}

void TvCustomComboEdit::SetShowButton(bool show) {
  if (show == showButton_) return;
  showButton_ = show;
  button_->SetWidth(show ? TvEditButton::kDefaultWidth : 0);
  button_->SetVisible(show);
  UpdateTextArea();
  Invalidate();
}

void TvCustomComboEdit::SetGlyphName(const std::string& name) {
  glyphName_ = name;
  SelectGlyph();
}

const GlyphBitmap* TvCustomComboEdit::SelectGlyph() {
  const int width = GlyphButtonWidth(glyphMode_->Size().width, Dpi());
  if (showButton_ && button_->Width() != width) {
    button_->SetWidth(width);
    UpdateTextArea();
  }
  return glyphMode_->Current();
}

void TvCustomComboEdit::GlyphChanged() {
  Invalidate();
  button_->Invalidate();
}

void TvCustomComboEdit::PressButton() {
  if (!readOnly_) ButtonAction();
}

void TvCustomComboEdit::ButtonAction() {
  // Browse fields have no drop-down to toggle: the base action only raises the event.
  RaiseEvent(OnButtonClick);
}

void TvCustomComboEdit::FocusIfPossible() {
  if (CanFocus()) SetFocus();
}

void TvCustomComboEdit::UpdateTextArea() {
  if (!Parent() || !handle_) return;
  RECT client;
  GetClientRect(handle_, &client);
  RECT area{0, 0, client.right - button_->Width(), client.bottom};
  SendMessageA(handle_, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&area));
}

void TvCustomComboEdit::FillCreateParams(CreateParams& params) {
  TvMaskEdit::FillCreateParams(params);
  // Multi-line only so that the text can be kept out of the button's strip; Enter never
  // reaches the edit, so it stays on one line.
  params.style |= ES_MULTILINE | WS_CLIPCHILDREN | AlignmentStyle(textAlignment_);
}

void TvCustomComboEdit::HandleCreated() {
  TvMaskEdit::HandleCreated();
  UpdateTextArea();
}

void TvCustomComboEdit::Loaded() {
  TvMaskEdit::Loaded();
  UpdateTextArea();
}

void TvCustomComboEdit::FontChanged() {
  TvMaskEdit::FontChanged();
  UpdateTextArea();
}

LRESULT TvCustomComboEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // What a single-line edit wants: Tab moves on, Enter and Esc go to the form.
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return KeyDown(message, wParam, lParam);
    case WM_CHAR:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        PassDialogKey(wParam);
        if (wParam == VK_RETURN) return 0;  // never a line break
      }
      break;
    case WM_SETTEXT: {
      // A multi-line edit sends no EN_CHANGE for a text set by the program.
      LRESULT result = TvMaskEdit::HandleMessage(message, wParam, lParam);
      if (result && OnChange && !Loading()) OnChange(*this);
      return result;
    }
    case WM_PASTE:
    case WM_CUT:
      if (!directInput_ || readOnly_) return 0;
      break;
    case WM_NCPAINT: {
      // Wine's edit paints its frame (each time it gains the focus, too) over its whole window,
      // the button inside it included, which is not told: the button draws itself again.
      LRESULT result = TvMaskEdit::HandleMessage(message, wParam, lParam);
      button_->Invalidate();
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_SIZE: {
      LRESULT result = TvMaskEdit::HandleMessage(message, wParam, lParam);
      UpdateTextArea();
      return result;
    }
    case WM_SETFOCUS: {
      // The platform's select-on-entry does not apply to multi-line edits.
      LRESULT result = TvMaskEdit::HandleMessage(message, wParam, lParam);
      if (AutoSelect() && GetWindowTextLengthA(handle_) > 0) SelectAll();
      return result;
    }
  }
  return TvMaskEdit::HandleMessage(message, wParam, lParam);
}

// The key-down event first, then ClickKey presses the button and is consumed; any other key
// goes on to the platform edit.
LRESULT TvCustomComboEdit::KeyDown(UINT message, WPARAM wParam, LPARAM lParam) {
  RaiseEvent(OnKeyDown);
  if (ShortCutOf(wParam) == clickKey_ && glyphMode_->Size().width > 0) {
    PressButton();
    UpdateTextArea();
    return 0;
  }
  LRESULT result = DefaultHandler(message, wParam, lParam);
  UpdateTextArea();
  return result;
}

void TvCustomComboEdit::PassDialogKey(WPARAM key) {
  Form* form = ParentForm();
  if (form && form->HandleAllocated()) {
    SendMessageA(form->Handle(), WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL, 0);
  }
}

bool TvCustomComboEdit::SetProperty(const DefProperty& property) {
  static const PropertyTable<TvCustomComboEdit> kProperties{
      {"DirectInput", Calls(&TvCustomComboEdit::SetDirectInput, BooleanValue)},
      {"ReadOnly", Calls(&TvCustomComboEdit::SetReadOnly, BooleanValue)},
      {"ShowButton", Calls(&TvCustomComboEdit::SetShowButton, BooleanValue)},
      {"ClickKey", Calls(&TvCustomComboEdit::SetClickKey,
                         [](const DefProperty& p) { return static_cast<TShortCut>(IntegerValue(p)); })},
      {"OnButtonClick", HandledByParentForm(&TvCustomComboEdit::OnButtonClick)},
  };
  if (std::string_view attribute = SubPropertyName(property.name, "GlyphMode"); !attribute.empty()) {
    return glyphMode_->SetProperty(attribute, property);
  }
  return kProperties.Set(*this, property) || TvMaskEdit::SetProperty(property);
}

TvFileDirEdit::TvFileDirEdit(Component* owner) : TvCustomComboEdit(owner) { SetMaxLength(kFileDirMaxLength); }

}  // namespace vantrell
