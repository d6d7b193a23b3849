#include "ui/win32/panel.h"

#include "graphics/win32/gdi.h"
#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

Panel::Panel(Component* owner) : WinControl(owner) {}

void Panel::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.style |= WS_CLIPCHILDREN;
  params.exStyle |= WS_EX_CONTROLPARENT;
}

int Panel::BevelInset() const {
  return ((bevelOuter_ != Bevel::None) + (bevelInner_ != Bevel::None)) * bevelWidth_;
}

Bounds Panel::AlignArea() {
  Bounds client = ClientBounds();
  int inset = BevelInset();
  return {client.left + inset, client.top + inset, client.width - 2 * inset, client.height - 2 * inset};
}

namespace {

// One bevel ring of `width` pixels: light top-left and dark bottom-right when raised.
void DrawBevel(HDC dc, RECT& rect, Bevel bevel, int width) {
  if (bevel == Bevel::None) return;
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
  if (bevel == Bevel::Lowered) std::swap(light, dark);
  GdiObject<HBRUSH> topLeft(CreateSolidBrush(light));
  GdiObject<HBRUSH> bottomRight(CreateSolidBrush(dark));
  for (int i = 0; i < width; ++i) {
    RECT top{rect.left, rect.top, rect.right, rect.top + 1};
    RECT left{rect.left, rect.top, rect.left + 1, rect.bottom};
    RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    FillRect(dc, &top, topLeft.Get());
    FillRect(dc, &left, topLeft.Get());
    FillRect(dc, &bottom, bottomRight.Get());
    FillRect(dc, &right, bottomRight.Get());
    InflateRect(&rect, -1, -1);
  }
}

}  // namespace

void Panel::PaintBackground(HDC dc, const RECT& client) {
  WinControl::PaintBackground(dc, client);
  RECT rect = client;
  DrawBevel(dc, rect, bevelOuter_, bevelWidth_);
  DrawBevel(dc, rect, bevelInner_, bevelWidth_);
  if (!Caption().empty()) {
    SelectedObject font(dc, GetFont().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColorToRgb(GetFont().Color()));
    DrawTextA(dc, Caption().c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

bool Panel::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, Bevel> kBevels[] = {
      {"bvNone", Bevel::None}, {"bvLowered", Bevel::Lowered}, {"bvRaised", Bevel::Raised}};
  static const PropertyTable<Panel> kProperties{
      {"BevelOuter", Stores(&Panel::bevelOuter_, Enum(kBevels))},
      {"BevelInner", Stores(&Panel::bevelInner_, Enum(kBevels))},
      {"BevelWidth", Stores(&Panel::bevelWidth_, IntegerValue)},
      // The bottom strip sizes itself to its contents; its designed height already does.
      {"AutoSize", kIgnored},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
