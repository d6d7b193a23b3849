// The shadow's blur and compositing over a 32-bit work bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/effect_label_shadow.h"

namespace vantrell {
namespace {

// A work bitmap with rows padded beyond their pixels, so stride mistakes show.
class Work {
 public:
  Work(int width, int height, std::uint8_t fill = 0)
      : stride_(width * 4 + 8), bytes_(std::size_t(stride_) * std::max(height, 1), fill), width_(width), height_(height) {}

  BgraView View() { return {bytes_.data(), width_, height_, stride_}; }
  std::uint8_t* Pixel(int x, int y) { return &bytes_[std::size_t(y) * stride_ + x * 4]; }
  void SetText(int x, int y) { Pixel(x, y)[0] = Pixel(x, y)[1] = Pixel(x, y)[2] = 255; }

 private:
  int stride_;
  std::vector<std::uint8_t> bytes_;
  int width_, height_;
};

std::vector<std::vector<int>> Alphas(const ShadowBlur& blur) {
  std::vector<std::vector<int>> rows(blur.Height(), std::vector<int>(blur.Width()));
  for (int y = 0; y < blur.Height(); ++y) {
    for (int x = 0; x < blur.Width(); ++x) rows[y][x] = blur.Alpha(x, y);
  }
  return rows;
}

struct BlurCase {
  int passes;
  std::vector<std::vector<int>> expected;
};

class BlurOfOnePixel : public testing::TestWithParam<BlurCase> {};

// One text pixel in the middle of 3 x 3, worked by hand through the in-place averaging with
// the stamp repeated before each pass.
TEST_P(BlurOfOnePixel, AveragesInPlaceRowByRow) {
  Work work(3, 3);
  work.SetText(1, 1);
  ShadowBlur blur;
  blur.Build(work.View(), GetParam().passes);
  EXPECT_EQ(Alphas(blur), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EffectLabel, BlurOfOnePixel,
                         testing::Values(BlurCase{0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                                         BlurCase{1, {{0, 63, 15}, {63, 31, 11}, {15, 11, 5}}},
                                         BlurCase{2, {{31, 75, 21}, {75, 43, 17}, {21, 17, 8}}}));

// Within a pass the averaging carries values down and right, so the shadow of one pixel
// reaches further that way: with 4 passes, 3 cells up and left but 4 down and right.
TEST(EffectLabel, ShadowReachesFurtherDownAndRightThanUpAndLeft) {
  Work work(21, 21);
  work.SetText(10, 10);
  ShadowBlur blur;
  blur.Build(work.View(), 4);
  const auto reach = [&](int dx, int dy) {
    int d = 0;
    while (blur.Alpha(10 + (d + 1) * dx, 10 + (d + 1) * dy) > 0) ++d;
    return d;
  };
  EXPECT_EQ(reach(-1, 0), 3);
  EXPECT_EQ(reach(0, -1), 3);
  EXPECT_EQ(reach(1, 0), 4);
  EXPECT_EQ(reach(0, 1), 4);
}

TEST(EffectLabel, OnlyTheBlueByteMarksText) {
  Work work(3, 3);
  work.Pixel(1, 1)[1] = 255;  // green and red only
  work.Pixel(1, 1)[2] = 255;
  ShadowBlur blur;
  blur.Build(work.View(), 4);
  EXPECT_EQ(Alphas(blur), (std::vector<std::vector<int>>{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST(EffectLabel, BufferOnlyGrows) {
  ShadowBlur blur;
  Work big(10, 10), small(5, 5), wide(20, 3), bigger(20, 20);
  blur.Build(big.View(), 4);
  EXPECT_EQ(blur.Capacity(), 12u * 12u);
  blur.Build(small.View(), 4);
  blur.Build(wide.View(), 4);  // 22 x 5 cells fit in 144
  EXPECT_EQ(blur.Capacity(), 12u * 12u);
  blur.Build(bigger.View(), 4);
  EXPECT_EQ(blur.Capacity(), 22u * 22u);
}

TEST(EffectLabel, ReusedBufferStartsFromZero) {
  ShadowBlur blur;
  Work full(4, 4, 255);
  blur.Build(full.View(), 4);
  Work empty(4, 4);
  blur.Build(empty.View(), 4);
  EXPECT_EQ(Alphas(blur), std::vector<std::vector<int>>(4, std::vector<int>(4, 0)));
}

TEST(EffectLabel, LabelOfSizeZeroPaintsNothingAndDoesNotFail) {
  for (const auto& [w, h] : {std::pair{0, 0}, {0, 5}, {5, 0}, {-3, 4}}) {
    Work work(std::max(w, 0), std::max(h, 0), 77);
    BgraView view = work.View();
    view.width = w;
    view.height = h;
    ShadowBlur blur;
    blur.Build(view, 4);
    EXPECT_EQ(blur.Width() * blur.Height(), 0);
    view.width = blur.Width();
    view.height = blur.Height();
    CompositeOverBackground(view, blur, {});
    CompositeOverColour(view, blur, {}, {});
  }
}


TEST(EffectLabel, TransparentCompositeDarkensEvenWhereAlphaIsZero) {
  Work work(3, 3);
  ShadowBlur blur;
  blur.Build(work.View(), 0);
  Work background(3, 3, 255);
  CompositeOverBackground(background.View(), blur, {0, 0, 0});
  EXPECT_EQ(background.Pixel(2, 2)[0], 254);  // 255 x 255 div 256
  EXPECT_EQ(background.Pixel(2, 2)[3], 255) << "the fourth byte is left alone";
  EXPECT_EQ(background.Pixel(2, 1)[4], 255) << "row padding is not touched";
}

TEST(EffectLabel, CompositeBlendsEachChannelWithTheCellValue) {
  Work mask(3, 3);
  mask.SetText(1, 1);
  ShadowBlur blur;
  blur.Build(mask.View(), 1);  // pixel (1, 0) has a = 63, pixel (1, 1) a = 31
  ASSERT_EQ(blur.Alpha(1, 0), 63);

  Work transparent(3, 3, 200);
  CompositeOverBackground(transparent.View(), blur, {10, 20, 30});
  const std::uint8_t* p = transparent.Pixel(1, 0);
  EXPECT_EQ(p[2], (200 * 192 + 10 * 63) >> 8);  // red
  EXPECT_EQ(p[1], (200 * 192 + 20 * 63) >> 8);  // green
  EXPECT_EQ(p[0], (200 * 192 + 30 * 63) >> 8);  // blue

  Work opaque(3, 3, 0);
  CompositeOverColour(opaque.View(), blur, {10, 20, 30}, {240, 120, 60});
  const std::uint8_t* q = opaque.Pixel(1, 1);
  EXPECT_EQ(q[2], (10 * 31 + 240 * 224) >> 8);
  EXPECT_EQ(q[1], (20 * 31 + 120 * 224) >> 8);
  EXPECT_EQ(q[0], (30 * 31 + 60 * 224) >> 8);
}

TEST(EffectLabel, CompositeRefusesABlurOfAnotherSize) {
  Work mask(4, 4), work(5, 4);
  ShadowBlur blur;
  blur.Build(mask.View(), 1);
  EXPECT_THROW(CompositeOverBackground(work.View(), blur, {}), std::invalid_argument);
}

TEST(EffectLabel, BottomUpBitmapIsReadThroughANegativeStride) {
  Work work(3, 3);
  work.SetText(1, 1);
  BgraView bottom_up = work.View();
  bottom_up.bits = work.Pixel(0, 2);
  bottom_up.stride = -bottom_up.stride;
  ShadowBlur blur;
  blur.Build(bottom_up, 1);
  EXPECT_EQ(blur.Alpha(1, 0), 63);
}

}  // namespace
}  // namespace vantrell
