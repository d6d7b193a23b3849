#include "controls/win32/edit_button.h"

#include <windowsx.h>

#include "controls/glyph.h"
#include "controls/win32/combo_edit.h"
#include "controls/win32/glyph_bitmap.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"

namespace vantrell {

TvEditButton::TvEditButton(TvCustomComboEdit& field) : WinControl(&field), field_(field) {
  SetParent(&field);
  SetAlign(Align::Right);
  SetWidth(kDefaultWidth);
  SetCursor(crArrow);
}

void TvEditButton::SetHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  Invalidate();
}

void TvEditButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Invalidate();
}

bool TvEditButton::ContainsPoint(LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  const Bounds client = ClientBounds();
  return x >= 0 && y >= 0 && x < client.width && y < client.height;
}

LRESULT TvEditButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      // Re-armed on every move: the first request does not always take.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
      TrackMouseEvent(&track);
      SetHot(ContainsPoint(lParam));
      if (pressing_) SetDown(ContainsPoint(lParam));
      return 0;
    }
    case WM_MOUSELEAVE:
      SetHot(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!field_.Enabled()) return 0;  // a disabled field takes no clicks, its button neither
      pressing_ = true;
      SetCapture(handle_);
      SetDown(true);
      return 0;
    case WM_LBUTTONUP: {
      if (!pressing_) return 0;
      const bool clicked = down_ && ContainsPoint(lParam);
      pressing_ = false;
      SetDown(false);
      if (GetCapture() == handle_) ReleaseCapture();
      Update();
      if (clicked) Click();
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressing_ = false;
      SetDown(false);
      return 0;
  }
  return WinControl::HandleMessage(message, wParam, lParam);
}

void TvEditButton::PaintBackground(HDC dc, const RECT& client) {
  GdiObject<HBRUSH> background(CreateSolidBrush(ColorToRgb(field_.Color())));
  FillRect(dc, &client, background.Get());
  RECT frame = client;
  if (down_) {
    DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
  } else if (hot_) {
    DrawEdge(dc, &frame, BDR_RAISEDINNER, BF_RECT);
  }
  DrawGlyph(dc, client);
}

// The chosen state image blended over what the button shows, through its mask, in a 24-bit
// copy of the button's pixels.
void TvEditButton::DrawGlyph(HDC dc, const RECT& client) {
  const GlyphBitmap* glyph = field_.SelectGlyph();
  if (!glyph || glyph->Empty() || client.right < 1 || client.bottom < 1) return;
  const BitmapSize buttonSize{client.right, client.bottom};

  // Top-down 24-bit rows, the form glyphs are blended in.
  DibSurface copy(RgbDescription(buttonSize.width, -buttonSize.height, 24));
  if (!copy.Handle()) return;
  MemoryDc memory(dc);
  SelectedObject selected(memory.Get(), copy.Handle());
  BitBlt(memory.Get(), 0, 0, buttonSize.width, buttonSize.height, dc, 0, 0, SRCCOPY);
  GdiFlush();

  const GlyphPlacement placement = PlaceGlyph(field_.GlyphMode().Size(), GlyphStateImage(down_), buttonSize);
  BlendGlyph(glyph->Pixels(), placement,
             Bgr24Bitmap::FromDibBits(copy.Bits(), buttonSize.width, buttonSize.height, true));
  BitBlt(dc, 0, 0, buttonSize.width, buttonSize.height, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace vantrell
