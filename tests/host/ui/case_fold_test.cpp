#include "ui/case_fold.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/case_fold_table.h"

namespace vantrell {
namespace {

TEST(CaseFold, CodePointsFoldToTheirSimpleFolding) {
  struct Case {
    char32_t from;
    char32_t to;
  } cases[] = {
      {U'A', U'a'},          {U'z', U'z'},          {U'@', U'@'},        {U'[', U'['},
      {U'\u00C9', U'\u00E9'},  // É é
      {U'\u00DE', U'\u00FE'},  // Þ þ
      {U'\u00D7', U'\u00D7'},  // × has no case
      {U'\u0100', U'\u0101'}, {U'\u0101', U'\u0101'},  // Ā ā: every other code point
      {U'\u0178', U'\u00FF'},  // Ÿ ÿ, far apart
      {U'\u0130', U'i'},       // İ: its lower case is two characters; simply i
      {U'\u017F', U's'},       // long s
      {U'\u0391', U'\u03B1'}, {U'\u03A3', U'\u03C3'}, {U'\u03C2', U'\u03C3'},  // Α α, Σ σ, final ς σ
      {U'\u0386', U'\u03AC'},  // Ά ά
      {U'\u0410', U'\u0430'}, {U'\u042F', U'\u044F'}, {U'\u0401', U'\u0451'},  // А а, Я я, Ё ё
      {U'\u0531', U'\u0561'},  // Armenian Ա ա
      {U'\u10A0', U'\u2D00'},  // Georgian Ⴀ ⴀ
      {U'\u1E9E', U'\u00DF'},  // capital sharp s ß
      {U'\u212A', U'k'},       // Kelvin sign
      {U'\uFF21', U'\uFF41'}, {U'\uFF3A', U'\uFF5A'}, {U'\uFF41', U'\uFF41'},  // full-width Ａ ａ, Ｚ ｚ
      {U'\U00010400', U'\U00010428'},  // Deseret, beyond the Basic Multilingual Plane
      {U'\U0001E900', U'\U0001E922'},  // Adlam
      {U'\u4E2D', U'\u4E2D'},  // 中 has no case
      {U'\U0010FFFF', U'\U0010FFFF'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(FoldCodePoint(c.from)), static_cast<std::uint32_t>(c.to))
        << std::hex << static_cast<std::uint32_t>(c.from);
  }
}

TEST(CaseFold, TheTableIsSortedWithoutOverlaps) {
  ASSERT_GT(kFoldRangeCount, 100u);
  for (std::size_t i = 0; i < kFoldRangeCount; ++i) {
    const FoldRange& range = kFoldRanges[i];
    ASSERT_GE(range.count, 1u) << i;
    ASSERT_GE(range.stride, 1u) << i;
    if (i + 1 < kFoldRangeCount) {
      EXPECT_LT(range.first + (range.count - 1) * range.stride, kFoldRanges[i + 1].first) << i;
    }
  }
}

TEST(CaseFold, TextsFoldCharacterByCharacterAndKeepWhatIsNotUtf8) {
  struct Case {
    const char* from;
    const char* to;
  } cases[] = {
      {"", ""},
      {"Notepad++.EXE", "notepad++.exe"},
      {"\xC3\x89" "DITION", "\xC3\xA9" "dition"},                       // ÉDITION
      {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xB9\xCE\xB1"},  // ΣΟΦΙΑ σοφια
      {"\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8"},         // ПРИ при
      {"\xE2\x84\xAA" "M", "km"},                                       // Kelvin sign: three bytes to one
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},                         // Deseret 𐐀 𐐨
      {"\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xE4\xB8\xAD\xF0\x9F\x98\x80"},  // 中😀 unchanged
      {"A\xFF" "B", "a\xFF" "b"},                                        // a byte that starts nothing
      {"\xD0" "A", "\xD0" "a"},                                          // a cut character: A stays a letter
      {"\xC0\x81", "\xC0\x81"},                                          // an overlong form
      {"\xED\xA0\x80", "\xED\xA0\x80"},                                  // an encoded surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Folded(c.from), c.to) << c.from;
}

TEST(CaseFold, AppendingKeepsWhatTheTextHeld) {
  std::string out = "Keep:";
  AppendFolded("\xC3\x84", out);  // Ä
  EXPECT_EQ(out, "Keep:\xC3\xA4");
}

}  // namespace
}  // namespace vantrell
