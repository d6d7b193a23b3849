#include <numbers>
#include <string_view>
#include <vector>

#include "artwork.h"

namespace vantrell::art {
namespace {

constexpr double kPi = std::numbers::pi;

// The word Vantrell in a geometric stroke lettering: every letter is built from round-ended
// strokes along centre lines, between the x-height and the baseline.
class Lettering {
 public:
  Lettering(double left, double baseline, double x_height, double cap_height, double stroke)
      : x_(left), baseline_(baseline), cap_(cap_height), w_(stroke),
        top_(baseline - x_height + stroke / 2), bottom_(baseline - stroke / 2), r_((x_height - stroke) / 2) {}

  Shape Word(std::string_view word) {
    std::vector<Shape> strokes;
    for (const char c : word) {
      const double advance = Letter(c, strokes);
      x_ += advance + w_ + 2.1;
    }
    return Union(strokes);
  }

  // Width of the word's centre lines, for centring it.
  static double CentreLineWidth(std::string_view word, double x_height, double cap_height, double stroke) {
    Lettering probe(0, 0, x_height, cap_height, stroke);
    probe.Word(word);
    return probe.x_ - (stroke + 2.1);
  }

 private:
  double Letter(char c, std::vector<Shape>& out) {
    const double x = x_, t = top_, b = bottom_, r = r_, m = (top_ + bottom_) / 2;
    const double ascender = baseline_ - cap_ + w_ / 2;
    switch (c) {
      case 'V':
        out.push_back(Stroke({{x, ascender}, {x + 0.36 * cap_, b}, {x + 0.72 * cap_, ascender}}, w_));
        return 0.72 * cap_;
      case 'a':
        out.push_back(Arc({x + r, m}, r, 0, 2 * kPi, w_));
        out.push_back(Segment({x + 2 * r, t}, {x + 2 * r, b}, w_));
        return 2 * r;
      case 'n':
        out.push_back(Segment({x, t}, {x, b}, w_));
        out.push_back(Arc({x + r, t + r}, r, kPi, 2 * kPi, w_));
        out.push_back(Segment({x + 2 * r, t + r}, {x + 2 * r, b}, w_));
        return 2 * r;
      case 't':
        out.push_back(Segment({x + 0.45 * r, ascender + 0.25 * cap_}, {x + 0.45 * r, b}, w_));
        out.push_back(Segment({x - 0.2 * r, t}, {x + 1.2 * r, t}, w_));
        return 1.1 * r;
      case 'r':
        out.push_back(Segment({x, t}, {x, b}, w_));
        out.push_back(Arc({x + r, t + r}, r, kPi, 1.72 * kPi, w_));
        return 1.3 * r;
      case 'e':
        out.push_back(Segment({x, m}, {x + 2 * r, m}, w_));
        out.push_back(Arc({x + r, m}, r, 0.28 * kPi, 2 * kPi, w_));
        return 2 * r;
      case 'l':
        out.push_back(Segment({x, ascender}, {x, b}, w_));
        return 0;
      default:
        return r;
    }
  }

  double x_, baseline_, cap_, w_, top_, bottom_, r_;
};

}  // namespace

std::vector<Pixel8> DrawAboutLogo(ArtScale scale) {
  // The About box shows the logo clipped to 145 x 105 (at 100 %); everything is kept inside that.
  constexpr double kVisibleWidth = 145, kVisibleHeight = 105;
  Canvas canvas(scale.Size(kLogoWidth), scale.Size(kLogoHeight), scale.Factor());
  const Shape frame = RoundedBox({1, 1}, {kVisibleWidth - 1, kVisibleHeight - 1}, 4);
  canvas.Fill(frame, Solid(Rgb(0x7A, 0x96, 0xBE)));
  canvas.Fill(Grow(frame, -1), Linear({0, 2}, Rgb(255, 255, 255), {0, kVisibleHeight}, Rgb(0xD2, 0xE2, 0xF6)));

  DrawPageUnderMagnifier(canvas, {1.1, (kVisibleWidth - 48 * 1.1) / 2, 5});

  constexpr double kXHeight = 15, kCapHeight = 21, kStroke = 3.4, kBaseline = 93;
  const double width = Lettering::CentreLineWidth("Vantrell", kXHeight, kCapHeight, kStroke);
  Lettering lettering((kVisibleWidth - width) / 2, kBaseline, kXHeight, kCapHeight, kStroke);
  const Shape word = lettering.Word("Vantrell");
  canvas.FillSoft(Move(word, 1, 1.2), Solid(Rgb(0, 0, 0)), 2, 0.25);
  canvas.Fill(word, Linear({0, kBaseline - kCapHeight}, Rgb(0x2F, 0x6F, 0xC8), {0, kBaseline}, Rgb(0x14, 0x32, 0x6C)));
  return canvas.PixelsOver(Rgb(0xD2, 0xE2, 0xF6));
}

}  // namespace vantrell::art
