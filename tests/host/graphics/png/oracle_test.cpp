// Our pixel store, read back as RGBA, against libpng's decoding of the same bytes: every
// colour type, bit depth and interlace method, with and without tRNS and gAMA, at widths that
// leave partial bytes and partial Adam7 passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_trns.h"
#include "graphics/png/decode_tool/rgba_image.h"
#include "graphics/png/packed_samples.h"
#include "graphics/png/simd_level.h"
#include "host/graphics/png/libpng_reader.h"
#include "host/graphics/png/png_test_util.h"

namespace vantrell::test {
namespace {

struct Format {
  std::uint8_t colourType;
  std::uint8_t bitDepth;
};

constexpr Format kFormats[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {3, 1}, {3, 2}, {3, 4},
                               {3, 8}, {2, 8}, {2, 16}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};

std::vector<ExtraChunk> ChunksFor(const Format& format, bool transparency, std::uint32_t gamma, unsigned seed) {
  std::vector<ExtraChunk> chunks;
  std::mt19937 random(seed);
  if (gamma != 0) chunks.push_back({"gAMA", BigEndian32(gamma)});
  if (format.colourType == 3) {
    Bytes palette(3u << format.bitDepth);
    for (std::uint8_t& b : palette) b = static_cast<std::uint8_t>(random());
    chunks.push_back({"PLTE", palette});
  }
  if (transparency && format.colourType == 3) {
    chunks.push_back({"tRNS", format.bitDepth == 1 ? Bytes{0, 128} : Bytes{0, 128, 255}});
  } else if (transparency) {
    // Key samples within the bit depth, big-endian.
    Bytes trns;
    unsigned mask = (1u << format.bitDepth) - 1;
    for (int i = 0; i < (format.colourType == 0 ? 1 : 3); ++i) {
      unsigned sample = random() & mask;
      trns.push_back(static_cast<std::uint8_t>(sample >> 8));
      trns.push_back(static_cast<std::uint8_t>(sample));
    }
    chunks.push_back({"tRNS", trns});
  }
  return chunks;
}

// The gamma rule: 255 * (i / 255) ^ (1 / (gamma / 100000 * 2.2)), to nearest, ties to even.
Bytes GammaTable(std::uint32_t gamma) {
  Bytes table(256);
  for (int i = 0; i < 256; ++i) {
    double exponent = gamma == 0 ? 1.0 : 1.0 / (gamma / 100000.0 * 2.2);
    table[i] = static_cast<std::uint8_t>(std::nearbyint(255.0 * std::pow(i / 255.0, exponent)));
  }
  return table;
}

void ExpectSameAsLibpng(const Bytes& png, std::uint32_t gamma, const std::string& what) {
  LibpngImage expected = ReadWithLibpng(png);
  ASSERT_EQ(expected.error, "") << what;
  Bytes table = GammaTable(gamma);
  for (std::size_t i = 0; i < expected.rgba.size(); ++i) {
    if (i % 4 != 3) expected.rgba[i] = table[expected.rgba[i]];
  }
  TPngPicture picture;
  ASSERT_EQ(LoadError(picture, png), "") << what;
  ASSERT_EQ(picture.Width(), expected.width);
  Bytes ours = PictureToRgba(picture);
  // libpng's palette expansion applies tRNS; ours keeps it as the table the drawing uses.
  if (const auto* trns = picture.Chunks().ItemOfClass<TPngChunktRNS>(); trns && picture.Header().ColourType() == 3) {
    const TPngChunkIHDR& header = picture.Header();
    for (std::uint32_t y = 0; y < header.Height(); ++y) {
      for (std::uint32_t x = 0; x < header.Width(); ++x) {
        std::uint8_t index = GetStoredSample(header.StoreRow(y), x, header.StoredBitsPerPixel());
        ours[(static_cast<std::size_t>(y) * header.Width() + x) * 4 + 3] = trns->AlphaTable()[index];
      }
    }
  }
  ASSERT_EQ(ours.size(), expected.rgba.size()) << what;
  std::size_t differences = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) differences += ours[i] != expected.rgba[i] ? 1 : 0;
  EXPECT_EQ(differences, 0u) << what;
}

TEST(PngOracle, EveryFormatDecodesAsLibpngDecodesIt) {
  int images = 0;
  for (const Format& format : kFormats) {
    for (std::uint32_t width : {1u, 3u, 7u, 33u}) {
      for (bool interlaced : {false, true}) {
        for (int variant = 0; variant < 3; ++variant) {
          bool transparency = variant == 1 && format.colourType <= 3;
          std::uint32_t gamma = variant == 2 ? 50000 : 0;
          unsigned seed = width * 100 + format.colourType * 10 + format.bitDepth + variant;
          RawImage image = RandomImage(width, 9, format.bitDepth, format.colourType, seed);
          Bytes png = EncodeTestPng(image, interlaced, ChunksFor(format, transparency, gamma, seed));
          std::string what = "type " + std::to_string(format.colourType) + " depth " +
                             std::to_string(format.bitDepth) + " width " + std::to_string(width) +
                             (interlaced ? " Adam7" : "") + (transparency ? " tRNS" : "") + (gamma ? " gAMA" : "");
          ExpectSameAsLibpng(png, gamma, what);
          ++images;
        }
      }
    }
  }
  EXPECT_EQ(images, 15 * 4 * 2 * 3);
}

TEST(PngOracle, GammaTablesFollowEachValueWhetherItsCurveIsKeptOrNot) {
  // Curves are kept for a few values at a time. Five values in turn, twice, find theirs kept;
  // eleven in turn, twice, evict and rebuild them. Every picture must get its own value's.
  const std::uint32_t values[] = {20000, 35000, 45455, 50000, 55000, 70000, 100000, 150000, 250000, 400000, 5000};
  std::vector<std::uint32_t> order;
  for (std::size_t count : {5, 5, 11, 11}) order.insert(order.end(), values, values + count);
  for (std::uint32_t gamma : order) {
    TPngPicture picture;
    RawImage image = RandomImage(2, 1, 8, 2, gamma);
    ASSERT_EQ(LoadError(picture, EncodeTestPng(image, false, {{"gAMA", BigEndian32(gamma)}})), "");
    const GammaTables& tables = picture.Gamma();
    EXPECT_EQ(Bytes(tables.gamma, tables.gamma + 256), GammaTable(gamma)) << gamma;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(tables.gamma[tables.inverse[tables.gamma[i]]], tables.gamma[i]) << gamma;
  }
}

TEST(PngOracle, EveryFilterAtEveryPixelSizeDecodesAsLibpngAtEverySimdLevel) {
  // One format per filter step (1, 2, 3, 4, 6, 8 bytes), plus a second of steps 2 and 4;
  // widths around the vector widths, so that whole blocks and leftover pixels both occur.
  constexpr Format kSteps[] = {{0, 8}, {0, 16}, {4, 8}, {2, 8}, {6, 8}, {4, 16}, {2, 16}, {6, 16}};
  int images = 0;
  for (SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SimdLevelLimit cap(level);
    for (const Format& format : kSteps) {
      for (int filter = 0; filter < 5; ++filter) {
        for (std::uint32_t width : {1u, 5u, 6u, 11u, 40u}) {
          for (bool interlaced : {false, true}) {
            std::uint32_t gamma = width == 11 ? 45455 : 0;
            unsigned seed = width * 1000 + format.colourType * 100 + format.bitDepth * 10 + filter;
            RawImage image = RandomImage(width, 7, format.bitDepth, format.colourType, seed);
            Bytes png = EncodeTestPng(image, interlaced, ChunksFor(format, false, gamma, seed), filter);
            ExpectSameAsLibpng(png, gamma,
                               "level " + std::to_string(static_cast<int>(level)) + " type " +
                                   std::to_string(format.colourType) + " depth " + std::to_string(format.bitDepth) +
                                   " filter " + std::to_string(filter) + " width " + std::to_string(width) +
                                   (interlaced ? " Adam7" : ""));
            ++images;
          }
        }
      }
    }
  }
  EXPECT_GE(images, 8 * 5 * 5 * 2);  // at least the plain loops and SSE2 everywhere on x86-64
}

// Blocks of one colour, 9 pixels by 3 rows, from a random image; a few pixels break them.
RawImage BlockyImage(const Format& format, std::uint32_t width, unsigned seed) {
  RawImage image = RandomImage(width, 12, format.bitDepth, format.colourType, seed);
  std::size_t pixelBytes = image.BitsPerPixel() / 8;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      if ((x * 7 + y * 5) % 41 == 0) continue;
      const std::uint8_t* from = image.rows[y / 3 * 3].data() + x / 9 * 9 * pixelBytes;
      std::copy(from, from + pixelBytes, image.rows[y].data() + x * pixelBytes);
    }
  }
  return image;
}

