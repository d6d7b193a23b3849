#include "ui/row_filter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ui/case_fold.h"
#include "ui/row_search_text.h"

namespace vantrell {
namespace {

const std::vector<ListRow> kRows = {
    {"notepad.exe", {"C:\\Windows\\notepad.exe"}},
    {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.exe", {"C:\\Tools\\hello.exe", "C:\\Tools"}},  // Привет
    {"caf\xC3\xA9.exe", {"D:\\Caf\xC3\xA9\\run.exe", "D:\\Caf\xC3\xA9\\Lib"}},  // café, Café
    {"tool.exe", {"E:\\\xEF\xBC\xB4\xEF\xBC\xAF\xEF\xBC\xAF\xEF\xBC\xAC\\t.exe"}},  // full-width ＴＯＯＬ
};

std::vector<std::size_t> Shown(const RowFilter& filter, std::vector<std::size_t> givenPositions = {0, 1, 2, 3}) {
  std::vector<std::string> searchTexts;
  for (const ListRow& row : kRows) searchTexts.push_back(SearchTextOf(row));
  std::vector<std::size_t> shown;
  FilterRows(filter, givenPositions, searchTexts, shown);
  return shown;
}

TEST(RowFilter, ShowsTheRowsWhoseNameExecutableOrFolderHoldsTheTextInAnyCase) {
  struct Case {
    const char* text;
    std::vector<std::size_t> shown;
  } cases[] = {
      {"", {0, 1, 2, 3}},
      {"EXE", {0, 1, 2, 3}},
      {"NOTE", {0}},                                                // in the name and the executable
      {"windows", {0}},                                             // in the executable only
      {"tools", {1}},                                               // the executable and the folder
      {"\\lib", {2}},                                               // the folder only
      {"\xD0\xBF\xD0\xA0\xD0\x98\xD0\x92", {1}},                    // пРИВ: Cyrillic in another case
      {"CAF\xC3\x89", {2}},                                         // CAFÉ
      {"\xEF\xBD\x94\xEF\xBD\x8F\xEF\xBD\x8F", {3}},                // full-width ｔｏｏ
      {"exe\\", {}},                                                // never across two cells
      {"xyz", {}},
  };
  for (const Case& c : cases) {
    RowFilter filter;
    filter.foldedText = Folded(c.text);
    EXPECT_EQ(Shown(filter), c.shown) << c.text;
  }
}

TEST(RowFilter, TheSecondFilterCombinesWithTheTextAndFollowsTheGivenOrder) {
  struct Case {
    const char* text;
    std::vector<bool> kept;  // by given order
    std::vector<std::size_t> givenPositions;
    std::vector<std::size_t> shown;
  } cases[] = {
      {"", {false, true, true, false}, {0, 1, 2, 3}, {1, 2}},
      {"tools", {false, true, true, false}, {0, 1, 2, 3}, {1}},
      {"notepad", {false, true, true, false}, {0, 1, 2, 3}, {}},
      {"", {true, false, false, true}, {3, 2, 1, 0}, {0, 3}},  // sorted the other way round
      {"", {true, true}, {0, 1, 2, 3}, {}},                    // out of date: nothing is kept
  };
  for (const Case& c : cases) {
    RowFilter filter;
    filter.foldedText = Folded(c.text);
    filter.kept = c.kept;
    EXPECT_EQ(Shown(filter, c.givenPositions), c.shown) << c.text;
  }
}

TEST(RowFilter, KeepsOnlyTheRowsOfAFilterWhoseTextItHoldsWithTheSameSecondFilter) {
  struct Case {
    const char* before;
    const char* next;
    std::vector<bool> keptBefore, keptNext;
    bool keepsOnly;
  } cases[] = {
      {"", "n", {}, {}, true},         // the first letter
      {"no", "not", {}, {}, true},     // one more at the end
      {"ot", "not", {}, {}, true},     // one more at the start
      {"not", "no", {}, {}, false},    // a letter taken back shows more
      {"nt", "not", {}, {}, false},    // one inside: another text
      {"not", "not", {}, {}, true},    // the same
      {"a", "ab", {true, false}, {true, false}, true},
      {"a", "ab", {}, {true, false}, false},           // a second filter chosen
      {"a", "ab", {true, false}, {false, true}, false},  // another one
      {"a", "ab", {true, false}, {}, false},           // all entries again
  };
  for (const Case& c : cases) {
    const RowFilter before{c.before, c.keptBefore}, next{c.next, c.keptNext};
    EXPECT_EQ(KeepsOnlyRowsOf(next, before), c.keepsOnly) << c.before << " then " << c.next;
  }
}

TEST(RowFilter, NarrowingTheRowsShownShowsWhatFilteringAllOfThemDoes) {
  std::vector<std::string> searchTexts;
  for (const ListRow& row : kRows) searchTexts.push_back(SearchTextOf(row));
  const std::vector<std::size_t> givenPositions = {3, 2, 1, 0};  // sorted the other way round
  struct Case {
    const char* before;
    const char* next;
    std::vector<bool> kept;
  } cases[] = {
      {"", "exe", {}},
      {"exe", ".exe", {}},
      {"t", "to", {}},           // tool.exe and Привет's C:\Tools, then only those with "to"
      {"to", "too", {}},
      {"c", "caf", {}},
      {"", "tools", {true, true, false, true}},
      {"e", "ex", {false, true, true, true}},
      {"", "", {true, true}},    // a second filter out of date keeps nothing, narrowed or not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.next);
    const RowFilter before{Folded(c.before), c.kept}, next{Folded(c.next), c.kept};
    ASSERT_TRUE(KeepsOnlyRowsOf(next, before));
    std::vector<std::size_t> shown;
    FilterRows(before, givenPositions, searchTexts, shown);
    NarrowRows(next, givenPositions, searchTexts, shown);
    std::vector<std::size_t> filtered;
    FilterRows(next, givenPositions, searchTexts, filtered);
    EXPECT_EQ(shown, filtered);
  }
}

TEST(RowFilter, IsActiveWithATextOrASecondFilter) {
  EXPECT_FALSE(RowFilter{}.Active());
  EXPECT_TRUE((RowFilter{"a", {}}.Active()));
  EXPECT_TRUE((RowFilter{"", {true}}.Active()));
}

}  // namespace
}  // namespace vantrell
