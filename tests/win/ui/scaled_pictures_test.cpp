// On a screen of 144 or 192 dots per inch every picture of the windows is the drawing made for
// that scale, shown at its own pixel size: the screen shows exactly what the art file of that
// scale gives when drawn unscaled. Run at 96 dpi the windows move to such a screen; run in a
// Wine session at 144 or 192 dpi they are made there (and the 192 case moves from 144).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/dpi_scaling.h"
#include "ui/form_definition.h"
#include "ui/picture_scale.h"
#include "ui/win32/bitmap_graphic.h"
#include "ui/win32/form.h"
#include "ui/win32/picture.h"
#include "win/ui/art_files.h"
#include "win/support/gui_test.h"
#include "win/support/pixel_canvas.h"
#include "win/support/defined_object.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

// The Picture.Data of a control of one of the program's window definitions.
std::vector<std::uint8_t> DefinedPictureData(const std::string& resource, const std::string& control) {
  const DefObject form = ParseDefinition(LoadTextResource(resource));
  const DefObject* object = test::FindDefinedObject(form, control);
  if (object) {
    for (const DefProperty& property : object->properties) {
      if (property.name == "Picture.Data") return property.value.bytes;
    }
  }
  ADD_FAILURE() << control << " has no picture in " << resource;
  return {};
}

struct PictureCase {
  const char* form;      // the window's name and definition resource
  const char* resource;
  const char* control;
  const char* className;
  int width, height;     // the control's designed size
  const char* artStem;
  const char* artExtension;
};

const PictureCase kPictures[] = {
    {"Form1", "FORM1", "image6", "TPngPicture", 48, 48, "exit", "png"},
    {"Form1", "FORM1", "image7", "TPngPicture", 48, 48, "about", "png"},
    {"Form1", "FORM1", "image3", "TPngPicture", 48, 48, "clear", "png"},
    {"Form1", "FORM1", "image4", "TPngPicture", 48, 48, "delete", "png"},
    {"Form1", "FORM1", "image5", "TPngPicture", 48, 48, "refresh", "png"},
    {"Form1", "FORM1", "image2", "TPngPicture", 48, 48, "create", "png"},
    {"AboutBox", "ABOUT", "Image1", "TBitmap", 145, 105, "about_logo", "bmp"},
};

constexpr int kMargin = 4;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// A window of the picture's name holding only that picture, as its definition places it.
std::string OneImageForm(const PictureCase& c) {
  return "object " + std::string(c.form) + ": TForm\n  ClientWidth = 320\n  ClientHeight = 240\n  Color = clWhite\n" +
         "  object " + c.control + ": TImage\n    Left = 4\n    Top = 4\n    Width = " + std::to_string(c.width) +
         "\n    Height = " + std::to_string(c.height) + "\n    Picture.Data = " +
         test::HexBlock(DefinedPictureData(c.resource, c.control)) + "\n  end\nend\n";
}

// Tells the form its screen now has `dpi`, as the system does when it moves to another monitor;
// a form made on a screen of that scale (a Wine session at that dpi) stays where it is.
void MoveToScreenOf(Form& form, int dpi) {
  if (form.Dpi() == dpi) return;
  RECT place{0, 0, ScaleToDpi(400, dpi), ScaleToDpi(320, dpi)};
  test::SendDpiChanged(form.Handle(), dpi, place);
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  test::PumpMessages();
}

// The file, through the picture class it is stored as, drawn at its own size over the window's
// colour: what the screen must show where the picture stands.
std::unique_ptr<test::PixelCanvas> ArtDrawnUnscaled(const PictureCase& c, const std::string& file, int width,
                                                    int height) {
  TPicture picture;
  picture.ReadData(test::PictureData(c.className, std::string(c.className) == "TBitmap"
                                                      ? test::WithLength(test::ArtFile(file))
                                                      : test::ArtFile(file)));
  auto canvas = std::make_unique<test::PixelCanvas>(width, height, kBackground);
  const RECT own{0, 0, picture.Width(), picture.Height()};
  picture.Graphic()->Draw(canvas->Dc(), own);
  return canvas;
}

