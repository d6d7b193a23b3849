// The kit labels on a real device context: the effect label's white text over its soft
// shadow, its composite over the background or its own colour, the ways it draws without a
// shadow, its measuring, and the definition properties of its shadow and kind.
#include <gtest/gtest.h>

#include <memory>

#include "controls/win32/effect_label.h"
#include "ui/form_definition.h"
#include "ui/win32/control_classes.h"
#include "win/support/pixel_canvas.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::PixelCanvas;

constexpr COLORREF kBackground = RGB(200, 200, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(220, 0, 0);

FontAttributes TitleFont() { return {"Tahoma", -40, fsBold, clWindowText, DEFAULT_CHARSET}; }

bool IsWhite(COLORREF c) { return c == kWhite; }
bool DarkerThanBackground(COLORREF c) { return test::Red(c) < 199 && test::Green(c) < 199 && test::Blue(c) < 199; }
// How much darker than the background, summed over an area.
long Darkness(const PixelCanvas& canvas, const RECT& area) {
  long sum = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) sum += 200 - test::Green(canvas.Pixel(x, y));
  }
  return sum;
}

class EffectLabelTest : public test::WindowFixture {
 protected:
  // A fixed-size label, never measured, as the About box title is.
  template <typename T = TvLabelFX>
  std::unique_ptr<T> FixedLabel(const std::string& caption, int width = 120, int height = 60) {
    auto label = std::make_unique<T>(nullptr);
    label->SetAutoSize(false);
    label->SetFont(TitleFont());
    label->SetCaption(caption);
    label->SetBounds({0, 0, width, height});
    return label;
  }

  // The bounding box of the white pixels.
  static RECT WhiteBox(const PixelCanvas& canvas) {
    RECT box{canvas.Width(), canvas.Height(), -1, -1};
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        if (!IsWhite(canvas.Pixel(x, y))) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    return box;
  }
};

TEST_F(EffectLabelTest, DefaultsDrawWhiteTextOverASoftShadowDownAndRight) {
  auto label = FixedLabel("H");
  PixelCanvas canvas(120, 60, kBackground);
  label->Paint(canvas.Dc());

  const RECT all{0, 0, 120, 60};
  ASSERT_GT(canvas.Count(all, IsWhite), 50);
  EXPECT_GT(canvas.Count(all, DarkerThanBackground), 20);
  // Even where the shadow's opacity is 0 the division by 256 darkens by one step.
  EXPECT_EQ(canvas.Pixel(119, 59), RGB(199, 199, 199));
  EXPECT_EQ(label->Insets(), (LabelInsets{0, 0}));

  // Beside the letter the shadow is heavier to the right than to the left, below than above.
  const RECT box = WhiteBox(canvas);
  ASSERT_GT(box.right - box.left, 4);
  const long right = Darkness(canvas, {box.right, box.top, box.right + 3, box.bottom});
  const long left = Darkness(canvas, {box.left - 3, box.top, box.left, box.bottom});
  const long below = Darkness(canvas, {box.left, box.bottom, box.right, box.bottom + 3});
  const long above = Darkness(canvas, {box.left, std::max<LONG>(0, box.top - 3), box.right, box.top});
  EXPECT_GT(right, left);
  EXPECT_GT(below, above);
  // Darkest on the letter moved one pixel right (its edge pixel is the text's own), fading outward.
  const int y = (box.top + box.bottom) / 2;
  const int darkest = test::Green(canvas.Pixel(box.right + 1, y));
  // At least a third darker than the background (how much more depends on the font's stroke).
  EXPECT_LT(darkest, test::Green(kBackground) * 2 / 3);
  EXPECT_LT(darkest, test::Green(canvas.Pixel(box.right + 2, y)));
  EXPECT_LT(test::Green(canvas.Pixel(box.right + 2, y)), test::Green(canvas.Pixel(box.right + 4, y)));
}

TEST_F(EffectLabelTest, OpaqueLabelCompositesOverItsOwnColour) {
  auto label = FixedLabel("H");
  label->SetTransparent(false);
  label->SetColor(RGB(0, 0, 200));
  PixelCanvas canvas(120, 60, RGB(0, 255, 0));
  label->Paint(canvas.Dc());
  // (shadow x 0 + 200 x 255) div 256 where the shadow does not reach; the canvas is covered.
  EXPECT_EQ(canvas.Pixel(119, 59), RGB(0, 0, 199));
  EXPECT_EQ(canvas.Count({0, 0, 120, 60}, [](COLORREF c) { return test::Green(c) == 255 && test::Red(c) == 0; }), 0);
  EXPECT_GT(canvas.Count({0, 0, 120, 60}, IsWhite), 50);
}

