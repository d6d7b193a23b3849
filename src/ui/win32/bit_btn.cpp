#include "ui/win32/bit_btn.h"

#include <algorithm>

#include "ui/dpi_scaling.h"
#include "ui/picture_scale.h"
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/application.h"
#include "ui/win32/form.h"
#include "ui/win32/picture_pixels.h"
#include "ui/win32/picture_system_icon.h"

namespace vantrell {

namespace {

constexpr char kOkGlyphResource[] = "BBOK";
// Between the glyph and the caption.
constexpr int kGlyphSpacing = 4;
// A system icon's side at 96 dpi: the small icon size.
constexpr int kSystemIconSize = 16;

BitBtn* FocusedButton() { return dynamic_cast<BitBtn*>(WinControl::FromHandle(GetFocus())); }

GdiObject<HBITMAP> LoadBitmapResource(const std::string& name) {
  return GdiObject<HBITMAP>(static_cast<HBITMAP>(
      LoadImageA(Application::Instance().ModuleHandle(), name.c_str(), IMAGE_BITMAP, 0, 0, 0)));
}

BITMAP SizeOf(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return info;
}

// The glyph's square images resized to size x size each, the lower-left pixel's colour staying
// see-through; the drawing as it is when its pixels cannot be read or the copy cannot be made.
GdiObject<HBITMAP> ResizedGlyph(GdiObject<HBITMAP> drawing, int images, int size) {
  const BgraPixels pixels = ReadBitmapPixels(drawing.Get());
  if (pixels.bytes.empty()) return drawing;
  const std::size_t lowerLeft = std::size_t(pixels.height - 1) * pixels.width * 4;
  const std::uint8_t key[3] = {pixels.bytes[lowerLeft], pixels.bytes[lowerLeft + 1], pixels.bytes[lowerLeft + 2]};
  GdiObject<HBITMAP> resized = CreateBitmapOf(ResampleKeyedCells(pixels, images, key, size, size));
  return resized ? std::move(resized) : std::move(drawing);
}

}  // namespace

BitBtn::BitBtn(Component* owner) : WinControl(owner) {}

void BitBtn::SetKind(BitBtnKind kind) {
  kind_ = kind;
  if (kind == BitBtnKind::Ok) {
    SetCaption("OK");
    SetDefault(true);
    modalResult_ = mrOk;
    glyphResource_ = kOkGlyphResource;
    // While the form loads, Loaded() takes the glyph once the form knows its screen's scale.
    if (!Loading()) TakeGlyphForDpi();
  }
}

void BitBtn::SetSystemIcon(int id) {
  systemIcon_ = id;
  Invalidate();
}

void BitBtn::SetDefault(bool isDefault) {
  default_ = isDefault;
  Invalidate();
}

bool BitBtn::ActsAsDefault() {
  BitBtn* focused = FocusedButton();
  if (focused && focused->ParentForm() == ParentForm()) return focused == this;
  return default_;
}

void BitBtn::RepaintDesignatedDefaults() {
  Form* form = ParentForm();
  if (!form) return;
  for (Component* component : form->Components()) {
    auto* button = dynamic_cast<BitBtn*>(component);
    if (button && button != this && button->Default()) button->Invalidate();
  }
}

void BitBtn::Loaded() {
  WinControl::Loaded();
  TakeGlyphForDpi();
}

void BitBtn::DpiChanged() {
  WinControl::DpiChanged();
  TakeGlyphForDpi();
}

void BitBtn::TakeGlyphForDpi() {
  const int dpi = Dpi();
  if (glyphResource_.empty() || dpi == glyphDpi_) return;
  // A program without the resource shows the caption alone.
  glyph_ = GlyphDrawingFor(dpi);
  glyphDpi_ = dpi;
  glyphWidth_ = glyphHeight_ = glyphCount_ = 0;
  Invalidate();
  if (!glyph_) return;
  const BITMAP info = SizeOf(glyph_.Get());
  glyphHeight_ = info.bmHeight;
  // Square images side by side; the lower-left pixel gives the transparent colour.
  glyphCount_ = info.bmHeight > 0 ? std::max(1L, info.bmWidth / info.bmHeight) : 1;
  glyphWidth_ = info.bmWidth / glyphCount_;
  MemoryDc memory(nullptr);
  SelectedObject selected(memory.Get(), glyph_.Get());
  glyphTransparent_ = GetPixel(memory.Get(), 0, info.bmHeight - 1);
}

GdiObject<HBITMAP> BitBtn::GlyphDrawingFor(int dpi) const {
  GdiObject<HBITMAP> design = LoadBitmapResource(glyphResource_);
  if (!design || dpi == kDesignDpi) return design;
  const BITMAP designInfo = SizeOf(design.Get());
  const int images = std::max(1L, designInfo.bmWidth / designInfo.bmHeight);
  const int size = ScaleToDpi(designInfo.bmHeight, dpi);
  const auto drawingAt = [&](int drawnDpi) {
    return drawnDpi == kDesignDpi ? std::move(design) : LoadBitmapResource(ScaledPictureName(glyphResource_, drawnDpi));
  };
  const auto fit = [&](GdiObject<HBITMAP> drawing) {
    return SizeOf(drawing.Get()).bmHeight == size ? std::move(drawing) : ResizedGlyph(std::move(drawing), images, size);
  };
  return FittedDrawing(dpi, drawingAt, fit);
}

void BitBtn::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = "BUTTON";
  params.style |= WS_TABSTOP | BS_OWNERDRAW;
}

