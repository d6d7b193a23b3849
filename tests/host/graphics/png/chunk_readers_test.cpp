// The typed chunks' readers, the derived transparency, the chunk list and the registry.
#include <gtest/gtest.h>
#include <zlib.h>

#include "graphics/png/chunk_gama.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_plte.h"
#include "graphics/png/chunk_registry.h"
#include "graphics/png/chunk_text.h"
#include "graphics/png/chunk_time.h"
#include "graphics/png/chunk_trns.h"
#include "host/graphics/png/png_test_util.h"

namespace vantrell::test {
namespace {

// A 2 x 1 image of the colour type with the given chunks between header and data.
Bytes TwoPixelPng(std::uint8_t colourType, std::uint8_t bitDepth, const std::vector<ExtraChunk>& extra) {
  return EncodeTestPng(RandomImage(2, 1, bitDepth, colourType, 3, 2), false, extra);
}

void Load(TPngPicture& picture, const Bytes& bytes) { ASSERT_EQ(LoadError(picture, bytes), ""); }

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(PngChunkReaders, PaletteAndTransparencyTablesUpToTheirLimits) {
  struct Case {
    std::vector<ExtraChunk> chunks;
    int paletteCount;
  } cases[] = {
      {{{"PLTE", Bytes(768, 7)}}, 256},
      {{{"PLTE", Bytes(0)}}, 0},
      {{{"PLTE", Bytes(6, 7)}, {"tRNS", Bytes(256, 255)}}, 2},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, TwoPixelPng(3, 8, c.chunks));
    EXPECT_EQ(picture.Chunks().ItemOfClass<TPngChunkPLTE>()->Count(), c.paletteCount);
  }
}

TEST(PngChunkReaders, PaletteEntriesGoToTheColourTableThroughTheGammaInForce) {
  Bytes palette = {10, 20, 30, 64, 128, 200};
  TPngPicture picture;
  // gAMA after PLTE changes nothing already read.
  Load(picture, TwoPixelPng(3, 8, {{"PLTE", palette}, {"gAMA", BigEndian32(100000)}}));
  const RgbQuad* colors = picture.Header().Description().colors;
  EXPECT_EQ(colors[0].red, 10);
  EXPECT_EQ(colors[0].green, 20);
  EXPECT_EQ(colors[0].blue, 30);
  EXPECT_EQ(colors[2].red, 0);

  TPngPicture gammaFirst;
  Load(gammaFirst, TwoPixelPng(3, 8, {{"gAMA", BigEndian32(100000)}, {"PLTE", palette}}));
  const RgbQuad& entry = gammaFirst.Header().Description().colors[1];
  EXPECT_EQ(entry.red, 136);
  EXPECT_EQ(entry.green, 186);
  EXPECT_EQ(entry.blue, 228);
  EXPECT_EQ(entry.reserved, 0);
}

TEST(PngChunkReaders, GammaTablesFollowTheGammaValue) {
  struct Case {
    Bytes data;
    std::vector<std::pair<int, int>> gamma;    // sample -> stored
    std::vector<std::pair<int, int>> inverse;  // stored -> sample
  } cases[] = {
      {BigEndian32(45455), {{0, 0}, {1, 1}, {128, 128}, {254, 254}, {255, 255}}, {{1, 1}, {200, 200}}},
      {BigEndian32(100000), {{1, 21}, {2, 28}, {64, 136}, {128, 186}, {254, 255}, {255, 255}},
       {{21, 1}, {136, 64}, {255, 255}, {254, 253}, {3, 3}}},
      {BigEndian32(50000), {{1, 2}, {2, 3}, {64, 73}, {200, 204}}, {{2, 1}, {73, 64}}},
      // Not four bytes: the value is taken as 1, and every sample below 255 becomes 0.
      {Bytes{0, 1}, {{0, 0}, {1, 0}, {128, 0}, {254, 0}, {255, 255}}, {{0, 254}, {255, 255}, {7, 7}}},
      {Bytes(5, 1), {{100, 0}, {255, 255}}, {{0, 254}}},
      // Zero keeps the tables.
      {BigEndian32(0), {{1, 1}, {100, 100}}, {{100, 100}}},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, TwoPixelPng(2, 8, {{"gAMA", c.data}}));
    for (auto [sample, stored] : c.gamma) EXPECT_EQ(picture.Gamma().gamma[sample], stored) << sample;
    for (auto [stored, sample] : c.inverse) EXPECT_EQ(picture.Gamma().inverse[stored], sample) << stored;
    EXPECT_EQ(picture.Chunks().ItemOfClass<TPngChunkgAMA>()->DataSize(), 4u);
  }
}