// How many pixels where the form shows the picture differ from the art file of `dpi` drawn
// unscaled.
int PixelsOffTheArt(Form& form, const PictureCase& c, int dpi) {
  const int width = ScaleToDpi(c.width, dpi), height = ScaleToDpi(c.height, dpi);
  const int origin = ScaleToDpi(kMargin, dpi);
  test::PixelCanvas screen(origin + width + 1, origin + height + 1, 0);
  screen.CopyFromWindow(form.Handle());
  const auto expected = ArtDrawnUnscaled(c, ScaledPictureName(c.artStem, dpi) + "." + c.artExtension, width, height);
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) differing += screen.Pixel(origin + x, origin + y) != expected->Pixel(x, y);
  }
  return differing;
}

// Windows of one control each, on the screens of the scale the test is run for.
class ScaledPictureTest : public test::WindowFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A window holding one control of the definition's text, moved to a screen of `dpi`, and the
  // screen where it stands.
  std::unique_ptr<test::PixelCanvas> ShownAt(const std::string& control, int dpi) {
    Form& form = OpenDefinition("object Form1: TForm\n  ClientWidth = 320\n  ClientHeight = 120\n" + control + "end\n");
    MoveToScreenOf(form, dpi);
    auto screen = std::make_unique<test::PixelCanvas>(ScaleToDpi(320, dpi), ScaleToDpi(120, dpi), 0);
    screen->CopyFromWindow(form.Handle());
    form.Hide();
    return screen;
  }
};

// Also after a stay on a 96-dpi screen, which shows the definition's own picture again.
TEST_P(ScaledPictureTest, EveryPictureIsTheArtOfItsScaleAtItsOwnSize) {
  const int dpi = GetParam();
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.control);
    Form& form = OpenDefinition(OneImageForm(c));
    for (const int screenDpi : {dpi, kDesignDpi, dpi}) {
      MoveToScreenOf(form, screenDpi);
      EXPECT_EQ(PixelsOffTheArt(form, c, screenDpi), 0) << "at " << screenDpi << " dpi";
    }
    form.Hide();
  }
}

// The pixels of a bitmap art file as drawn at its own size.
std::unique_ptr<test::PixelCanvas> BitmapArt(const std::string& file) {
  TBitmap bitmap;
  bitmap.LoadFromBitmapFile(test::ArtFile(file));
  auto canvas = std::make_unique<test::PixelCanvas>(bitmap.Width(), bitmap.Height(), 0);
  const RECT own{0, 0, bitmap.Width(), bitmap.Height()};
  bitmap.Draw(canvas->Dc(), own);
  return canvas;
}

struct Pixel {
  int x, y;
  COLORREF colour;
};

// How many places of the screen show every one of the pixels, moved there.
int PlacesShowing(const test::PixelCanvas& screen, const std::vector<Pixel>& pixels) {
  int places = 0;
  for (int top = 0; top < screen.Height(); ++top) {
    for (int left = 0; left < screen.Width(); ++left) {
      bool all = true;
      for (const Pixel& p : pixels) {
        const int x = left + p.x, y = top + p.y;
        if (x >= screen.Width() || y >= screen.Height() || screen.Pixel(x, y) != p.colour) {
          all = false;
          break;
        }
      }
      places += all;
    }
  }
  return places;
}

TEST_P(ScaledPictureTest, TheOkGlyphIsTheArtOfItsScale) {
  const int dpi = GetParam();
  const auto art = BitmapArt(std::string("ok_glyph") + (dpi == 144 ? "_150" : "_200") + ".bmp");
  const int size = art->Height();
  ASSERT_EQ(size, ScaleToDpi(18, dpi));
  // The normal image, left, without its key-coloured pixels, which show the button face.
  const COLORREF key = art->Pixel(0, size - 1);
  std::vector<Pixel> glyph;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (art->Pixel(x, y) != key) glyph.push_back({x, y, art->Pixel(x, y)});
    }
  }
  const auto screen = ShownAt(
      "  object BitBtn1: TvBitBtn\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 33\n    Kind = bkOK\n  end\n",
      dpi);
  EXPECT_EQ(PlacesShowing(*screen, glyph), 1);
}

