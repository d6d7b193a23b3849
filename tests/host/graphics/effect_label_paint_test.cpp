// The effect label's choices and geometry: which paint, which colour, which text, and where
// the text and its shadow mask go.
#include <gtest/gtest.h>

#include "graphics/effect_label_layout.h"
#include "graphics/effect_label_paint.h"

namespace vantrell {
namespace {

struct PaintCase {
  const char* name;
  ShadowSettings shadow;
  bool enabled;
  bool measuring;
  LabelPaint expected;
};

class ChoosePaint : public testing::TestWithParam<PaintCase> {};

TEST_P(ChoosePaint, FollowsTheTextRoutinesOrderOfTests) {
  const PaintCase& c = GetParam();
  EXPECT_EQ(ChooseLabelPaint(c.shadow, c.enabled, c.measuring), c.expected);
}

const ShadowSettings kDefaults;

ShadowSettings With(TvShadowMode mode, std::uint32_t color = kClBlack, int blur = 4) {
  return {mode, color, blur, 1};
}

INSTANTIATE_TEST_SUITE_P(
    EffectLabel, ChoosePaint,
    testing::Values(PaintCase{"defaults", kDefaults, true, false, LabelPaint::Shadowed},
                    PaintCase{"custom_mode", With(TvShadowMode::smCustom), true, false, LabelPaint::Shadowed},
                    PaintCase{"none_mode", With(TvShadowMode::smNone), true, false, LabelPaint::Plain},
                    PaintCase{"none_mode_disabled", With(TvShadowMode::smNone), false, false, LabelPaint::Plain},
                    PaintCase{"disabled", kDefaults, false, false, LabelPaint::Engraved},
                    PaintCase{"disabled_measuring", kDefaults, false, true, LabelPaint::Engraved},
                    PaintCase{"measuring", kDefaults, true, true, LabelPaint::TextOnly},
                    PaintCase{"no_colour", With(TvShadowMode::smSkin1, kClNone), true, false, LabelPaint::TextOnly},
                    PaintCase{"blur_count_0", With(TvShadowMode::smSkin1, kClBlack, 0), true, false,
                              LabelPaint::TextOnly}),
    [](const testing::TestParamInfo<PaintCase>& param) { return std::string(param.param.name); });

TEST(EffectLabel, TheSystemsColoursDropOnlyAShadowThatWouldBeDrawn) {
  struct Case {
    const char* name;
    ShadowSettings shadow;
    bool enabled;
    bool measuring;
    LabelPaint expected;
  };
  const Case cases[] = {
      {"defaults", kDefaults, true, false, LabelPaint::TextWithoutShadow},
      {"custom_mode", With(TvShadowMode::smCustom), true, false, LabelPaint::TextWithoutShadow},
      {"measuring keeps the shadow's room", kDefaults, true, true, LabelPaint::TextOnly},
      {"none_mode", With(TvShadowMode::smNone), true, false, LabelPaint::Plain},
      {"disabled", kDefaults, false, false, LabelPaint::Engraved},
      {"no_colour", With(TvShadowMode::smSkin1, kClNone), true, false, LabelPaint::TextOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseLabelPaint(c.shadow, c.enabled, c.measuring, true), c.expected);
  }
}

TEST(EffectLabel, TextColourComesFromTheKind) {
  EXPECT_EQ(LabelTextColour(TvKindType::ktStandard, 0x123456, kClWhite), 0x123456u);
  EXPECT_EQ(LabelTextColour(TvKindType::ktCustom, 0x123456, kClWhite), kClWhite);
  EXPECT_EQ(LabelTextColour(TvKindType::ktSkin, 0x123456, kClWhite), kClWhite);
}

TEST(EffectLabel, ColourComponentsOfBgrColour) {
  EXPECT_EQ(ColourComponents(0x00332211), (Rgb8{0x11, 0x22, 0x33}));
}

TEST(EffectLabel, EmptyCaptionMeasuresAsASpace) {
  EXPECT_EQ(LabelTextToDraw("", true, true), " ");
  EXPECT_EQ(LabelTextToDraw("&", true, true), "& ");
  EXPECT_EQ(LabelTextToDraw("&", true, false), "&");
  EXPECT_EQ(LabelTextToDraw("", false, true), "");
  EXPECT_EQ(LabelTextToDraw("Vantrell", true, true), "Vantrell");
}

struct InsetCase {
  int distance, blurCount;
  LabelInsets expected;
};

class Insets : public testing::TestWithParam<InsetCase> {};

TEST_P(Insets, AreMinAndMaxOfDistanceAndBlur) {
  EXPECT_EQ(MeasuredInsets(GetParam().distance, GetParam().blurCount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EffectLabel, Insets,
                         testing::Values(InsetCase{1, 4, {-3, 5}}, InsetCase{0, 0, {0, 0}}, InsetCase{5, 2, {0, 7}},
                                         InsetCase{-2, 1, {-3, 0}}));

TEST(EffectLabel, DefaultsMakeAMeasuredLabelEightPixelsLarger) {
  const LabelInsets insets = MeasuredInsets(1, 4);
  const TextRect r = EnlargeForShadow({0, 0, 100, 20}, insets);
  EXPECT_EQ(r, (TextRect{0, 0, 108, 28}));
  EXPECT_EQ(TextArea(r, insets), (TextRect{3, 3, 103, 23}));  // text inset 3 left/top, 5 right/bottom
  EXPECT_EQ(MaskArea(r, insets, 1), (TextRect{4, 4, 104, 24}));  // mask 4 on every side
}

TEST(EffectLabel, UnmeasuredLabelDrawsTextInRAndMaskOnePixelOff) {
  const TextRect r{3, 13, 276, 45};
  EXPECT_EQ(TextArea(r, {}), r);
  EXPECT_EQ(MaskArea(r, {}, 1), (TextRect{4, 14, 277, 46}));
}

TEST(EffectLabel, NegativeExtentsGiveAnEmptyWorkBitmap) {
  EXPECT_EQ(WorkWidth({10, 0, 4, 5}), 0);
  EXPECT_EQ(WorkHeight({0, 10, 4, 5}), 0);
  EXPECT_EQ(WorkWidth({2, 0, 9, 5}), 7);
}

}  // namespace
}  // namespace vantrell
