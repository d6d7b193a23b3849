#pragma once
// The program's pictures, each drawn from shapes at its final pixel size, once for every
// screen scale. Sizes below are those at 100 %.
#include <vector>

#include "art_scale.h"
#include "canvas.h"

namespace vantrell::art {

constexpr int kButtonSize = 48;

// The image buttons, 48 x 48 with alpha.
Canvas DrawExitButton(ArtScale scale);     // green arrow pointing left
Canvas DrawAboutButton(ArtScale scale);    // blue disc with a white letter i
Canvas DrawClearButton(ArtScale scale);    // green disc with a white plus
Canvas DrawDeleteButton(ArtScale scale);   // red disc with a white cross
Canvas DrawRefreshButton(ArtScale scale);  // grey cog wheel
Canvas DrawCreateButton(ArtScale scale);   // green disc with a white check mark

// The program's motif: a sheet of text under a magnifying glass, designed on a 48 grid.
void DrawPageUnderMagnifier(Canvas& canvas, Placement where);
Canvas DrawProgramIcon(int size);

constexpr int kCursorSize = 32;
constexpr int kCursorHotspotX = 8;
constexpr int kCursorHotspotY = 1;
Canvas DrawHandPointer(ArtScale scale);  // index finger up, its tip at the hotspot
// The hotspot in pixels at that scale: the finger tip's first row.
int CursorHotspotX(ArtScale scale);
int CursorHotspotY(ArtScale scale);

// Browse-button glyphs: 60 x 34, three 20 x 17 state images over black in the upper half
// (0 disabled, 1 normal, 2 pressed: the normal image one pixel right and down), their blend
// masks below (0 = glyph covers, 255 = background shows).
constexpr int kGlyphWidth = 20;
constexpr int kGlyphHeight = 17;
enum class FolderGlyph { kOpenWithArrow, kClosed };
std::vector<Pixel8> DrawFolderGlyph(FolderGlyph kind, ArtScale scale);

constexpr int kLogoWidth = 147;
constexpr int kLogoHeight = 110;
std::vector<Pixel8> DrawAboutLogo(ArtScale scale);  // opaque

// The OK button's glyph: two 18 x 18 images side by side (normal, disabled) on a key colour
// that the lower-left pixel carries.
constexpr int kOkGlyphSize = 18;
constexpr Pixel8 kOkGlyphKeyColour{128, 128, 0, 255};
std::vector<Pixel8> DrawOkGlyph(ArtScale scale);

}  // namespace vantrell::art
