#pragma once
// Where a label's text sits vertically: its rectangle keeps the label's height and moves
// down by the offset, so every row of the label is still drawn.
namespace vantrell {

enum class TextLayout { Top, Center, Bottom };

// How far the text rectangle moves down: none for top, half the free height (rounded toward
// zero) for centre, all of it for bottom. The free height is negative when the text is taller
// than the label, and the text then moves up.
int TextLayoutOffset(TextLayout layout, int labelHeight, int textHeight);

}  // namespace vantrell
