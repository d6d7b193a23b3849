#include "platform/utf16_text.h"

#include <gtest/gtest.h>

#include "contract/text_conversion_cases.h"

namespace vantrell {
namespace {

using contract::kInvalidUtf8Cases;
using contract::kLoneSurrogateCases;
using contract::kValidTextCases;

TEST(Utf16Text, ValidTextConvertsBothWaysUnchanged) {
  for (const auto& c : kValidTextCases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.what;
  }
}

TEST(Utf16Text, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  for (const auto& c : kInvalidUtf8Cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
}

TEST(Utf16Text, LoneSurrogatesBecomeReplacementCharacters) {
  for (const auto& c : kLoneSurrogateCases) EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.what;
}

// Where Wine's converter swallows the bytes after a character that breaks off near the end of
// its input, Windows keeps them, and so does the program.
TEST(Utf16Text, ACharacterBrokenOffNearTheEndKeepsTheBytesAfterIt) {
  EXPECT_EQ(Utf16FromUtf8("\xE4" "a"), u"\uFFFDa");
  EXPECT_EQ(Utf16FromUtf8(std::string("\xF0\x90\0", 3)), std::u16string(u"\uFFFD\0", 2));
}

}  // namespace
}  // namespace vantrell