TEST_F(EffectLabelTest, WithoutShadowColourOrBlurOnlyTheKindColouredTextIsDrawn) {
  struct Case {
    const char* name;
    TColor shadowColour;
    int blurCount;
  };
  for (const Case& c : {Case{"blur count 0", clBlack, 0}, Case{"colour clNone", clNone, 4}}) {
    auto label = FixedLabel("H");
    label->Shadow().SetColor(c.shadowColour);
    label->Shadow().SetBlurCount(c.blurCount);
    label->Kind().SetColor(kRed);
    PixelCanvas canvas(120, 60, kBackground);
    label->Paint(canvas.Dc());
    EXPECT_GT(canvas.Count({0, 0, 120, 60}, [](COLORREF p) { return p == kRed; }), 50) << c.name;
    EXPECT_EQ(canvas.Pixel(119, 59), kBackground) << c.name;
    EXPECT_EQ(canvas.Count({0, 0, 120, 60}, DarkerThanBackground), 0) << c.name;
  }
}

TEST_F(EffectLabelTest, ModeNoneDrawsAsThePlainLabelInItsFontColour) {
  auto label = FixedLabel("H");
  FontAttributes font = TitleFont();
  font.color = kRed;
  label->SetFont(font);
  label->Shadow().SetMode(TvShadowMode::smNone);
  label->Kind().SetColor(RGB(0, 0, 255));  // ignored
  PixelCanvas canvas(120, 60, kBackground);
  label->Paint(canvas.Dc());
  EXPECT_GT(canvas.Count({0, 0, 120, 60}, [](COLORREF p) { return p == kRed; }), 50);
  EXPECT_EQ(canvas.Count({0, 0, 120, 60}, [](COLORREF p) { return test::Blue(p) == 255; }), 0);
  EXPECT_EQ(canvas.Pixel(119, 59), kBackground);
}

TEST_F(EffectLabelTest, DisabledLabelIsEngravedWithoutShadow) {
  auto label = FixedLabel("H");
  label->SetEnabled(false);
  PixelCanvas canvas(120, 60, RGB(60, 120, 180));
  label->Paint(canvas.Dc());
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_GT(canvas.Count({0, 0, 120, 60}, [&](COLORREF p) { return p == highlight; }), 10);
  EXPECT_GT(canvas.Count({0, 0, 120, 60}, [&](COLORREF p) { return p == shadow; }), 50);
  EXPECT_EQ(canvas.Pixel(119, 59), RGB(60, 120, 180));
}

TEST_F(EffectLabelTest, MeasuredLabelMakesRoomForTheShadow) {
  auto plain = std::make_unique<TvLabel>(nullptr);
  plain->SetFont(TitleFont());
  plain->SetCaption("Vantrell");
  auto fx = std::make_unique<TvLabelFX>(nullptr);
  fx->SetFont(TitleFont());
  fx->SetCaption("Vantrell");
  ASSERT_GT(plain->Width(), 0);
  EXPECT_EQ(fx->Width(), plain->Width() + 8);
  EXPECT_EQ(fx->Height(), plain->Height() + 8);
  EXPECT_EQ(fx->Insets(), (LabelInsets{-3, 5}));

  // The text is inset 3 pixels at the left and top.
  PixelCanvas canvas(fx->Width(), fx->Height(), kBackground);
  fx->Paint(canvas.Dc());
  const RECT box = WhiteBox(canvas);
  EXPECT_GE(box.left, 3);
  EXPECT_GE(box.top, 3);
  EXPECT_LE(box.right, fx->Width() - 5);

  // An empty caption measures as one space.
  fx->SetCaption("");
  EXPECT_GT(fx->Width(), 8);
}

TEST_F(EffectLabelTest, CentreAndBottomLayoutsMoveTheTextDownAndCompositeEveryRow) {
  constexpr int kHeight = 71;  // the main title's label
  auto top = FixedLabel("H", 120, kHeight);
  PixelCanvas reference(120, kHeight, kBackground);
  top->Paint(reference.Dc());
  const LONG textTop = WhiteBox(reference).top;
  // What the text measures: the height of a label that sizes itself to it.
  auto measured = std::make_unique<TvLabelFX>(nullptr);
  measured->SetFont(TitleFont());
  measured->SetCaption("H");
  const int freeHeight = kHeight - measured->Height();
  ASSERT_GT(freeHeight, 4);

  struct Case {
    const char* layout;
    int offset;
  };
  for (const Case& c : {Case{"tlCenter", freeHeight / 2}, Case{"tlBottom", freeHeight}}) {
    auto label = FixedLabel("H", 120, kHeight);
    const DefObject definition = ParseDefinition(std::string("object l: TvLabelFX\n  Layout = ") + c.layout + "\nend\n");
    ASSERT_TRUE(label->SetProperty(definition.properties.at(0)));
    PixelCanvas canvas(120, kHeight, kBackground);
    label->Paint(canvas.Dc());
    // Measured before painting, so the text also sits 3 pixels inside the shadow's room.
    EXPECT_EQ(WhiteBox(canvas).top, textTop + c.offset + 3) << c.layout;
    // The rectangle moved, keeping its height: the last rows are composited too.
    for (int y : {0, kHeight - 2, kHeight - 1}) EXPECT_EQ(canvas.Pixel(119, y), RGB(199, 199, 199)) << c.layout << " row " << y;
  }
}

