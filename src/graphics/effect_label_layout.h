#pragma once
// Where the effect label draws: the insets a measured label keeps round its text for the
// shadow, and the rectangles of the text and of its shadow mask inside the work bitmap.
namespace vantrell {

// A text rectangle as the platform's text drawing takes it: edges, right and bottom exclusive.
struct TextRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const TextRect&) const = default;
};

struct LabelInsets {
  int leftTop = 0;      // min(0, distance - blur count): zero or negative
  int rightBottom = 0;  // max(0, distance + blur count): zero or positive
  bool operator==(const LabelInsets&) const = default;
};

LabelInsets MeasuredInsets(int distance, int blurCount);

// A measured rectangle made room for the shadow: wider and taller by the two insets' span.
TextRect EnlargeForShadow(TextRect measured, LabelInsets insets);

// The work bitmap's extents for R; negative extents count as 0.
int WorkWidth(TextRect r);
int WorkHeight(TextRect r);

// R shrunk by the insets: where the text itself is drawn.
TextRect TextArea(TextRect r, LabelInsets insets);
// The text area moved `distance` pixels right and down: where the shadow mask is drawn.
TextRect MaskArea(TextRect r, LabelInsets insets, int distance);

}  // namespace vantrell
