// The files in art/ are exactly what the art tool draws, in the formats the program loads.
#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "catalog.h"

namespace fs = std::filesystem;
using vantrell::art::Bytes;

namespace {

const fs::path kArt = fs::path(VANTRELL_SOURCE_DIR) / "art";

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint32_t Be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint32_t Le16(const Bytes& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t Le32(const Bytes& b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

TEST(ArtFiles, CommittedFilesAreWhatTheToolDraws) {
  const fs::path out = fs::temp_directory_path() / ("vantrell-art-" + std::to_string(::getpid()));
  fs::create_directories(out);
  const std::vector<std::string> written = vantrell::art::WriteAll(out.string());
  for (const std::string& name : written) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(kArt / name)) << "not committed; run art/regenerate";
    EXPECT_TRUE(ReadFile(out / name) == ReadFile(kArt / name)) << "differs from the tool's drawing; run art/regenerate";
  }
  fs::remove_all(out);
}

TEST(ArtFiles, EveryArtFileComesFromTheTool) {
  std::set<std::string> made;
  for (const auto& file : vantrell::art::Catalog()) made.insert(file.name);
  for (const auto& entry : fs::directory_iterator(kArt)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".ico" || ext == ".cur" || ext == ".bmp") {
      EXPECT_TRUE(made.count(entry.path().filename().string())) << entry.path() << " is not made by the tool";
    }
  }
}

struct Chunk {
  std::string type;
  Bytes data;
};

std::vector<Chunk> ReadChunks(const Bytes& png) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  std::vector<Chunk> chunks;
  for (size_t at = 8; at + 12 <= png.size();) {
    const uint32_t length = Be32(png, at);
    Chunk c{std::string(png.begin() + at + 4, png.begin() + at + 8),
            Bytes(png.begin() + at + 8, png.begin() + at + 8 + length)};
    EXPECT_EQ(Be32(png, at + 8 + length), crc32(0, png.data() + at + 4, length + 4)) << c.type;
    at += 12 + length;
    EXPECT_TRUE(chunks.empty() || chunks.back().type != "IEND") << "bytes after IEND";
    chunks.push_back(std::move(c));
  }
  return chunks;
}

// The RGBA pixels of a 48 x 48 colour type 6 image, filters undone.
Bytes DecodePixels(const Bytes& idat, int size) {
  const size_t stride = size_t(size) * 4;
  Bytes filtered((stride + 1) * size);
  uLongf length = uLongf(filtered.size());
  EXPECT_EQ(uncompress(filtered.data(), &length, idat.data(), uLong(idat.size())), Z_OK);
  EXPECT_EQ(length, filtered.size());
  Bytes out(stride * size);
  for (int y = 0; y < size; ++y) {
    const uint8_t type = filtered[y * (stride + 1)];
    const uint8_t* in = &filtered[y * (stride + 1) + 1];
    uint8_t* row = &out[y * stride];
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= 4 ? row[i - 4] : 0, b = y > 0 ? row[i - stride] : 0;
      const int c = i >= 4 && y > 0 ? row[i - 4 - stride] : 0;
      int p = 0;
      if (type == 1) p = a;
      if (type == 2) p = b;
      if (type == 3) p = (a + b) / 2;
      if (type == 4) {
        const int e = a + b - c, pa = std::abs(e - a), pb = std::abs(e - b), pc = std::abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = uint8_t(in[i] + p);
    }
  }
  return out;
}

class ButtonPicture : public testing::TestWithParam<const char*> {};

TEST_P(ButtonPicture, HasTheChunkLayoutAndAnAntiAliasedAlphaShape) {
  const Bytes png = ReadFile(kArt / GetParam());
  const std::vector<Chunk> chunks = ReadChunks(png);
  std::vector<std::string> types;
  for (const Chunk& c : chunks) types.push_back(c.type);
  ASSERT_EQ(types, (std::vector<std::string>{"IHDR", "sBIT", "pHYs", "tEXt", "tEXt", "IDAT", "IEND"}));
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 48, 0, 0, 0, 48, 8, 6, 0, 0, 0}));
  EXPECT_EQ(chunks[1].data, (Bytes{8, 8, 8, 8}));

  const Bytes rgba = DecodePixels(chunks[5].data, 48);
  auto alpha = [&](int x, int y) { return rgba[(size_t(y) * 48 + x) * 4 + 3]; };
  for (const auto& [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}}) EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  int partial = 0;
  for (int i = 0; i < 48 * 48; ++i) partial += rgba[i * 4 + 3] > 0 && rgba[i * 4 + 3] < 255;
  EXPECT_GT(partial, 40) << "edges are not anti-aliased";
  EXPECT_EQ(alpha(35, 24), 255);
}

INSTANTIATE_TEST_SUITE_P(Art, ButtonPicture,
                         testing::Values("exit.png", "about.png", "clear.png", "delete.png", "refresh.png", "create.png"));

