#include "ui/win32/colors.h"

#include <optional>

#include "platform/win32/user_functions.h"
#include "ui/property_values.h"

namespace vantrell {

namespace {

std::optional<bool> systemColoursInForce;

bool HighContrastOn() {
  HIGHCONTRASTW state{};
  state.cbSize = sizeof state;
  return user32::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof state, &state, 0) &&
         (state.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF DesignedRgb(TColor color) {
  if (color & kSystemColorFlag) return GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0xFFFFFF;
}

}  // namespace

bool SystemColoursInForce() {
  // Asked on every paint: the answer is kept until the system says it changed.
  if (!systemColoursInForce) systemColoursInForce = HighContrastOn();
  return *systemColoursInForce;
}

void SystemColoursChanged() { systemColoursInForce = HighContrastOn(); }

COLORREF ColorToRgb(TColor color) {
  if (color != clNone && SystemColoursInForce()) return GetSysColor(COLOR_WINDOW);
  return DesignedRgb(color);
}

COLORREF TextColorToRgb(TColor color) {
  if (SystemColoursInForce()) return GetSysColor(color == clGrayText ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  return DesignedRgb(color);
}

std::optional<TColor> ColorFromName(std::string_view name) {
  struct Named {
    std::string_view name;
    TColor color;
  };
  static constexpr Named kNames[] = {
      {"clNone", clNone},
      {"clBlack", clBlack},
      {"clWhite", clWhite},
      {"clBlue", clBlue},
      {"clRed", 0x0000FF},
      {"clGreen", 0x008000},
      {"clBtnFace", clBtnFace},
      {"clWindow", clWindow},
      {"clWindowText", clWindowText},
      {"clGradientInactiveCaption", clGradientInactiveCaption},
      {"clBtnHighlight", clBtnHighlight},
      {"clBtnShadow", clBtnShadow},
      {"clGrayText", clGrayText},
  };
  for (const Named& named : kNames) {
    if (named.name == name) return named.color;
  }
  return std::nullopt;
}

TColor ColorValue(const DefProperty& property) {
  if (property.value.kind == DefValue::Kind::Integer) return static_cast<TColor>(property.value.integer);
  if (auto color = ColorFromName(IdentifierValue(property))) return *color;
  throw EDefinitionError(property.line, "unknown colour " + property.value.text);
}

}  // namespace vantrell