LRESULT BitBtn::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // The dialog manager presses the focused button on Enter when it answers as the default
      // push button; an owner-drawn button would otherwise answer as neither.
      const LRESULT code = WinControl::HandleMessage(message, wParam, lParam) &
                           ~static_cast<LRESULT>(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
      return code | (ActsAsDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    case BM_SETSTYLE:
      // The dialog manager marks the default through the style when the focus moves; this
      // button stays owner-drawn and draws its ring from the focus instead.
      wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = WinControl::HandleMessage(message, wParam, lParam);
      RepaintDesignatedDefaults();
      return result;
    }
  }
  return WinControl::HandleMessage(message, wParam, lParam);
}

bool BitBtn::HandleCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Click();
  return true;
}

void BitBtn::Click() {
  if (modalResult_ != mrNone) {
    if (Form* form = ParentForm()) form->SetModalResult(modalResult_);
  }
  WinControl::Click();
}

void BitBtn::DrawGlyph(HDC dc, int x, int y, bool disabled) const {
  int image = disabled && glyphCount_ > 1 ? 1 : 0;
  int sourceX = image * glyphWidth_;
  MemoryDc source(dc);
  SelectedObject sourceBitmap(source.Get(), glyph_.Get());
  // A mask that is white where the glyph is transparent; then the usual invert-and-mask blit.
  MemoryDc mask(dc);
  GdiObject<HBITMAP> maskBitmap(CreateBitmap(glyphWidth_, glyphHeight_, 1, 1, nullptr));
  SelectedObject maskSelected(mask.Get(), maskBitmap.Get());
  SetBkColor(source.Get(), glyphTransparent_);
  BitBlt(mask.Get(), 0, 0, glyphWidth_, glyphHeight_, source.Get(), sourceX, 0, SRCCOPY);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  BitBlt(dc, x, y, glyphWidth_, glyphHeight_, source.Get(), sourceX, 0, SRCINVERT);
  BitBlt(dc, x, y, glyphWidth_, glyphHeight_, mask.Get(), 0, 0, SRCAND);
  BitBlt(dc, x, y, glyphWidth_, glyphHeight_, source.Get(), sourceX, 0, SRCINVERT);
}

bool BitBtn::HandleDrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  const bool focused = item.itemState & ODS_FOCUS;
  const bool disabled = item.itemState & ODS_DISABLED;

  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  // The button that Enter presses wears the dark outer ring.
  if (ActsAsDefault()) {
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&rect, -1, -1);
  }
  DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  RECT content = rect;
  InflateRect(&content, -2, -2);
  if (pressed) OffsetRect(&content, 1, 1);

  SelectedObject font(dc, GetFont().Handle());
  RECT textSize{0, 0, 0, 0};
  const std::string& caption = Caption();
  if (!caption.empty()) DrawTextA(dc, caption.c_str(), -1, &textSize, DT_CALCRECT | DT_SINGLELINE);
  const int iconSize = ScaleToDpi(kSystemIconSize, Dpi());
  const HICON icon = systemIcon_ != 0 ? SystemIconAt(systemIcon_, iconSize) : nullptr;
  const int glyphWidth = icon ? iconSize : glyph_ ? glyphWidth_ : 0;
  const int spacing = glyphWidth > 0 && !caption.empty() ? kGlyphSpacing : 0;
  // Glyph and caption side by side, centred together.
  const int groupWidth = glyphWidth + spacing + textSize.right;
  const int left = content.left + (content.right - content.left - groupWidth) / 2;
  if (icon) {
    DrawIconEx(dc, left, content.top + (content.bottom - content.top - iconSize) / 2, icon, iconSize, iconSize, 0,
               nullptr, DI_NORMAL);
  } else if (glyph_) {
    DrawGlyph(dc, left, content.top + (content.bottom - content.top - glyphHeight_) / 2, disabled);
  }
  RECT textRect{left + glyphWidth + spacing, content.top, left + groupWidth, content.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  // Unclipped: the caption's own measure can come out a pixel narrower than its drawing (the
  // last dot of "E&xport..." was lost in the main window under Wine).
  DrawTextA(dc, caption.c_str(), -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP);

  if (focused) {
    RECT focus = rect;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
  return true;
}

bool BitBtn::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, BitBtnKind> kKinds[] = {{"bkCustom", BitBtnKind::Custom},
                                                                   {"bkOK", BitBtnKind::Ok}};
  static const PropertyTable<BitBtn> kProperties{
      {"Kind", Calls(&BitBtn::SetKind, Enum(kKinds))},
      {"ModalResult", Stores(&BitBtn::modalResult_, IntegerValue)},
      {"Default", Calls(&BitBtn::SetDefault, BooleanValue)},
      {"Cancel", Stores(&BitBtn::cancel_, BooleanValue)},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

bool PressDialogButton(const Component& owner, WORD id) {
  for (Component* component : owner.Components()) {
    auto* button = dynamic_cast<BitBtn*>(component);
    if (!button || !button->Showing()) continue;
    if ((id == IDOK && button->ActsAsDefault()) || (id == IDCANCEL && button->Cancel())) {
      button->Click();
      return true;
    }
  }
  return false;
}

}  // namespace vantrell