TEST_F(EffectLabelTest, EmptyLabelPaintsNothing) {
  for (const Bounds& size : {Bounds{0, 0, 0, 40}, Bounds{0, 0, 40, 0}}) {
    auto label = FixedLabel("H");
    label->SetBounds(size);
    PixelCanvas canvas(40, 40, kBackground);
    label->Paint(canvas.Dc());
    EXPECT_EQ(canvas.Count({0, 0, 40, 40}, [](COLORREF p) { return p != kBackground; }), 0);
  }
}

TEST_F(EffectLabelTest, EachLabelKeepsItsOwnBufferWhichOnlyGrows) {
  auto small = FixedLabel("H", 60, 30);
  auto large = FixedLabel("H", 200, 60);
  PixelCanvas canvas(200, 60, kBackground);
  small->Paint(canvas.Dc());
  const std::size_t smallCapacity = small->BlurCapacity();
  EXPECT_EQ(smallCapacity, std::size_t(62 * 32));
  large->Paint(canvas.Dc());
  EXPECT_EQ(small->BlurCapacity(), smallCapacity);
  EXPECT_EQ(large->BlurCapacity(), std::size_t(202 * 62));
  large->SetBounds({0, 0, 100, 40});
  large->Paint(canvas.Dc());
  EXPECT_EQ(large->BlurCapacity(), std::size_t(202 * 62));
}

TEST_F(EffectLabelTest, KindStandardTakesTheLabelsColour) {
  auto label = FixedLabel("H");
  label->Kind().SetKindType(TvKindType::ktStandard);
  label->SetColor(kRed);
  PixelCanvas canvas(120, 60, kBackground);
  label->Paint(canvas.Dc());
  EXPECT_GT(canvas.Count({0, 0, 120, 60}, [](COLORREF p) { return p == kRed; }), 50);
  EXPECT_EQ(canvas.Count({0, 0, 120, 60}, IsWhite), 0);
}

TEST_F(EffectLabelTest, DefinitionsSetTheShadowAndKindProperties) {
  DefObject definition = ParseDefinition(
      "object l: TvLabelFX\n"
      "  Shadow.Mode = smCustom\n"
      "  Shadow.Color = clBlue\n"
      "  Shadow.BlurCount = 2\n"
      "  Shadow.Distance = 3\n"
      "  Kind.KindType = ktCustom\n"
      "  Kind.Color = clNone\n"
      "  Transparent = False\n"
      "end\n");
  std::unique_ptr<Control> control(CreateControlOfClass("TvLabelFX", nullptr));
  auto* label = dynamic_cast<TvLabelFX*>(control.get());
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->Transparent());  // the kit's labels start transparent
  for (const DefProperty& property : definition.properties) EXPECT_TRUE(label->SetProperty(property)) << property.name;
  EXPECT_EQ(label->Shadow().Mode(), TvShadowMode::smCustom);
  EXPECT_EQ(label->Shadow().Color(), clBlue);
  EXPECT_EQ(label->Shadow().Components(), (Rgb8{0, 0, 255}));
  EXPECT_EQ(label->Shadow().BlurCount(), 2);
  EXPECT_EQ(label->Shadow().Distance(), 3);
  EXPECT_EQ(label->Kind().KindType(), TvKindType::ktCustom);
  EXPECT_EQ(label->Kind().Color(), clNone);
  EXPECT_FALSE(label->Transparent());
  EXPECT_FALSE(label->SetProperty({"Shadow.Opacity", {}, 1}));

  std::unique_ptr<Control> plain(CreateControlOfClass("TvLabel", nullptr));
  auto* kitLabel = dynamic_cast<TvLabel*>(plain.get());
  ASSERT_NE(kitLabel, nullptr);
  EXPECT_TRUE(kitLabel->Transparent());
  EXPECT_TRUE(kitLabel->UseSkinColor());
}

}  // namespace
}  // namespace vantrell
