// The order of a list's rows under header clicks: by a column's text without regard to
// ASCII case, ties kept in the order given, a second click reversing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/row_order.h"

namespace vantrell {
namespace {

std::vector<std::string> CaptionsInOrder(const std::vector<ListRow>& rows, const RowOrder& order) {
  std::vector<std::string> captions;
  for (std::size_t index : OrderedIndices(rows, order)) captions.push_back(rows[index].caption);
  return captions;
}

TEST(RowOrderTest, HeaderClicksSortByTheirColumnAndASecondClickReverses) {
  struct Case {
    std::vector<int> clicks;
    RowOrder expected;
  } cases[] = {
      {{}, {RowOrder::kAsGiven, false}},
      {{1}, {1, false}},
      {{1, 1}, {1, true}},
      {{1, 1, 1}, {1, false}},
      {{1, 1, 2}, {2, false}},  // another column starts ascending
      {{0, 2, 0}, {0, false}},
  };
  for (const Case& c : cases) {
    RowOrder order;
    for (int column : c.clicks) order = AfterHeaderClick(order, column);
    EXPECT_EQ(order.column, c.expected.column) << testing::PrintToString(c.clicks);
    EXPECT_EQ(order.descending, c.expected.descending) << testing::PrintToString(c.clicks);
  }
}

TEST(RowOrderTest, TextsCompareWithLettersOfEveryScriptFoldedAndOtherwiseByCodePoint) {
  struct Case {
    const char* left;
    const char* right;
    bool less;
  } cases[] = {
      {"apple", "Banana", true},
      {"Banana", "apple", false},
      {"ABC", "abc", false},  // equal either way
      {"abc", "ABC", false},
      {"ab", "abc", true},
      {"", "a", true},
      {"[", "Z", true},            // before z, though after Z: letters are folded first
      {"z", "\xC3\xA9", true},     // é (U+00E9) after every ASCII letter
      {"\xC3\x89", "\xC3\xA9", false},  // É (U+00C9) folds to é: equal either way
      {"\xC3\xA9", "\xC3\x89", false},
      {"\xD0\xAF", "\xD1\x8E", false},  // Я (U+042F) folds to я, after ю (U+044E)
      {"\xD1\x8E", "\xD0\xAF", true},
      {"\xD0\xAF", "\xE4\xB8\xAD", true},  // Я (U+042F) before 中 (U+4E2D)
      {"\xE4\xB8\xAD", "\xF0\x9F\x98\x80", true},  // a three-byte character before a four-byte one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LessIgnoringCase(c.left, c.right), c.less) << c.left << " < " << c.right;
  }
}

TEST(RowOrderTest, RowsSortByTheChosenColumnStablyInBothDirections) {
  // Given in the registry's order; the second column has ties and a row without the cell.
  const std::vector<ListRow> rows = {
      {"b.exe", {"C:\\Tools\\b.exe", "D:\\lib"}},
      {"a.exe", {"c:\\tools\\a.exe"}},
      {"D.exe", {"C:\\Apps\\d.exe", "d:\\LIB"}},
      {"c.exe", {"C:\\TOOLS\\B.EXE", "C:\\lib"}},
  };
  struct Case {
    RowOrder order;
    std::vector<std::string> expected;
  } cases[] = {
      {{RowOrder::kAsGiven, false}, {"b.exe", "a.exe", "D.exe", "c.exe"}},
      {{0, false}, {"a.exe", "b.exe", "c.exe", "D.exe"}},
      {{0, true}, {"D.exe", "c.exe", "b.exe", "a.exe"}},
      // b.exe and c.exe have the same path but for case: they keep the order given.
      {{1, false}, {"D.exe", "a.exe", "b.exe", "c.exe"}},
      {{1, true}, {"b.exe", "c.exe", "a.exe", "D.exe"}},
      // a.exe has no third cell, so it counts as empty; b.exe and D.exe tie.
      {{2, false}, {"a.exe", "c.exe", "b.exe", "D.exe"}},
      {{2, true}, {"b.exe", "D.exe", "c.exe", "a.exe"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionsInOrder(rows, c.order), c.expected)
        << "column " << c.order.column << (c.order.descending ? " descending" : " ascending");
  }
}

}  // namespace
}  // namespace vantrell