TEST(PngOracle, FlatAreasDecodeAsLibpngDecodesThemAtEverySimdLevel) {
  // Flat runs under a repeating row above take a shortcut in the vector Paeth.
  constexpr Format kVectorSteps[] = {{0, 16}, {4, 8}, {2, 8}, {6, 8}, {4, 16}, {2, 16}, {6, 16}};  // steps 2 to 8
  for (SimdLevel level : kSimdLevels) {
    if (level > SupportedSimdLevel()) continue;
    SimdLevelLimit cap(level);
    for (const Format& format : kVectorSteps) {
      for (std::uint32_t width : {20u, 71u, 130u}) {
        for (int filter : {4, kCycleFilters}) {  // Paeth on every row, then all five in turn
          for (bool interlaced : {false, true}) {
            RawImage image = BlockyImage(format, width, width + format.colourType * 10 + format.bitDepth);
            ExpectSameAsLibpng(EncodeTestPng(image, interlaced, {}, filter), 0,
                               "level " + std::to_string(static_cast<int>(level)) + " type " +
                                   std::to_string(format.colourType) + " depth " + std::to_string(format.bitDepth) +
                                   " width " + std::to_string(width) + " filter " + std::to_string(filter) +
                                   (interlaced ? " Adam7" : ""));
          }
        }
      }
    }
  }
}

TEST(PngOracle, SavedPicturesDecodeInLibpngToThePixelsWeHeld) {
  for (const Format& format : kFormats) {
    for (bool interlaced : {false, true}) {
      RawImage image = RandomImage(13, 10, format.bitDepth, format.colourType, 77 + format.bitDepth);
      TPngPicture picture;
      ASSERT_EQ(LoadError(picture, EncodeTestPng(image, interlaced, ChunksFor(format, false, 0, 5))), "");
      picture.SetFilters(kFilterNone | kFilterSub | kFilterUp | kFilterAverage | kFilterPaeth);
      Bytes saved = SavedBytes(picture);
      LibpngImage decoded = ReadWithLibpng(saved);
      ASSERT_EQ(decoded.error, "");
      EXPECT_EQ(decoded.rgba, PictureToRgba(picture))
          << int(format.colourType) << "/" << int(format.bitDepth) << (interlaced ? " Adam7" : "");
    }
  }
}

}  // namespace
}  // namespace vantrell::test
