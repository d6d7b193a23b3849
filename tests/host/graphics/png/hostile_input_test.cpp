// Files made to cost the reader memory: a compressed text that inflates far past any real
// one, many texts that do so together, and a header that declares the largest image while
// carrying a row or two. The reader must answer them holding little, whatever it decides.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "graphics/png/chunk_text.h"
#include "graphics/png/text_compression.h"
#include "host/graphics/png/png_test_util.h"
#include "support/allocation_count.h"

// A refused allocation must reach the reader as std::bad_alloc, as it would without the
// sanitizer, instead of ending the process.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace vantrell::test {
namespace {

using bench::PeakHeldBytes;
using bench::ResetPeak;

Bytes PngWithText(const Bytes& compressedText) {
  Bytes body = Concat({{'T', 'i', 't', 'l', 'e', 0, 0}, compressedText});
  return EncodeTestPng(RandomImage(1, 1, 8, 2, 1), false, {{"zTXt", body}});
}

// Up to the bound the text is kept whole; past it the text is damaged and the picture still
// loads, and the reader stops inflating there instead of holding the whole text.
TEST(PngHostileInput, CompressedTextIsBounded) {
  struct Case {
    std::size_t inflatedBytes;
    std::size_t textKept;
  } cases[] = {
      {kLongestInflatedText, kLongestInflatedText},
      {kLongestInflatedText + 1, 0},
      {16 * kLongestInflatedText, 0},
  };
  for (const Case& c : cases) {
    Bytes png = PngWithText(Zlib(Bytes(c.inflatedBytes, 'a'), 9));
    ResetPeak();
    std::size_t before = PeakHeldBytes();
    TPngPicture picture;
    ASSERT_EQ(LoadError(picture, png), "") << c.inflatedBytes;
    EXPECT_EQ(picture.Chunks().ItemOfClass<TPngChunkzTXT>()->Text().size(), c.textKept) << c.inflatedBytes;
    // The text's growth holds at most its last two buffers at once.
    EXPECT_LT(PeakHeldBytes() - before, 2 * kLongestInflatedText + png.size()) << c.inflatedBytes;
  }
}

// Many compressed texts, each within the bound of one, inflate together to far more than
// any real picture carries. The picture keeps whole texts up to its own bound, in file
// order, and empties those past it; a text refused as too long counts with what it
// inflated, so that a file of such texts costs no more time than the bound either.
TEST(PngHostileInput, CompressedTextsOfAPictureAreBoundedTogether) {
  constexpr std::size_t kMiB = 1u << 20;
  constexpr std::size_t kTooLong = kLongestInflatedText + 1;
  struct Case {
    const char* name;
    std::vector<std::size_t> inflatedBytes;  // of each zTXt chunk, in file order
    std::size_t textsKept;                   // the first ones, whole; the rest empty
  } cases[] = {
      {"up to the bound", {kLongestInflatedText, kLongestInflatedText - 1, 1}, 3},
      {"one byte past it", {kLongestInflatedText, kLongestInflatedText, 1}, 2},
      {"many small texts", std::vector<std::size_t>(40, kMiB), kLongestTextPerPicture / kMiB},
      {"after refused texts", {kTooLong, kTooLong, 10}, 0},
  };
  for (const Case& c : cases) {
    std::vector<ExtraChunk> texts;
    for (std::size_t bytes : c.inflatedBytes) {
      texts.push_back({"zTXt", Concat({{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0}, Zlib(Bytes(bytes, 'a'), 9)})});
    }
    TPngPicture picture;
    ASSERT_EQ(LoadError(picture, EncodeTestPng(RandomImage(1, 1, 8, 2, 1), false, texts)), "") << c.name;
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < picture.Chunks().Count(); ++i) {
      if (auto* text = dynamic_cast<TPngChunkzTXT*>(picture.Chunks().Item(i))) kept.push_back(text->Text().size());
    }
    std::vector<std::size_t> expected(c.inflatedBytes.size(), 0);
    std::copy_n(c.inflatedBytes.begin(), c.textsKept, expected.begin());
    EXPECT_EQ(kept, expected) << c.name;
  }
}

// Bytes of the process held in memory now.
std::size_t ResidentBytes() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%zu %zu", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A header declaring a huge RGBA16 image, with image data for its first row only. The
// store and the alpha plane are either refused or granted untouched, and a failed load
// keeps them in its header chunk: what the picture holds afterwards is all it touched.
// The smaller image comes first, so that a reader that fills its memory is caught before
// it tries the largest.
TEST(PngHostileInput, HugeDeclaredImageTouchesOnlyItsRows) {
  for (std::uint32_t side : {16384u, 65535u}) {
    Bytes firstRow(1 + static_cast<std::size_t>(side) * 8, 0);
    Bytes png = PngBuilder().Header(side, side, 16, 6).ImageData(Zlib(firstRow, 9)).End();
    const double before = static_cast<double>(ResidentBytes());
    ASSERT_GT(before, 0) << "the resident set cannot be read";
    TPngPicture picture;
    std::string error = LoadError(picture, png);
    EXPECT_TRUE(error.rfind("other", 0) != 0) << error;
    ASSERT_LT(static_cast<double>(ResidentBytes()) - before, 64.0 * (1 << 20))
        << side << " x " << side << " from " << png.size() << " bytes: " << error;
  }
}

}  // namespace
}  // namespace vantrell::test
