#include "ui/win32/edit.h"

#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/form.h"

namespace vantrell {

Edit::Edit(Component* owner) : WinControl(owner) { SetColor(clWindow); }

void Edit::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = "EDIT";
  // UTF-16 inside, so that its limit counts characters, not UTF-8 bytes, and typed letters of
  // any script arrive whole.
  params.unicode = true;
  params.style |= WS_TABSTOP | ES_AUTOHSCROLL;
  if (readOnly_) params.style |= ES_READONLY;
  params.exStyle |= WS_EX_CLIENTEDGE;
}

void Edit::HandleCreated() { SendMessageA(handle_, EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0); }

std::string Edit::Text() {
  if (!handle_) return Caption();
  int length = GetWindowTextLengthA(handle_);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(handle_, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void Edit::SetText(const std::string& text) {
  if (handle_) {
    // The window keeps the text; a limit applies to typing only.
    SetWindowTextA(handle_, text.c_str());
  } else {
    SetCaption(text);
    ++changes_;
    if (OnChange && !Loading()) OnChange(*this);
  }
}

void Edit::SetMaxLength(int length) {
  maxLength_ = length;
  if (handle_) SendMessageA(handle_, EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
}

void Edit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (handle_) SendMessageA(handle_, EM_SETREADONLY, readOnly, 0);
}

void Edit::SelectAll() {
  if (handle_) SendMessageA(handle_, EM_SETSEL, 0, -1);
}

LRESULT Edit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A multi-line edit sends no EN_CHANGE for a text set by the program; counted here for all.
  if (message == WM_SETTEXT) ++changes_;
  return WinControl::HandleMessage(message, wParam, lParam);
}

bool Edit::HandleCommand(WORD code) {
  if (code == EN_CHANGE) {
    ++changes_;  // typed, pasted, undone (a text set by the program counts once more)
    if (OnChange && !Loading()) OnChange(*this);
    return true;
  }
  return false;
}

void Edit::ColorChanged() {
  brush_.Reset();
  Invalidate();
}

HBRUSH Edit::HandleControlColor(HDC dc) {
  // A read-only edit is drawn like any other field here, in its own colour.
  const COLORREF fill = ColorToRgb(Color());
  if (!brush_ || brushRgb_ != fill) {
    brushRgb_ = fill;
    brush_.Reset(CreateSolidBrush(fill));
  }
  SetTextColor(dc, TextColorToRgb(GetFont().Color()));
  SetBkColor(dc, fill);
  return brush_.Get();
}

bool Edit::SetProperty(const DefProperty& property) {
  static const PropertyTable<Edit> kProperties{
      {"MaxLength", Stores(&Edit::maxLength_, IntegerValue)},
      {"ReadOnly", Stores(&Edit::readOnly_, BooleanValue)},
      {"AutoSelect", Stores(&Edit::autoSelect_, BooleanValue)},
      {"AutoSize", kIgnored},  // heights are given in the definitions
      {"OnChange", HandledByParentForm(&Edit::OnChange)},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