TEST(ArtFiles, ProgramIconHasFiveThirtyTwoBitImages) {
  const Bytes ico = ReadFile(kArt / "mainicon.ico");
  ASSERT_EQ(Le16(ico, 2), 1u);  // icon
  ASSERT_EQ(Le16(ico, 4), 5u);
  const int sizes[] = {128, 96, 64, 48, 32};
  for (int i = 0; i < 5; ++i) {
    const size_t entry = 6 + 16 * size_t(i);
    const uint32_t size = Le32(ico, entry + 8), offset = Le32(ico, entry + 12);
    SCOPED_TRACE(sizes[i]);
    EXPECT_EQ(ico[entry], sizes[i]);
    EXPECT_EQ(Le16(ico, entry + 6), 32u);
    ASSERT_LE(offset + size, ico.size());
    EXPECT_EQ(Le32(ico, offset + 4), uint32_t(sizes[i]));
    EXPECT_EQ(Le32(ico, offset + 8), uint32_t(sizes[i]) * 2);  // colour image and AND mask
    EXPECT_EQ(Le16(ico, offset + 14), 32u);
    const uint32_t mask_stride = (uint32_t(sizes[i]) + 31) / 32 * 4;
    EXPECT_EQ(size, 40 + uint32_t(sizes[i]) * sizes[i] * 4 + mask_stride * sizes[i]);
  }
}

TEST(ArtFiles, CursorHotspotIsOnTheFingerTip) {
  const Bytes cur = ReadFile(kArt / "handpoint.cur");
  ASSERT_EQ(Le16(cur, 2), 2u);  // cursor
  ASSERT_EQ(Le16(cur, 4), 1u);
  EXPECT_EQ(cur[6], 32);
  const uint32_t x = Le16(cur, 10), y = Le16(cur, 12), offset = Le32(cur, 18);
  const auto alpha_at = [&](uint32_t px, uint32_t py) { return cur[offset + 40 + ((31 - py) * 32 + px) * 4 + 3]; };
  EXPECT_GT(alpha_at(x, y), 128) << "hotspot is not on the hand";
  for (uint32_t above = 0; above < y; ++above) {
    EXPECT_LT(alpha_at(x, above), 128) << "hotspot is not the tip";
  }
}

struct BitmapCase {
  const char* file;
  int width, height;
};

class BitmapFile : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFile, IsA24BitBitmapOfItsSize) {
  const Bytes bmp = ReadFile(kArt / GetParam().file);
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  EXPECT_EQ(Le32(bmp, 18), uint32_t(GetParam().width));
  EXPECT_EQ(Le32(bmp, 22), uint32_t(GetParam().height));
  EXPECT_EQ(Le16(bmp, 28), 24u);
  EXPECT_EQ(bmp.size(), 54 + size_t((GetParam().width * 3 + 3) / 4 * 4) * GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Art, BitmapFile,
                         testing::Values(BitmapCase{"glyph_sf.bmp", 60, 34}, BitmapCase{"glyph_sr.bmp", 60, 34},
                                         BitmapCase{"about_logo.bmp", 147, 110}, BitmapCase{"ok_glyph.bmp", 36, 18}));

// Pixel (x, y) counted from the top of a bottom-up 24-bit bitmap, as blue, green, red.
std::array<uint8_t, 3> BmpPixel(const Bytes& bmp, int x, int y) {
  const int width = int(Le32(bmp, 18)), height = int(Le32(bmp, 22));
  const size_t at = 54 + size_t(height - 1 - y) * ((width * 3 + 3) / 4 * 4) + size_t(x) * 3;
  return {bmp[at], bmp[at + 1], bmp[at + 2]};
}

TEST(ArtFiles, GlyphImagesAreBlackWhereTheirMaskShowsTheBackground) {
  for (const char* file : {"glyph_sf.bmp", "glyph_sr.bmp"}) {
    const Bytes bmp = ReadFile(kArt / file);
    int covered = 0;
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 60; ++x) {
        const auto mask = BmpPixel(bmp, x, y + 17);
        ASSERT_TRUE(mask[0] == mask[1] && mask[1] == mask[2]) << file << " mask is not grey";
        if (mask[0] == 255) {
          EXPECT_EQ(BmpPixel(bmp, x, y), (std::array<uint8_t, 3>{0, 0, 0})) << file;
        }
        covered += mask[0] == 0;
      }
    }
    EXPECT_GT(covered, 3 * 60) << file << " has hardly any glyph";
  }
}

TEST(ArtFiles, OkGlyphLowerLeftPixelIsItsTransparentColour) {
  const Bytes bmp = ReadFile(kArt / "ok_glyph.bmp");
  const auto key = BmpPixel(bmp, 0, 17);
  EXPECT_EQ(key, (std::array<uint8_t, 3>{0, 128, 128}));  // olive as blue, green, red
  int glyph = 0;
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 36; ++x) glyph += BmpPixel(bmp, x, y) != key;
  }
  EXPECT_GT(glyph, 2 * 30);
}

}  // namespace
