#include "controls/win32/mask_edit.h"

#include <algorithm>

#include "graphics/win32/gdi.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

UINT AlignmentFlag(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return DT_LEFT;
    case TextAlignment::Right:
      return DT_RIGHT;
    case TextAlignment::Center:
      break;
  }
  return DT_CENTER;
}

// Inset of the text from the window's edges: 3 for a sunken border, 2 for a flat one.
int BorderInset(HWND window) {
  if (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) return 3;
  if (GetWindowLongPtrA(window, GWL_STYLE) & WS_BORDER) return 2;
  return 0;
}

}  // namespace

TvMaskEdit::TvMaskEdit(Component* owner) : TvEdit(owner) {}

LRESULT TvMaskEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      LRESULT result = TvEdit::HandleMessage(message, wParam, lParam);
      if (!Focused()) PaintUnfocused();
      return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // Who paints the text changes with the focus.
      LRESULT result = TvEdit::HandleMessage(message, wParam, lParam);
      Invalidate();
      return result;
    }
  }
  return TvEdit::HandleMessage(message, wParam, lParam);
}

void TvMaskEdit::PaintUnfocused() {
  const int width = Width(), height = Height();
  if (width <= 6 || height <= 6) return;
  const int inset = BorderInset(handle_);
  const bool sunken = inset == 3;
  WindowDc window(handle_);
  MemoryDc memory(window.Get());
  GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(window.Get(), width, height));
  SelectedObject selectedBitmap(memory.Get(), bitmap.Get());

  RECT whole{0, 0, width, height};
  GdiObject<HBRUSH> background(CreateSolidBrush(ColorToRgb(Color())));
  FillRect(memory.Get(), &whole, background.Get());

  SelectedObject selectedFont(memory.Get(), GetFont().Handle());
  SetBkMode(memory.Get(), TRANSPARENT);
  SetTextColor(memory.Get(), TextColorToRgb(GetFont().Color()));
  RECT textArea{inset, sunken ? inset - 1 : inset, width - inset - ButtonAreaWidth(), height - inset};
  // Cut to the first line: the field is a line and a half high at some scales, and the top of
  // a wrapped second line would show under the first.
  TEXTMETRICW metrics{};
  if (GetTextMetricsW(memory.Get(), &metrics)) textArea.bottom = std::min(textArea.bottom, textArea.top + metrics.tmHeight);
  // In UTF-16: the ANSI call would read the UTF-8 text in the code page of the font's charset.
  const std::wstring text = WideText(Text());
  DrawTextW(memory.Get(), text.c_str(), -1, &textArea, AlignmentFlag(textAlignment_) | DT_NOPREFIX | DT_WORDBREAK);

  // The border stays as the platform drew it; the button is a child window the edit clips.
  BitBlt(window.Get(), 3, 3, width - 6, height - 6, memory.Get(), 3, 3, SRCCOPY);
}

}  // namespace vantrell
