// Saving and copying: what a picture writes is what it read, less the chunks it drops.
#include <gtest/gtest.h>
#include <zlib.h>

#include "graphics/png/byte_order.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_text.h"
#include "graphics/png/chunk_time.h"
#include "graphics/png/decode_tool/rgba_image.h"
#include "host/graphics/png/png_test_util.h"

namespace vantrell::test {
namespace {

struct SavedChunk {
  std::string type;
  Bytes data;
};

std::vector<SavedChunk> SplitChunks(const Bytes& png) {
  std::vector<SavedChunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = ReadBigEndian32(&png[at]);
    SavedChunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                     Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)};
    uLong crc = crc32(0, &png[at + 4], 4);
    if (length != 0) crc = crc32(crc, chunk.data.data(), length);
    EXPECT_EQ(ReadBigEndian32(&png[at + 8 + length]), crc) << chunk.type;
    chunks.push_back(chunk);
    at += 12 + length;
  }
  return chunks;
}

Bytes InflatedImageData(const Bytes& png) {
  Bytes compressed;
  for (const SavedChunk& chunk : SplitChunks(png)) {
    if (chunk.type == "IDAT") compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
  }
  Bytes out(1 << 20);
  uLongf size = out.size();
  EXPECT_EQ(uncompress(out.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())), Z_OK);
  out.resize(size);
  return out;
}

