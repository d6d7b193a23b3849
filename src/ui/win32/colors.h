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

// The RGB value to draw with: system colours are looked up now.
COLORREF ColorToRgb(TColor color);

// clXxx names of window definitions; nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);
// A colour property of a window definition: a number or a clXxx name.
TColor ColorValue(const DefProperty& property);

}  // namespace vantrell
