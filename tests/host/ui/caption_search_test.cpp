#include "ui/caption_search.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ui/case_fold.h"
#include "ui/row_search_text.h"

namespace vantrell {
namespace {

// The captions as a list holds them: given in this order, all shown unless `shown` says which.
struct Captions {
  std::vector<std::string> searchTexts;
  std::vector<std::size_t> givenPositions;
  std::vector<std::size_t> shown;

  explicit Captions(const std::vector<std::string>& captions) {
    for (const std::string& caption : captions) searchTexts.push_back(SearchTextOf({caption, {"C:\\x.exe"}}));
    givenPositions.resize(captions.size());
    std::iota(givenPositions.begin(), givenPositions.end(), std::size_t{0});
    shown = givenPositions;
  }

  int Find(const char* text, bool prefix, bool wrap, int start) const {
    const std::string folded = Folded(text);
    return FindCaption({shown, givenPositions, searchTexts}, {folded, prefix, wrap}, start);
  }
};

TEST(CaptionSearch, FindsFromTheStartRowByPrefixOrWholeNameIgnoringCaseInEveryScript) {
  const Captions captions({"alpha.exe", "Beta.exe", "notepad.exe", "Nova.exe", "zeta.exe", "\xC3\xA9" "dition.exe",
                           "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1.exe",  // Σοφία
                           "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.exe"});  // привет
  struct Case {
    int start;
    const char* text;
    bool prefix;
    bool wrap;
    int expected;
  } cases[] = {
      {0, "n", true, true, 2},         {3, "n", true, true, 3},      // the start row itself counts
      {4, "n", true, true, 2},         {4, "n", true, false, -1},    // round to the top only with wrap
      {0, "NOV", true, true, 3},       {0, "BETA", true, true, 1},   // ASCII case ignored both ways
      {0, "beta.exe", false, true, 1}, {0, "beta", false, true, -1},  // a whole name must match whole
      {-1, "z", true, false, 4},       {99, "a", true, false, 0},    // a start outside the rows: the top
      {0, "q", true, true, -1},        {0, "alpha.exe.", true, true, -1},
      {0, "\xC3\xA9", true, true, 5},  {0, "\xC3\x89", true, true, 5},  // é and É both find édition
      {0, "\xCF\x83\xCE\x9F\xCE\xA6", true, true, 6},  // σΟΦ finds Σοφία
      {0, "\xD0\x9F\xD0\xA0\xD0\x98", true, true, 7},  // ПРИ finds привет
      {0, "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2.EXE", false, true, 7},
      {0, "\xD0\x9F\xD0\x90", true, true, -1},  // ПА: no such name
  };
  for (const Case& c : cases) {
    EXPECT_EQ(captions.Find(c.text, c.prefix, c.wrap, c.start), c.expected)
        << c.text << " from " << c.start << (c.prefix ? " prefix" : " whole") << (c.wrap ? " wrap" : "");
  }
}

TEST(CaptionSearch, SearchesOnlyTheRowsShownAndAnswersTheirIndex) {
  Captions captions({"alpha.exe", "beta.exe", "bravo.exe", "charlie.exe"});
  captions.shown = {0, 1, 3};  // position 2 (beta) is filtered out
  // Sorted descending: position 0 holds the last row given.
  captions.givenPositions = {3, 2, 1, 0};
  struct Case {
    const char* text;
    int start;
    int expected;
  } cases[] = {
      {"b", 0, 1},      // bravo, shown second; beta is not shown
      {"be", 0, -1},    // only beta would match
      {"c", 1, 0},      // round to the top: charlie is shown first
      {"alpha", 0, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(captions.Find(c.text, true, true, c.start), c.expected) << c.text;
}

TEST(CaptionSearch, MatchesTheCaptionOnlyNeverTheOtherCells) {
  const Captions captions({"one.exe"});
  EXPECT_EQ(captions.Find("c:", true, true, 0), -1);
  EXPECT_EQ(captions.Find("one.exe", false, true, 0), 0);
}

TEST(CaptionSearch, AnEmptyListHasNoMatch) {
  const Captions captions({});
  EXPECT_EQ(captions.Find("a", true, true, 0), -1);
  EXPECT_EQ(captions.Find("a", true, false, 0), -1);
}

}  // namespace
}  // namespace vantrell
