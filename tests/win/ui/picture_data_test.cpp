// Picture data of image controls: the class name resolved through the picture class
// registry, a failing load keeping the previous picture, an unknown class leaving the
// control empty; the image control's opacity; the main window's artwork drawn over its
// panel; and a bitmap larger than its control clipped to it.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/png_errors.h"
#include "ui/form_definition.h"
#include "ui/win32/bitmap_graphic.h"
#include "ui/win32/form.h"
#include "ui/win32/image.h"
#include "ui/win32/png_graphic.h"
#include "win/support/pixel_canvas.h"
#include "win/ui/png_fixture.h"
#include "win/support/gui_test.h"
#include "win/support/defined_object.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::PictureData;

std::vector<std::uint8_t> RgbaPng(int size) {
  test::PngLayout layout{size, size, 6, 8, {}, {}, {}};
  layout.rows.assign(std::size_t(size), std::vector<std::uint8_t>(std::size_t(size) * 4, 128));
  return test::EncodePng(layout);
}
std::vector<std::uint8_t> RgbPng(int size) {
  test::PngLayout layout{size, size, 2, 8, {}, {}, {}};
  layout.rows.assign(std::size_t(size), std::vector<std::uint8_t>(std::size_t(size) * 3, 77));
  return test::EncodePng(layout);
}

using PictureDataTest = test::WindowFixture;

TEST_F(PictureDataTest, ClassNameChoosesThePictureClass) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&] { ++changes; };
  picture.ReadData(PictureData("TPngPicture", RgbaPng(2)));
  EXPECT_NE(dynamic_cast<PngGraphic*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(changes, 1);

  picture.ReadData(PictureData("TBitmap", test::WithLength(test::BitmapFile(3, 1, [](int, int) { return 0; }))));
  EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  EXPECT_EQ(picture.Width(), 3);

  // The PNG picture's data ends with its IEND chunk; what follows is never read.
  std::vector<std::uint8_t> trailing = RgbaPng(2);
  trailing.insert(trailing.end(), {1, 2, 3});
  picture.ReadData(PictureData("TPngPicture", trailing));
  EXPECT_EQ(picture.Width(), 2);
}

TEST_F(PictureDataTest, FailingLoadKeepsThePreviousPicture) {
  TPicture picture;
  picture.ReadData(PictureData("TPngPicture", RgbaPng(2)));
  TGraphic* previous = picture.Graphic();

  std::vector<std::uint8_t> badSignature = RgbaPng(2);
  badSignature[1] = 'X';
  EXPECT_THROW(picture.ReadData(PictureData("TPngPicture", badSignature)), EPngInvalidFileHeader);
  EXPECT_EQ(picture.Graphic(), previous);

  std::vector<std::uint8_t> cut = RgbaPng(2);
  cut.resize(cut.size() / 2);
  EXPECT_THROW(picture.ReadData(PictureData("TPngPicture", cut)), Exception);
  EXPECT_EQ(picture.Graphic(), previous);
  EXPECT_EQ(picture.Width(), 2);
}

TEST_F(PictureDataTest, UnknownClassLeavesThePictureEmpty) {
  for (const char* name : {"TJPEGImage", "tpngpicture", "TPngPictur"}) {
    TPicture picture;
    picture.ReadData(PictureData("TPngPicture", RgbaPng(2)));
    EXPECT_NO_THROW(picture.ReadData(PictureData(name, RgbaPng(2)))) << name;
    EXPECT_EQ(picture.Graphic(), nullptr) << name;
    EXPECT_EQ(picture.Width(), 0) << name;
  }
}

