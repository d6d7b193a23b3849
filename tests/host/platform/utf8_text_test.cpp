#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

// Letters of one, two, three and four UTF-8 bytes; the last needs two UTF-16 units.
const std::string kLatin = "a";
const std::string kCyrillic = "\xD0\x96";     // Ж
const std::string kGreek = "\xCE\xA9";        // Ω
const std::string kCjk = "\xE4\xB8\xAD";      // 中
const std::string kEmoji = "\xF0\x9F\x98\x80";  // 😀

TEST(Utf8Text, LengthCountsUtf16UnitsNotBytes) {
  struct Case {
    std::string text;
    std::size_t units;
  } cases[] = {
      {"", 0},
      {"notepad.exe", 11},
      {kCyrillic + kGreek + kCjk, 3},
      {kEmoji, 2},
      {kLatin + kEmoji + kCyrillic, 4},
      // A stray continuation byte is a character of its own, as the platform replaces it by one.
      {"\x96" + kLatin, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf8Text, AKeyNameOf200CyrillicLettersIs400BytesYet200Units) {
  std::string name;
  for (int i = 0; i < 200; ++i) name += kCyrillic;
  EXPECT_EQ(name.size(), 400u);
  EXPECT_EQ(Utf16Length(name), 200u);
}

TEST(Utf8Text, PrefixesEndOnACharacterBoundary) {
  const std::string text = kLatin + kCyrillic + kCjk + kEmoji + kGreek;  // bytes 1 2 3 4 2, units 1 1 1 2 1
  struct Case {
    std::size_t limit;
    std::string withinUnits;
    std::string withinBytes;
  } cases[] = {
      {0, "", ""},
      {1, kLatin, kLatin},
      {2, kLatin + kCyrillic, kLatin},
      {3, kLatin + kCyrillic + kCjk, kLatin + kCyrillic},
      {4, kLatin + kCyrillic + kCjk, kLatin + kCyrillic},  // the emoji's two units do not fit
      {5, kLatin + kCyrillic + kCjk + kEmoji, kLatin + kCyrillic},
      {6, text, kLatin + kCyrillic + kCjk},
      {9, text, kLatin + kCyrillic + kCjk},
      {10, text, kLatin + kCyrillic + kCjk + kEmoji},
      {12, text, text},
      {99, text, text},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8PrefixWithinUnits(text, c.limit), c.withinUnits) << c.limit << " units";
    EXPECT_EQ(Utf8PrefixWithinBytes(text, c.limit), c.withinBytes) << c.limit << " bytes";
  }
}

}  // namespace
}  // namespace vantrell