TEST(PngChunkReaders, TransparencyModeAndKeyColour) {
  Bytes palette = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* name;
    std::uint8_t colourType;
    std::vector<ExtraChunk> chunks;
    PngTransparency mode;
    std::uint32_t key;
  } cases[] = {
      {"grey", 0, {}, PngTransparency::Opaque, 0},
      {"grey key", 0, {{"tRNS", {0x12, 0x34}}}, PngTransparency::KeyColour, 0x343434},
      {"RGB", 2, {}, PngTransparency::Opaque, 0},
      {"RGB key", 2, {{"tRNS", {0, 0x11, 0, 0x22, 0, 0x33}}}, PngTransparency::KeyColour, 0x332211},
      {"palette", 3, {{"PLTE", palette}}, PngTransparency::Opaque, 0},
      {"palette, one clear", 3, {{"PLTE", palette}, {"tRNS", {255, 0}}}, PngTransparency::KeyColour, 0x060504},
      {"palette, one half", 3, {{"PLTE", palette}, {"tRNS", {255, 128, 255}}}, PngTransparency::KeyColour, 0},
      {"palette, two", 3, {{"PLTE", palette}, {"tRNS", {0, 128}}}, PngTransparency::PerPixel, 0x030201},
      {"palette, none below 255", 3, {{"PLTE", palette}, {"tRNS", {255, 255}}}, PngTransparency::PerPixel, 0},
      {"grey alpha", 4, {}, PngTransparency::PerPixel, 0},
      {"RGB alpha with tRNS", 6, {{"tRNS", {1, 2}}}, PngTransparency::PerPixel, 0},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, TwoPixelPng(c.colourType, 8, c.chunks));
    EXPECT_EQ(picture.TransparencyMode(), c.mode) << c.name;
    EXPECT_EQ(picture.KeyColour(), c.key) << c.name;
  }
  TPngPicture empty;
  EXPECT_THROW(empty.TransparencyMode(), EPngHeaderNotPresent);
}

TEST(PngChunkReaders, TimeIsReadOnlyFromSevenBytes) {
  struct Case {
    Bytes data;
    PngTime time;
  } cases[] = {
      {{0x07, 0xE9, 12, 24, 23, 59, 58}, {2025, 12, 24, 23, 59, 58}},
      {{0x07, 0xE9, 12, 24, 23, 59}, {}},
      {{0x07, 0xE9, 12, 24, 23, 59, 58, 0}, {}},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, TwoPixelPng(2, 8, {{"tIME", c.data}}));
    const PngTime& time = picture.Chunks().ItemOfClass<TPngChunktIME>()->Time();
    EXPECT_EQ(time.year, c.time.year);
    EXPECT_EQ(time.month, c.time.month);
    EXPECT_EQ(time.second, c.time.second);
  }
}

Bytes DictionaryStream(const std::string& text) {
  z_stream z{};
  deflateInit(&z, 6);
  const char dictionary[] = "Hello";
  deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary), 5);
  Bytes out(256);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

TEST(PngChunkReaders, TextChunksTakeKeywordAndText) {
  Bytes packed = Zlib(Text("Hello, world"));
  Bytes damaged = packed;
  damaged[4] ^= 0xFF;
  Bytes cut(packed.begin(), packed.end() - 5);
  struct Case {
    const char* type;
    Bytes data;
    std::string keyword;
    std::string text;
  } cases[] = {
      {"tEXt", Concat({Text("Title"), {0}, Text("Hello")}), "Title", "Hello"},
      {"tEXt", Concat({Text("Title"), {0}}), "Title", ""},
      {"tEXt", Text("NoSeparator"), "NoSeparator", ""},
      {"tEXt", Text("ab"), "", ""},  // below 3 bytes: nothing is taken
      {"zTXt", Concat({Text("Comment"), {0, 0}, packed}), "Comment", "Hello, world"},
      {"zTXt", Concat({Text("Comment"), {0, 0}, damaged}), "Comment", ""},
      {"zTXt", Concat({Text("Comment"), {0, 0}, cut}), "Comment", ""},
      {"zTXt", Concat({Text("Comment"), {0, 1}, packed}), "Comment", ""},
      {"zTXt", Concat({Text("Comment"), {0, 0}, DictionaryStream("Hello again")}), "Comment", ""},
      {"zTXt", Text("NoSeparator"), "NoSeparator", ""},
      {"zTXt", Text("abc"), "", ""},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    Load(picture, TwoPixelPng(2, 8, {{c.type, c.data}}));
    const auto* text = picture.Chunks().ItemOfClass<TPngChunkTEXT>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ClassChunkType(), MakeChunkType(c.type[0] == 'z' ? "zTXt" : "tEXt"));
    EXPECT_EQ(text->Keyword(), c.keyword) << c.type << " " << c.keyword;
    EXPECT_EQ(text->Text(), c.text) << c.type << " " << c.keyword;
  }
}