TEST_F(PictureDataTest, ImageIsOpaqueOnlyForAnOpaquePictureCoveringIt) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
    bool transparentProperty;
    bool opaque;
  };
  const Case cases[] = {
      {"RGB with alpha, Transparent off", RgbaPng(48), false, false},
      {"RGB, Transparent on", RgbPng(48), true, true},
      {"RGB smaller than the control", RgbPng(24), false, false},
  };
  for (const Case& c : cases) {
    Image image(nullptr);
    image.SetBounds({0, 0, 48, 48});
    image.SetProperty({"Transparent", {DefValue::Kind::Identifier, 0, c.transparentProperty ? "True" : "False"}, 1});
    image.Picture().ReadData(PictureData("TPngPicture", c.png));
    EXPECT_EQ(image.Opaque(), c.opaque) << c.name;
    EXPECT_EQ(image.Picture().Graphic()->TransparentFlag(), c.transparentProperty) << c.name;
  }
}

TEST_F(PictureDataTest, MainWindowArtworkDrawsWithSoftEdgesOverThePanel) {
  const DefObject form = ParseDefinition(LoadTextResource("FORM1"));
  constexpr COLORREF kPanel = RGB(185, 209, 234);
  for (const char* name : {"image2", "image3", "image4", "image5", "image6", "image7"}) {
    const DefObject* object = test::FindDefinedObject(form, name);
    ASSERT_NE(object, nullptr) << name;
    Image image(nullptr);
    // The picture and how it is placed; events and hints need the form.
    for (const DefProperty& property : object->properties) {
      for (const char* used : {"Width", "Height", "Proportional", "Stretch", "Center", "Transparent", "Picture.Data"}) {
        if (property.name == used) image.SetProperty(property);
      }
    }
    auto* png = dynamic_cast<PngGraphic*>(image.Picture().Graphic());
    ASSERT_NE(png, nullptr) << name;
    ASSERT_EQ(png->Picture().TransparencyMode(), PngTransparency::PerPixel) << name;
    const RECT destination = image.DestinationRect();
    EXPECT_EQ(destination.right - destination.left, 48) << name;
    EXPECT_EQ(destination.bottom - destination.top, 48) << name;

    test::PixelCanvas canvas(48, 48, kPanel);
    image.Paint(canvas.Dc());
    const TPngChunkIHDR& header = png->Picture().Header();
    int clear = 0, solid = 0, soft = 0;
    for (int y = 0; y < 48; ++y) {
      const std::uint8_t* alpha = header.AlphaRow(std::uint32_t(y));
      for (int x = 0; x < 48; ++x) {
        const COLORREF shown = canvas.Pixel(x, y);
        if (alpha[x] == 0) {
          ++clear;
          EXPECT_EQ(shown, kPanel) << name << " " << x << "," << y;
        } else if (alpha[x] == 255) {
          ++solid;
        } else {
          ++soft;
        }
      }
    }
    EXPECT_GT(clear, 100) << name;
    EXPECT_GT(solid, 400) << name;
    EXPECT_GT(soft, 40) << name;  // anti-aliased edges
  }
}

TEST_F(PictureDataTest, BitmapLargerThanItsControlIsClippedToIt) {
  const std::vector<std::uint8_t> logo = test::BitmapFile(20, 20, [](int, int) { return RGB(255, 0, 0); });
  const std::string definition =
      "object Box: TForm\n"
      "  ClientWidth = 40\n"
      "  ClientHeight = 30\n"
      "  Color = clWhite\n"
      "  object Image1: TImage\n"
      "    Left = 5\n"
      "    Top = 5\n"
      "    Width = 10\n"
      "    Height = 8\n"
      "    Picture.Data = " + test::HexBlock(PictureData("TBitmap", test::WithLength(logo))) + "\n"
      "  end\n"
      "end\n";
  Form& form = OpenDefinition(definition);
  test::PixelCanvas canvas(40, 30, 0);
  canvas.CopyFromWindow(form.Handle());
  EXPECT_EQ(canvas.Pixel(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(14, 12), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(15, 5), RGB(255, 255, 255));
  EXPECT_EQ(canvas.Pixel(5, 13), RGB(255, 255, 255));
  EXPECT_EQ(canvas.Pixel(4, 4), RGB(255, 255, 255));
  form.Hide();
}

}  // namespace
}  // namespace vantrell