TEST_P(ScaledPictureTest, TheBrowseGlyphIsTheArtOfItsScale) {
  const int dpi = GetParam();
  const auto art = BitmapArt(std::string("glyph_sf") + (dpi == 144 ? "_150" : "_200") + ".bmp");
  const int width = art->Width() / 3, height = art->Height() / 2;
  ASSERT_EQ(width, ScaleToDpi(20, dpi));
  ASSERT_EQ(height, ScaleToDpi(17, dpi));
  // State image 1 where its mask lets nothing of the button through.
  std::vector<Pixel> glyph;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (art->Pixel(width + x, height + y) == RGB(0, 0, 0)) glyph.push_back({x, y, art->Pixel(width + x, y)});
    }
  }
  ASSERT_GT(glyph.size(), std::size_t(width * height / 4));
  const auto screen = ShownAt(
      "  object edt2: TvFilenameEdit\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 21\n"
      "    DirectInput = False\n  end\n",
      dpi);
  EXPECT_EQ(PlacesShowing(*screen, glyph), 1);
}

// The mean colour of a rectangle of the canvas, channel by channel.
std::array<double, 3> MeanColour(const test::PixelCanvas& canvas, int left, int top, int width, int height) {
  std::array<double, 3> sum{};
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const COLORREF c = canvas.Pixel(x, y);
      sum[0] += test::Red(c);
      sum[1] += test::Green(c);
      sum[2] += test::Blue(c);
    }
  }
  for (double& channel : sum) channel /= double(width) * height;
  return sum;
}

using ScaledPictureBetweenScales = test::WindowFixture;

TEST_F(ScaledPictureBetweenScales, IsTheNearestLargerDrawingResizedOnceToItsSize) {
  struct Case {
    int dpi;
    int drawnDpi;        // of the drawing it is made from
    const char* suffix;  // of that drawing's file
  };
  for (const Case& scale : {Case{110, 120, "_125"}, Case{168, 192, "_200"}}) {
    for (const PictureCase& c : kPictures) {
      SCOPED_TRACE(std::string(c.control) + " at " + std::to_string(scale.dpi));
      Form& form = OpenDefinition(OneImageForm(c));
      MoveToScreenOf(form, scale.dpi);
      const int width = ScaleToDpi(c.width, scale.dpi), height = ScaleToDpi(c.height, scale.dpi);
      const int origin = ScaleToDpi(kMargin, scale.dpi);
      test::PixelCanvas screen(origin + width + 1, origin + height + 1, 0);
      screen.CopyFromWindow(form.Handle());
      form.Hide();

      // The whole picture in the control's scaled size, nothing lost or left over: the same
      // colours on the whole as the part of the drawing its control shows at the drawn scale,
      // and the buttons' see-through corners still show the window.
      const std::string file = std::string(c.artStem) + scale.suffix + "." + c.artExtension;
      const int drawnWidth = ScaleToDpi(c.width, scale.drawnDpi), drawnHeight = ScaleToDpi(c.height, scale.drawnDpi);
      const auto art = ArtDrawnUnscaled(c, file, drawnWidth, drawnHeight);
      const auto shown = MeanColour(screen, origin, origin, width, height);
      const auto expected = MeanColour(*art, 0, 0, drawnWidth, drawnHeight);
      for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shown[channel], expected[channel], 2.0) << channel;
      if (std::string(c.className) == "TPngPicture") {
        EXPECT_EQ(screen.Pixel(origin, origin), kBackground);
        EXPECT_EQ(screen.Pixel(origin + width - 1, origin + height - 1), kBackground);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaledPictureTest, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& screen) { return std::to_string(screen.param) + "dpi"; });

}  // namespace
}  // namespace vantrell
