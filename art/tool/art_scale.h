#pragma once
// The screen scales the pictures are drawn for, and what a scale does to lengths and names.
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::art {

// 100 % is 96 dots per inch.
struct ArtScale {
  int percent = 100;

  double Factor() const { return percent / 100.0; }
  int Dpi() const { return percent * 96 / 100; }
  // A 100 % length in pixels at this scale, rounded half up as the program rounds it.
  int Size(int length) const { return (length * percent + 50) / 100; }
  // The 100 % grid distance that moves a drawing by the whole number of pixels nearest to
  // `pixels` at 100 %, so that shifted copies stay as sharp as the original.
  double WholePixels(int pixels) const { return Size(pixels) / Factor(); }
  // "exit.png" at 100 %, "exit_150.png" at 150 %.
  std::string FileName(std::string_view stem, std::string_view extension) const;
};

// 100, 125, 150 and 200 %.
const std::vector<ArtScale>& ArtScales();

}  // namespace vantrell::art
