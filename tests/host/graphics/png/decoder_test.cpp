// The pixel decoder's edge cases: store layout, bit depths, Adam7, split image data, filters
// and pixel access.
#include <gtest/gtest.h>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/decode_tool/rgba_image.h"
#include "host/graphics/png/png_test_util.h"

namespace vantrell::test {
namespace {

void Load(TPngPicture& picture, const Bytes& bytes) { ASSERT_EQ(LoadError(picture, bytes), ""); }

// One raw row of packed samples.
RawImage Rows(std::uint32_t width, std::uint8_t bitDepth, std::uint8_t colourType, std::vector<Bytes> rows) {
  return {width, static_cast<std::uint32_t>(rows.size()), bitDepth, colourType, std::move(rows)};
}

// The raw 8-bit RGB or RGBA samples of an image as RGBA.
Bytes RawAsRgba(const RawImage& image) {
  Bytes rgba;
  unsigned channels = image.colourType == 6 ? 4 : 3;
  for (const Bytes& row : image.rows) {
    for (std::uint32_t x = 0; x < image.width; ++x) {
      rgba.insert(rgba.end(), row.begin() + x * channels, row.begin() + x * channels + 3);
      rgba.push_back(channels == 4 ? row[x * channels + 3] : 255);
    }
  }
  return rgba;
}

TEST(PngDecoder, ArtworkSizedRgbaHasA24BitStoreAndASeparateAlphaPlane) {
  RawImage image = RandomImage(48, 48, 8, 6, 5);
  image.rows[0][0 * 4 + 3] = 0;  // pixel (0, 0) fully transparent, whatever its colour
  image.rows[0][0] = 200;
  TPngPicture picture;
  Load(picture, EncodeTestPng(image, false));
  const TPngChunkIHDR& header = picture.Header();
  EXPECT_EQ(header.StoredBitsPerPixel(), 24u);
  EXPECT_EQ(header.StoredRowSize(), 144u);
  EXPECT_EQ(header.Surface()->Stride(), 144u);
  EXPECT_EQ(header.Surface()->ByteCount(), 144u * 48);
  EXPECT_EQ(header.Description().header.height, 48);  // positive: bottom-up
  EXPECT_FALSE(header.HasColourTable());
  ASSERT_NE(header.AlphaPlane(), nullptr);
  EXPECT_EQ(header.AlphaPlane()[0], 0);
  // Top image row is the last stored row.
  EXPECT_EQ(header.StoreRow(0), header.Surface()->Bits() + 47 * 144);
  EXPECT_EQ(header.StoreRow(0)[2], 200);
  EXPECT_EQ(PictureToRgba(picture), RawAsRgba(image));
}

TEST(PngDecoder, StoredBitsAndRowSizesFollowTheColourTypeAndDepth) {
  struct Case {
    std::uint8_t colourType, bitDepth;
    std::uint32_t width;
    unsigned storedBits;
    std::size_t rowSize;
    bool table, alpha;
  } cases[] = {
      {3, 1, 3, 1, 4, true, false},  {0, 2, 9, 4, 8, true, false},   {3, 4, 9, 4, 8, true, false},
      {0, 8, 5, 8, 8, true, false},  {0, 16, 5, 8, 8, true, false},  {2, 16, 3, 24, 12, false, false},
      {4, 8, 7, 8, 8, true, true},   {4, 16, 1, 8, 4, true, true},   {6, 16, 33, 24, 100, false, true},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, EncodeTestPng(RandomImage(c.width, 2, c.bitDepth, c.colourType, 1), false));
    const TPngChunkIHDR& header = picture.Header();
    EXPECT_EQ(header.StoredBitsPerPixel(), c.storedBits) << int(c.colourType) << "/" << int(c.bitDepth);
    EXPECT_EQ(header.StoredRowSize(), c.rowSize) << int(c.colourType) << "/" << int(c.bitDepth);
    EXPECT_EQ(header.HasColourTable(), c.table);
    EXPECT_EQ(header.AlphaPlane() != nullptr, c.alpha);
  }
}

TEST(PngDecoder, OneByOneAdam7ComesFromTheFirstPassAlone) {
  // Pass 1 has the only row: a filter byte and one pixel. Nothing else is read.
  Bytes bytes = PngBuilder().Header(1, 1, 8, 6, 1).ImageData(Zlib({0, 10, 20, 30, 40})).End();
  TPngPicture picture;
  Load(picture, bytes);
  EXPECT_EQ(PictureToRgba(picture), (Bytes{10, 20, 30, 40}));
}

TEST(PngDecoder, BitsBeyondTheWidthNeverBecomePixels) {
  // 3-pixel-wide 1-bit palette rows: 101 then five set bits that are no pixels.
  Bytes palette = {0, 0, 0, 255, 255, 255};
  for (std::uint8_t interlace : {0, 1}) {
    RawImage image = Rows(3, 1, 3, {{0b10111111}});
    TPngPicture picture;
    Load(picture, EncodeTestPng(image, interlace == 1, {{"PLTE", palette}}));
    EXPECT_EQ(picture.Header().StoredRowSize(), 4u);
    EXPECT_EQ(picture.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(picture.GetPixel(1, 0), 0u);
    EXPECT_EQ(picture.GetPixel(2, 0), 0xFFFFFFu);
    EXPECT_EQ(picture.GetPixel(3, 0), 0u);
    EXPECT_EQ(picture.Header().StoreRow(0)[0] & 0xE0, 0xA0);
  }
}

TEST(PngDecoder, TwoBitGreyShowsFourEvenSteps) {
  for (std::uint8_t interlace : {0, 1}) {
    TPngPicture picture;
    Load(picture, EncodeTestPng(Rows(4, 2, 0, {{0b00011011}}), interlace == 1));
    EXPECT_EQ(picture.Header().StoredBitsPerPixel(), 4u);
    std::uint32_t expected[] = {0, 85, 170, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(picture.GetPixel(x, 0), expected[x] * 0x010101u) << x;
    EXPECT_EQ(PictureToRgba(picture)[4], 85);
  }
}

TEST(PngDecoder, SixteenBitSamplesKeepTheirHighOrderByte) {
  RawImage image = Rows(2, 16, 2, {{0x12, 0xFF, 0x34, 0x00, 0x56, 0x01, 0x12, 0x00, 0x34, 0xFF, 0x56, 0x80}});
  TPngPicture picture;
  Load(picture, EncodeTestPng(image, false));
  EXPECT_EQ(picture.GetPixel(0, 0), 0x563412u);
  EXPECT_EQ(picture.GetPixel(1, 0), 0x563412u);
}

TEST(PngDecoder, ImageDataSplitOverManyChunksDecodesLikeOneChunk) {
  RawImage image = RandomImage(33, 17, 8, 6, 9);
  Bytes compressed = Zlib(FilteredImageData(image, true));
  TPngPicture whole;
  Load(whole, PngBuilder().Header(33, 17, 8, 6, 1).ImageData(compressed).End());

  PngBuilder pieces;
  pieces.Header(33, 17, 8, 6, 1).Chunk("IDAT", {});
  for (std::size_t at = 0; at < compressed.size(); at += 7) {
    pieces.Chunk("IDAT", Bytes(compressed.begin() + at, compressed.begin() + std::min(at + 7, compressed.size())));
    pieces.Chunk("IDAT", {});
  }
  TPngPicture split;
  Load(split, pieces.End());
  EXPECT_EQ(ChunkTypes(split), "IHDR IDAT IEND");
  EXPECT_EQ(PictureToRgba(split), PictureToRgba(whole));
  EXPECT_EQ(PictureToRgba(split), RawAsRgba(image));
}

TEST(PngDecoder, UnknownFilterTypesLeaveTheRowAsItIs) {
  Bytes rows = {7, 1, 2, 3, 200, 4, 5, 6, 0};
  TPngPicture picture;
  Load(picture, PngBuilder().Header(2, 1, 8, 6).ImageData(Zlib(rows)).End());
  EXPECT_EQ(PictureToRgba(picture), (Bytes{1, 2, 3, 200, 4, 5, 6, 0}));
}

TEST(PngDecoder, EveryFilterAndPassDecodesToTheRawSamples) {
  // Each filter on every row, so that every pass starts with the filter against a zero row:
  // a stale byte left from a narrower earlier pass would show.
  for (int filter = 0; filter < 5; ++filter) {
    for (std::uint8_t colourType : {2, 6}) {
      RawImage image = RandomImage(13, 11, 8, colourType, 20 + filter);
      for (bool interlaced : {false, true}) {
        TPngPicture picture;
        Load(picture, EncodeTestPng(image, interlaced, {}, filter));
        EXPECT_EQ(PictureToRgba(picture), RawAsRgba(image)) << filter << " " << interlaced;
      }
    }
  }
}

TEST(PngDecoder, GreyRampAndColoursPassThroughTheGammaTable) {
  TPngPicture grey;
  Load(grey, EncodeTestPng(Rows(2, 4, 0, {{0x1F}}), false, {{"gAMA", BigEndian32(100000)}}));
  EXPECT_EQ(grey.Header().Description().colors[1].red, 74);  // gamma[1 * 255 / 15]
  EXPECT_EQ(grey.GetPixel(1, 0), 0xFFFFFFu);
  EXPECT_EQ(grey.GetPixel(0, 0), grey.Gamma().gamma[17] * 0x010101u);

  TPngPicture colour;
  Load(colour, EncodeTestPng(Rows(1, 8, 6, {{64, 128, 200, 77}}), false, {{"gAMA", BigEndian32(100000)}}));
  EXPECT_EQ(colour.GetPixel(0, 0), 136u | 186u << 8 | 228u << 16);
  EXPECT_EQ(colour.Header().AlphaPlane()[0], 77);  // alpha never passes through gamma
}

TEST(PngPixelAccess, ReadsAndWritesColoursInsideTheImageOnly) {
  TPngPicture rgb;
  Load(rgb, EncodeTestPng(Rows(2, 8, 2, {{1, 2, 3, 4, 5, 6}}), false));
  EXPECT_EQ(rgb.GetPixel(1, 0), 0x060504u);
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-1, 0}, {2, 0}, {0, 1}, {0, -1}}) {
    EXPECT_EQ(rgb.GetPixel(x, y), 0u);
    rgb.SetPixel(x, y, 0xFFFFFF);
  }
  rgb.SetPixel(0, 0, 0x332211);
  EXPECT_EQ(rgb.GetPixel(0, 0), 0x332211u);
  EXPECT_EQ(PictureToRgba(rgb), (Bytes{0x11, 0x22, 0x33, 255, 4, 5, 6, 255}));

  // Palette stores take the nearest entry the store can name.
  Bytes palette = {0, 0, 0, 250, 0, 0, 0, 0, 250};
  TPngPicture indexed;
  Load(indexed, EncodeTestPng(Rows(3, 1, 3, {{0b00000000}}), false, {{"PLTE", palette}}));
  indexed.SetPixel(1, 0, 0x0000F0);  // red: entry 1
  indexed.SetPixel(2, 0, 0xF00000);  // blue would be entry 2, which one bit cannot name
  EXPECT_EQ(indexed.GetPixel(1, 0), 0x0000FAu);
  EXPECT_EQ(indexed.GetPixel(2, 0), 0u);

  TPngPicture greyAlpha;
  Load(greyAlpha, EncodeTestPng(Rows(1, 8, 4, {{90, 10}}), false));
  EXPECT_EQ(greyAlpha.GetPixel(0, 0), 90u * 0x010101u);
  greyAlpha.SetPixel(0, 0, 0x202020);
  EXPECT_EQ(greyAlpha.GetPixel(0, 0), 0x202020u);
  EXPECT_EQ(greyAlpha.Header().AlphaPlane()[0], 10);
}

}  // namespace
}  // namespace vantrell::test
