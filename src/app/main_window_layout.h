#pragma once
// The main window's creation-time placement of the fields and the Create button, worked out
// from the window's outer width before it is first shown (and so before it is maximised), and
// the smallest client area at which that layout still holds.
#include "ui/anchors.h"
#include "ui/dpi_scaling.h"
#include "ui/geometry.h"

namespace vantrell {

struct MainWindowPlacement {
  Bounds edt2;
  Bounds edt3;
  Bounds image2;
  Bounds lbl2;
};

// outerWidth: the window's width, client plus frame; designed: the bounds as the window
// definition gives them at the screen's scale. Only the lefts and widths change; the distances
// the arithmetic adds are designed at 96 dpi and scale with `dpi`.
MainWindowPlacement PlaceMainWindowControls(int outerWidth, const Bounds& edt1, const MainWindowPlacement& designed,
                                            int dpi = kDesignDpi);

// A control that keeps its centre at a fraction of its strip's width.
struct CentredControl {
  Bounds bounds;
  AnchorRule rule;
};

// The layout as placed, in the coordinates of each control's own strip.
struct MainWindowExtents {
  // Title strip (as wide as the client area): pictures and captions at the left, the title
  // centred across the strip.
  int titlePicturesRight = 0;
  int titleTextWidth = 0;
  // Button strip: the pictures and captions left of Create, the buttons right of it (anchored
  // right: how far their left edge stands from the strip's right edge), and Create's picture and
  // caption.
  int buttonsRight = 0;
  int rightButtonsReach = 0;
  CentredControl createPicture;
  CentredControl createCaption;
  int buttonStripInset = 0;  // how much narrower than the client area the button strip is
  // Field strip (as wide as the client area): the folder field stretches with it.
  Bounds folderField;
  int folderFieldMargin = 0;  // from the field's right edge to the strip's
  int folderCaptionRight = 0;  // the caption stays where the field starts, at its own width
  int topStripHeight = 0;
  int bottomStripHeight = 0;
  int dpi = kDesignDpi;  // the scale it was placed at: the list's least height follows it
};

// Room for the list's column header and four rows of the 8-point font (a header of about 20
// pixels, rows of about 13, and the panel's bevel of 1 on each side): rows can still be seen
// and picked. At 96 dpi; it scales with the font.
inline constexpr int kMinimumListHeight = 74;

struct ClientSize {
  int width = 0;
  int height = 0;
  bool operator==(const ClientSize&) const = default;
};

// The smallest client area at which every control keeps its place and none overlaps another:
// the folder field no narrower than placed and its caption inside the strip, the title clear of the pictures on both sides
// (it is centred), Create clear of the buttons on both sides, and the list between the strips.
ClientSize MainWindowMinimumClientSize(const MainWindowExtents& layout);

}  // namespace vantrell
