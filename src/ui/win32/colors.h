#pragma once
// Colours as window definitions write them: 0x00BBGGRR for explicit colours, and
// 0xFF000000 | COLOR_xxx for the platform's system colours (clBtnFace and the like).
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/form_definition.h"

namespace vantrell {

using TColor = std::uint32_t;

inline constexpr TColor kSystemColorFlag = 0xFF000000u;
// "No colour": nothing is drawn in it.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clBtnFace = kSystemColorFlag | COLOR_BTNFACE;
inline constexpr TColor clWindow = kSystemColorFlag | COLOR_WINDOW;
inline constexpr TColor clWindowText = kSystemColorFlag | COLOR_WINDOWTEXT;
inline constexpr TColor clGradientInactiveCaption = kSystemColorFlag | COLOR_GRADIENTINACTIVECAPTION;
inline constexpr TColor clBtnHighlight = kSystemColorFlag | COLOR_BTNHIGHLIGHT;
inline constexpr TColor clBtnShadow = kSystemColorFlag | COLOR_BTNSHADOW;
inline constexpr TColor clGrayText = kSystemColorFlag | COLOR_GRAYTEXT;

// Whether the system's colours are in force (a high-contrast theme is on): every designed colour
// then gives way to the system colour of its use. Asked of the system once, and again after each
// SystemColoursChanged.
bool SystemColoursInForce();
// Asks the system again; every form calls it when the theme or the system's colours change.
void SystemColoursChanged();

// The RGB value to fill with: system colours are looked up now. While the system's colours are
// in force, every fill is the window colour, so that each text drawn on it reads as the theme
// intends.
COLORREF ColorToRgb(TColor color);
// The same for a text colour: while the system's colours are in force, the window text colour,
// or the grey text colour for text designed grey.
COLORREF TextColorToRgb(TColor color);

// clXxx names of window definitions; nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);
// A colour property of a window definition: a number or a clXxx name.
TColor ColorValue(const DefProperty& property);

}  // namespace vantrell