TEST(PngChunkReaders, RegistryHoldsTheNineClassesInOrder) {
  std::string order;
  for (std::size_t i = 0; i < 9; ++i) order += ChunkTypeName(ChunkClasses()[i].type) + " ";
  EXPECT_EQ(order, "IEND IHDR IDAT PLTE gAMA tRNS tIME tEXt zTXt ");
  TPngPicture picture;
  EXPECT_NE(dynamic_cast<TPngChunkzTXT*>(CreateChunk(kChunkzTXt, picture).get()), nullptr);
  std::unique_ptr<TPngChunk> generic = CreateChunk(MakeChunkType("ZTXT"), picture);
  EXPECT_EQ(generic->ClassChunkType(), ChunkType{});
  EXPECT_EQ(generic->Type(), MakeChunkType("ZTXT"));
}

// Counts its own destruction, to show which chunks the list destroys and when.
class CountedChunk : public TPngChunk {
 public:
  CountedChunk(TPngPicture& owner, std::vector<int>& destroyed, int id)
      : TPngChunk(owner), destroyed_(destroyed), id_(id) {}
  ~CountedChunk() override { destroyed_.push_back(id_); }

 private:
  std::vector<int>& destroyed_;
  int id_;
};

TEST(PngChunkList, ItemsSlotsAndRemoval) {
  TPngPicture picture;
  TPngList list(&picture);
  TPngChunk& generic = list.Add(std::make_unique<TPngChunk>(picture));
  TPngChunk& compressed = list.Add(std::make_unique<TPngChunkzTXT>(picture));
  TPngChunk& text = list.Add(std::make_unique<TPngChunkTEXT>(picture));
  EXPECT_EQ(list.Item(0), &generic);
  EXPECT_EQ(list.Item(4), nullptr);
  list.SetItem(9, std::make_unique<TPngChunkTEXT>(picture));
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.ItemOfClass<TPngChunkTEXT>(), &compressed);  // a derived class counts
  std::unique_ptr<TPngChunk> removed = list.Remove(&compressed);
  EXPECT_EQ(removed.get(), &compressed);
  EXPECT_EQ(list.Item(1), &text);
  EXPECT_EQ(list.Count(), 2u);
  TPngChunk absent(picture);
  EXPECT_EQ(list.Remove(&absent), nullptr);
  list.SetSize(5);
  EXPECT_EQ(list.Item(4), nullptr);
  EXPECT_EQ(list.Count(), 5u);
  list.SetSize(0);
  EXPECT_EQ(list.Count(), 0u);
}

TEST(PngChunkList, OwnsItsChunks) {
  std::vector<int> destroyed;
  TPngPicture picture;
  {
    TPngList list(&picture);
    for (int id = 1; id <= 4; ++id) list.Add(std::make_unique<CountedChunk>(picture, destroyed, id));
    list.SetItem(1, std::make_unique<CountedChunk>(picture, destroyed, 5));
    EXPECT_EQ(destroyed, (std::vector<int>{2}));  // a replaced chunk goes at once
    list.SetItem(7, std::make_unique<CountedChunk>(picture, destroyed, 6));
    EXPECT_EQ(destroyed, (std::vector<int>{2, 6}));  // so does one stored nowhere
    std::unique_ptr<TPngChunk> removed = list.Remove(list.Item(0));
    EXPECT_EQ(destroyed, (std::vector<int>{2, 6}));  // a removed chunk belongs to the caller
    list.SetSize(1);
    EXPECT_EQ(destroyed, (std::vector<int>{2, 6, 3, 4}));  // cut off in list order
  }
  EXPECT_EQ(destroyed, (std::vector<int>{2, 6, 3, 4, 1, 5}));  // the caller's first, then the list's
}

TEST(PngChunkAssign, TypedChunksRefuseOtherClasses) {
  TPngPicture picture;
  TPngChunkIHDR header(picture);
  TPngChunkPLTE palette(picture);
  TPngChunkgAMA gamma(picture);
  TPngChunk generic(picture);
  for (TPngChunk* target : std::initializer_list<TPngChunk*>{&header, &palette, &gamma}) {
    try {
      target->Assign(generic);
      ADD_FAILURE() << "assigned";
    } catch (const EPngError& error) {
      EXPECT_STREQ(error.what(), "The chunks must be compatible to be assigned.");
    }
  }
}

TEST(PngChunk, DataAlwaysHasOneByteToSpare) {
  TPngPicture picture;
  TPngChunk chunk(picture);
  EXPECT_EQ(chunk.DataSize(), 0u);
  EXPECT_NE(chunk.Data(), nullptr);
  chunk.ResizeData(3);
  chunk.Data()[3] = 1;  // the spare byte is there to be written
  EXPECT_EQ(chunk.DataSize(), 3u);
  EXPECT_THROW(picture.Header(), EPngHeaderNotPresent);
  EXPECT_FALSE(picture.HeaderPresent());
  EXPECT_EQ(picture.Width(), 0u);
  EXPECT_EQ(picture.RowLayout().rawRowSize, 0u);
}

}  // namespace
}  // namespace vantrell::test
