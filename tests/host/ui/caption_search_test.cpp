#include "ui/caption_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

int Find(const std::vector<std::string>& captions, const CaptionQuery& query, int start) {
  return FindCaption(
      captions.size(), [&](std::size_t row) -> const std::string& { return captions[row]; }, query, start);
}

TEST(CaptionSearch, FindsFromTheStartRowByPrefixOrWholeNameIgnoringAsciiCase) {
  const std::vector<std::string> captions = {"alpha.exe", "Beta.exe",        "notepad.exe",
                                             "Nova.exe",  "zeta.exe",        "\xC3\xA9" "dition.exe"};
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
      // Other characters match byte for byte: é is found, É (another character) is not.
      {0, "\xC3\xA9", true, true, 5},  {0, "\xC3\x89", true, true, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Find(captions, {c.text, c.prefix, c.wrap}, c.start), c.expected)
        << c.text << " from " << c.start << (c.prefix ? " prefix" : " whole") << (c.wrap ? " wrap" : "");
  }
}

TEST(CaptionSearch, AnEmptyListHasNoMatch) {
  EXPECT_EQ(Find({}, {"a", true, true}, 0), -1);
  EXPECT_EQ(Find({}, {"a", true, false}, 0), -1);
}

}  // namespace
}  // namespace vantrell
