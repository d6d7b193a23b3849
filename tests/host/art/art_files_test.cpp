// The files in art/ are exactly what the art tool draws, in the formats the program loads, at
// every scale in the sizes the program expects for it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "catalog.h"
#include "ui/dpi_scaling.h"

namespace fs = std::filesystem;
using vantrell::art::Bytes;

namespace {

// A scale the art is drawn for: its file-name suffix and the screen it is for.
struct Scale {
  const char* suffix;
  int dpi;
  // A 100 % length as the program scales it.
  int Size(int length) const { return vantrell::ScaleToDpi(length, dpi); }
  std::string File(const std::string& stem, const std::string& extension) const {
    return stem + suffix + "." + extension;
  }
};
const Scale kScales[] = {{"", 96}, {"_125", 120}, {"_150", 144}, {"_200", 192}};
std::string DpiName(const testing::TestParamInfo<Scale>& info) { return std::to_string(info.param.dpi) + "dpi"; }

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

// The RGBA pixels of a square colour type 6 image, filters undone.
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

using ButtonCase = std::tuple<const char*, Scale>;
class ButtonPicture : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPicture, HasTheChunkLayoutAndAnAntiAliasedAlphaShape) {
  const auto& [stem, scale] = GetParam();
  const Bytes png = ReadFile(kArt / scale.File(stem, "png"));
  const std::vector<Chunk> chunks = ReadChunks(png);
  std::vector<std::string> types;
  for (const Chunk& c : chunks) types.push_back(c.type);
  ASSERT_EQ(types, (std::vector<std::string>{"IHDR", "sBIT", "pHYs", "tEXt", "tEXt", "IDAT", "IEND"}));
  const int size = scale.Size(48);
  const uint8_t side = uint8_t(size);
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, side, 0, 0, 0, side, 8, 6, 0, 0, 0}));
  EXPECT_EQ(chunks[1].data, (Bytes{8, 8, 8, 8}));
  // Pixels per metre for the screen the picture is drawn for: 3780 at 96 dpi.
  EXPECT_EQ(Be32(chunks[2].data, 0), uint32_t(3780 * scale.dpi / 96));
  EXPECT_EQ(chunks[2].data.back(), 1);

  const Bytes rgba = DecodePixels(chunks[5].data, size);
  auto alpha = [&](int x, int y) { return rgba[(size_t(y) * size + x) * 4 + 3]; };
  const int last = size - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
    EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  }
  int partial = 0;
  for (int i = 0; i < size * size; ++i) partial += rgba[i * 4 + 3] > 0 && rgba[i * 4 + 3] < 255;
  EXPECT_GT(partial, 40 * size / 48) << "edges are not anti-aliased";
  EXPECT_EQ(alpha(scale.Size(35), scale.Size(24)), 255);
}

INSTANTIATE_TEST_SUITE_P(Art, ButtonPicture,
                         testing::Combine(testing::Values("exit", "about", "clear", "delete", "refresh", "create"),
                                          testing::ValuesIn(kScales)),
                         [](const testing::TestParamInfo<ButtonCase>& button) {
                           return std::get<0>(button.param) + std::to_string(std::get<1>(button.param).dpi) + "dpi";
                         });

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

class CursorFile : public testing::TestWithParam<Scale> {};

TEST_P(CursorFile, HotspotIsOnTheFingerTip) {
  const Scale scale = GetParam();
  const Bytes cur = ReadFile(kArt / scale.File("handpoint", "cur"));
  ASSERT_EQ(Le16(cur, 2), 2u);  // cursor
  ASSERT_EQ(Le16(cur, 4), 1u);
  const uint32_t size = uint32_t(scale.Size(32));
  EXPECT_EQ(cur[6], size);
  const uint32_t x = Le16(cur, 10), y = Le16(cur, 12), offset = Le32(cur, 18);
  EXPECT_EQ(Le32(cur, offset + 4), size);  // the image's own width
  const auto alpha_at = [&](uint32_t px, uint32_t py) {
    return cur[offset + 40 + ((size - 1 - py) * size + px) * 4 + 3];
  };
  EXPECT_GT(alpha_at(x, y), 128) << "hotspot is not on the hand";
  for (uint32_t above = 0; above < y; ++above) {
    EXPECT_LT(alpha_at(x, above), 128) << "hotspot is not the tip";
  }
}

INSTANTIATE_TEST_SUITE_P(Art, CursorFile, testing::ValuesIn(kScales), DpiName);

struct BitmapCase {
  std::string file;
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

std::vector<BitmapCase> BitmapCases() {
  std::vector<BitmapCase> cases;
  for (const Scale& scale : kScales) {
    for (const char* glyph : {"glyph_sf", "glyph_sr"}) {
      cases.push_back({scale.File(glyph, "bmp"), 3 * scale.Size(20), 2 * scale.Size(17)});
    }
    cases.push_back({scale.File("about_logo", "bmp"), scale.Size(147), scale.Size(110)});
    cases.push_back({scale.File("ok_glyph", "bmp"), 2 * scale.Size(18), scale.Size(18)});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Art, BitmapFile, testing::ValuesIn(BitmapCases()));

// Pixel (x, y) counted from the top of a bottom-up 24-bit bitmap, as blue, green, red.
std::array<uint8_t, 3> BmpPixel(const Bytes& bmp, int x, int y) {
  const int width = int(Le32(bmp, 18)), height = int(Le32(bmp, 22));
  const size_t at = 54 + size_t(height - 1 - y) * ((width * 3 + 3) / 4 * 4) + size_t(x) * 3;
  return {bmp[at], bmp[at + 1], bmp[at + 2]};
}

class ScaledArt : public testing::TestWithParam<Scale> {};

TEST_P(ScaledArt, GlyphImagesAreBlackWhereTheirMaskShowsTheBackground) {
  const Scale scale = GetParam();
  const int width = 3 * scale.Size(20), height = scale.Size(17);
  for (const std::string& file : {scale.File("glyph_sf", "bmp"), scale.File("glyph_sr", "bmp")}) {
    const Bytes bmp = ReadFile(kArt / file);
    int covered = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto mask = BmpPixel(bmp, x, y + height);
        ASSERT_TRUE(mask[0] == mask[1] && mask[1] == mask[2]) << file << " mask is not grey";
        if (mask[0] == 255) {
          EXPECT_EQ(BmpPixel(bmp, x, y), (std::array<uint8_t, 3>{0, 0, 0})) << file;
        }
        covered += mask[0] == 0;
      }
    }
    EXPECT_GT(covered, 3 * width * height / 17) << file << " has hardly any glyph";
  }
}

TEST_P(ScaledArt, OkGlyphLowerLeftPixelIsItsTransparentColour) {
  const Scale scale = GetParam();
  const int size = scale.Size(18);
  const Bytes bmp = ReadFile(kArt / scale.File("ok_glyph", "bmp"));
  const auto key = BmpPixel(bmp, 0, size - 1);
  EXPECT_EQ(key, (std::array<uint8_t, 3>{0, 128, 128}));  // olive as blue, green, red
  int glyph = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < 2 * size; ++x) glyph += BmpPixel(bmp, x, y) != key;
  }
  EXPECT_GT(glyph, 2 * 30 * size * size / (18 * 18));
}

INSTANTIATE_TEST_SUITE_P(Art, ScaledArt, testing::ValuesIn(kScales), DpiName);

}  // namespace
