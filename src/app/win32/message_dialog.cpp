#include "app/win32/message_dialog.h"

#include <cstring>

#include "app/win32/system_message_font.h"
#include "graphics/win32/gdi.h"
#include "platform/exception.h"
#include "ui/win32/application.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/code_page_text.h"
#include "ui/win32/picture_system_icon.h"

namespace vantrell {

namespace {

// Word-wrapped, tabs expanded; the text is shown exactly as given (an ampersand is no prefix).
// A word wider than the wrap width (a long entry name) is broken as an edit control breaks it,
// or the dialog would grow past the screen.
constexpr UINT kMessageTextFlags = DT_EXPANDTABS | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

int SingleLineWidth(HDC dc, const std::string& text) {
  RECT rect{0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_LEFT | DT_SINGLELINE);
  return rect.right;
}

// The buttons have the focus, so Ctrl+C arrives at them.
class DialogButton : public BitBtn {
 public:
  explicit DialogButton(MessageDialog& dialog) : BitBtn(&dialog), dialog_(dialog) {}

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (dialog_.HandleCopyKey(message, wParam)) return 0;
    return BitBtn::HandleMessage(message, wParam, lParam);
  }

 private:
  MessageDialog& dialog_;
};

// Closes the clipboard however the copy ends.
struct OpenedClipboard {
  ~OpenedClipboard() { CloseClipboard(); }
};

// Puts `size` bytes of `data` on the open clipboard in `format`.
void PutOnClipboard(UINT format, const void* data, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return;
  if (void* block = GlobalLock(memory)) {
    std::memcpy(block, data, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory)) return;  // the clipboard owns it now
  }
  GlobalFree(memory);
}

}  // namespace

MessageDialog::MessageDialog(const std::string& message, MessageDialogType type, MessageDialogButtons buttons)
    : message_(message), iconId_(MessageDialogIconId(type)) {
  for (MessageDialogButton button : buttons.InOrder()) buttonCaptions_.emplace_back(MessageDialogButtonCaption(button));
  SetCaption(std::string(MessageDialogCaption(type)));
  SetBorderStyle(BorderStyle::Dialog);
  SetPosition(FormPosition::ScreenCenter);
  SetFont(SystemMessageFont());
  AdoptScreenDpi();
  Measure();
  AddButtons(buttons);
}

void MessageDialog::Measure() {
  icon_ = SystemIconAt(iconId_, ScaleToDpi(kMessageIconSize, Dpi()));
  WindowDc screen(nullptr);
  SelectedObject font(screen.Get(), GetFont().Handle());
  SIZE sample{};
  GetTextExtentPoint32A(screen.Get(), kAverageCharSample.data(), static_cast<int>(kAverageCharSample.size()),
                        &sample);
  std::vector<int> captionWidths;
  for (const std::string& caption : buttonCaptions_) captionWidths.push_back(SingleLineWidth(screen.Get(), caption));
  MessageDialogMetrics metrics =
      MessageDialogMetricsFor(AverageCharWidth(sample.cx), sample.cy, captionWidths, Dpi());
  RECT text{0, 0, MessageTextWrapWidth(GetSystemMetrics(SM_CXSCREEN)), 0};
  // Measured and drawn in UTF-16: the ANSI call would read a name in UTF-8 in the code page of
  // the font's charset.
  DrawTextW(screen.Get(), WideText(message_).c_str(), -1, &text, kMessageTextFlags | DT_CALCRECT);
  layout_ = LayoutMessageDialog(metrics, text.right, text.bottom, static_cast<int>(captionWidths.size()),
                                icon_ != nullptr, ScaleToDpi(kMessageIconSize, Dpi()));
  SetClientSize(layout_.clientWidth, layout_.clientHeight);
}

void MessageDialog::DpiChanged() {
  // Measured again in the font at the new scale; the buttons are the dialog's children in order.
  Measure();
  std::size_t index = 0;
  for (Control* child : Children()) {
    if (index < layout_.buttons.size()) child->SetBounds(layout_.buttons[index++]);
  }
}

void MessageDialog::AddButtons(MessageDialogButtons buttons) {
  std::vector<MessageDialogButton> order = buttons.InOrder();
  for (std::size_t index = 0; index < order.size(); ++index) {
    auto* button = new DialogButton(*this);  // owned by the dialog
    button->SetParent(this);
    button->SetBounds(layout_.buttons[index]);
    button->SetCaption(buttonCaptions_[index]);
    button->SetModalResult(static_cast<int>(order[index]));
    button->SetDefault(order[index] == buttons.DefaultButton());
    button->SetCancel(order[index] == buttons.CancelButton());
    button->SetTabOrder(static_cast<int>(index));
  }
}

void MessageDialog::FillCreateParams(CreateParams& params) {
  Form::FillCreateParams(params);
  params.parent = Application::Instance().DialogOwner();
  params.exStyle &= ~static_cast<DWORD>(WS_EX_APPWINDOW);
}

void MessageDialog::PaintBackground(HDC dc, const RECT& client) {
  Form::PaintBackground(dc, client);
  if (icon_ && layout_.icon) {
    DrawIconEx(dc, layout_.icon->left, layout_.icon->top, icon_, layout_.icon->width, layout_.icon->height, 0,
               nullptr, DI_NORMAL);
  }
  SelectedObject font(dc, GetFont().Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColorToRgb(GetFont().Color()));
  RECT text{layout_.text.left, layout_.text.top, layout_.text.Right(), layout_.text.Bottom()};
  DrawTextW(dc, WideText(message_).c_str(), -1, &text, kMessageTextFlags | DT_LEFT);
}

bool MessageDialog::HandleCopyKey(UINT message, WPARAM key) {
  if (message != WM_KEYDOWN || key != 'C') return false;
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) return false;
  CopyToClipboard();
  return true;
}

void MessageDialog::CopyToClipboard() {
  MessageBeep(0);
  const std::string text = MessageDialogClipboardText(Caption(), message_, buttonCaptions_);
  if (!OpenClipboard(Handle())) throw Exception(std::string(kCannotOpenClipboard));
  OpenedClipboard opened;
  EmptyClipboard();
  PutOnClipboard(CF_TEXT, text.c_str(), text.size() + 1);
  // CF_TEXT is UTF-8 here, which the system would turn into UTF-16 through the keyboard's
  // code page; the UTF-16 form itself reads right in every program.
  const std::wstring wide = WideText(text);
  PutOnClipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
}

LRESULT MessageDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandleCopyKey(message, wParam)) return 0;
  return Form::HandleMessage(message, wParam, lParam);
}

void MessageDialog::DialogKey(WORD id) { PressDialogButton(*this, id); }

int MessageDlg(const std::string& message, MessageDialogType type, MessageDialogButtons buttons) {
  MessageDialog dialog(message, type, buttons);
  return dialog.ShowModal();
}

}  // namespace vantrell