void Load(TPngPicture& picture, const Bytes& bytes) { ASSERT_EQ(LoadError(picture, bytes), ""); }

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(PngRoundTrip, KeepsEveryPixelInEveryFormat) {
  struct Format {
    std::uint8_t colourType, bitDepth;
  } formats[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {3, 1}, {3, 2}, {3, 4},
                 {3, 8}, {2, 8}, {2, 16}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
  for (const Format& format : formats) {
    for (bool interlaced : {false, true}) {
      std::vector<ExtraChunk> chunks;
      if (format.colourType == 3) chunks.push_back({"PLTE", Bytes(3u << format.bitDepth, 90)});
      TPngPicture original;
      Load(original, EncodeTestPng(RandomImage(7, 5, format.bitDepth, format.colourType, 3), interlaced, chunks));
      TPngPicture reloaded;
      Load(reloaded, SavedBytes(original));
      std::string what = std::to_string(format.colourType) + "/" + std::to_string(format.bitDepth);
      EXPECT_EQ(PictureToRgba(reloaded), PictureToRgba(original)) << what;
      EXPECT_EQ(reloaded.Header().BitDepth(), format.bitDepth == 2 ? 4 : format.bitDepth) << what;
      EXPECT_EQ(reloaded.Header().Values().interlaceMethod, interlaced ? 1 : 0) << what;
    }
  }
}

TEST(PngRoundTrip, KeepsTheChunkOrderAndUnknownChunksBytes) {
  Bytes packed = Zlib(Text("compressed words"));
  Bytes bytes = EncodeTestPng(RandomImage(4, 4, 8, 3, 1, 4), false,
                              {{"sBIT", {5, 6, 7}},
                               {"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                               {"cHRM", Bytes(32, 3)},
                               {"tRNS", {0, 10, 255}},
                               {"tIME", {0x07, 0xE9, 1, 2, 3, 4, 5}},
                               {"tEXt", Concat({Text("Title"), {0}, Text("Some words")})},
                               {"zTXt", Concat({Text("Comment"), {0, 0}, packed})},
                               {"vaNt", {0, 1, 2, 3, 250}},
                               {"gAMA", BigEndian32(45455)}});
  TPngPicture picture;
  Load(picture, bytes);
  std::vector<SavedChunk> saved = SplitChunks(SavedBytes(picture));
  std::string order;
  for (const SavedChunk& chunk : saved) order += chunk.type + " ";
  EXPECT_EQ(order, "IHDR sBIT PLTE tRNS tIME tEXt zTXt vaNt gAMA IDAT IEND ");
  EXPECT_EQ(saved[1].data, (Bytes{5, 6, 7}));
  EXPECT_EQ(saved[2].data, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(saved[3].data, (Bytes{0, 10, 255}));
  EXPECT_EQ(saved[4].data, (Bytes{0x07, 0xE9, 1, 2, 3, 4, 5}));
  EXPECT_EQ(saved[5].data, Concat({Text("Title"), {0}, Text("Some words")}));
  EXPECT_EQ(saved[7].data, (Bytes{0, 1, 2, 3, 250}));
  EXPECT_EQ(saved[8].data, BigEndian32(45455));

  TPngPicture reloaded;
  Load(reloaded, SavedBytes(picture));
  EXPECT_EQ(reloaded.Chunks().ItemOfClass<TPngChunkzTXT>()->Text(), "compressed words");
  EXPECT_EQ(PictureToRgba(reloaded), PictureToRgba(picture));
}

TEST(PngRoundTrip, SplitsImageDataAtTheMaximumChunkSize) {
  RawImage noise = RandomImage(300, 300, 8, 6, 4);  // hardly compressible: about 360 KB
  TPngPicture picture;
  Load(picture, EncodeTestPng(noise, false));
  picture.SetMaxIdatSize(1000);
  EXPECT_EQ(picture.MaxIdatSize(), 65535);
  picture.SetMaxIdatSize(100000);
  Bytes saved = SavedBytes(picture);
  int chunks = 0;
  for (const SavedChunk& chunk : SplitChunks(saved)) {
    if (chunk.type != "IDAT") continue;
    EXPECT_LE(chunk.data.size(), 100000u);
    ++chunks;
  }
  EXPECT_GE(chunks, 4);
  TPngPicture reloaded;
  Load(reloaded, saved);
  EXPECT_EQ(PictureToRgba(reloaded), PictureToRgba(picture));
}

TEST(PngRoundTrip, RowsGetOnlyEnabledFilters) {
  struct Case {
    std::uint8_t filters;
    std::uint8_t allowedTypes;  // bit n: filter type n may appear
  } cases[] = {
      {kFilterSub, 1 << 1},
      {0, 1 << 0},
      {kFilterNone, 1 << 0},
      {kFilterUp, 1 << 2},
      {kFilterAverage | kFilterPaeth, 1 << 3 | 1 << 4},
      {kFilterNone | kFilterSub | kFilterUp | kFilterAverage | kFilterPaeth, 0x1F},
  };
  RawImage image = RandomImage(9, 12, 8, 2, 8);
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, EncodeTestPng(image, false));
    picture.SetFilters(c.filters);
    Bytes saved = SavedBytes(picture);
    Bytes rows = InflatedImageData(saved);
    ASSERT_EQ(rows.size(), 12u * (9 * 3 + 1));
    for (std::size_t at = 0; at < rows.size(); at += 9 * 3 + 1) {
      EXPECT_TRUE(c.allowedTypes & (1 << rows[at])) << int(c.filters) << " got " << int(rows[at]);
    }
    TPngPicture reloaded;
    Load(reloaded, saved);
    EXPECT_EQ(PictureToRgba(reloaded), PictureToRgba(picture));
  }
}

TEST(PngRoundTrip, ColoursGoBackThroughTheInverseGammaTable) {
  TPngPicture picture;
  Load(picture, EncodeTestPng(RawImage{2, 1, 8, 2, {{64, 128, 200, 1, 0, 255}}}, false,
                              {{"gAMA", BigEndian32(100000)}}));
  // Stored 136, 186, 228 go back to 64, 128, 200; 21 to 1.
  EXPECT_EQ(picture.GetPixel(0, 0), 136u | 186u << 8 | 228u << 16);
  picture.SetFilters(kFilterNone);
  Bytes rows = InflatedImageData(SavedBytes(picture));
  EXPECT_EQ(rows, (Bytes{0, 64, 128, 200, 1, 0, 255}));
}

TEST(PngCopy, CopiesChunksSettingsAndPixels) {
  Bytes bytes = EncodeTestPng(RandomImage(5, 6, 8, 0, 2), true,
                              {{"gAMA", BigEndian32(60000)},
                               {"tIME", {0x07, 0xE9, 1, 2, 3, 4, 5}},
                               {"tEXt", Concat({Text("Title"), {0}, Text("x")})},
                               {"pHYs", {0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}}});
  TPngPicture source;
  Load(source, bytes);
  source.SetCompressionLevel(3);
  source.SetFilters(kFilterPaeth);
  TPngPicture copy;
  copy.Assign(&source);
  EXPECT_EQ(ChunkTypes(copy), ChunkTypes(source));
  EXPECT_EQ(copy.InterlaceMethod(), 1);
  EXPECT_EQ(copy.CompressionLevel(), 3);
  EXPECT_EQ(copy.Filters(), kFilterPaeth);
  EXPECT_NE(copy.Header().Surface(), source.Header().Surface());
  EXPECT_EQ(PictureToRgba(copy), PictureToRgba(source));
  for (int x = 0; x < 5; ++x) EXPECT_EQ(copy.GetPixel(x, 2), source.GetPixel(x, 2));
  EXPECT_EQ(SavedBytes(copy), SavedBytes(source));
  EXPECT_EQ(copy.Chunks().ItemOfClass<TPngChunktIME>()->Time().year, 2025);

  source.AssignTo(source);  // copying onto itself changes nothing
  EXPECT_EQ(ChunkTypes(source), ChunkTypes(copy));
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(SavedBytes(copy), Signature());
}

}  // namespace
}  // namespace vantrell::test
