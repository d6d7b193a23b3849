// The caption a picture without one of its own is read out by, and how a caption reads.
#include "ui/accessible_naming.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vantrell {
namespace {

constexpr Bounds kPicture{100, 10, 48, 48};  // bottom at 58

struct CaptionCase {
  const char* what;
  std::vector<Bounds> captions;
  std::optional<std::size_t> expected;
};

TEST(CaptionUnder, TakesTheNearestCaptionWhoseMiddleIsUnderThePicture) {
  const CaptionCase cases[] = {
      {"a caption just under it", {{96, 61, 60, 13}}, 0},
      {"a narrow caption centred under it", {{117, 59, 14, 13}}, 0},
      {"a wide caption whose middle is under it", {{60, 61, 160, 13}}, 0},
      {"the nearer of two", {{96, 80, 60, 13}, {96, 61, 60, 13}}, 1},
      {"the picture moved down over its caption while hovered", {{96, 57, 60, 13}}, 0},
      {"a caption beside it", {{150, 61, 60, 13}}, std::nullopt},
      {"a caption whose middle is past its left edge", {{40, 61, 100, 13}}, std::nullopt},
      {"a caption above it", {{96, 0, 60, 9}}, std::nullopt},
      {"a caption level with its middle", {{96, 30, 60, 13}}, std::nullopt},
      {"a caption more than half its height below", {{96, 83, 60, 13}}, std::nullopt},
      {"no caption at all", {}, std::nullopt},
  };
  for (const CaptionCase& c : cases) {
    EXPECT_EQ(CaptionUnder(kPicture, c.captions), c.expected) << c.what;
  }
}

TEST(ReadableCaption, DropsTheMnemonicMarks) {
  const struct {
    const char* caption;
    const char* read;
  } cases[] = {
      {"&Run", "Run"},     {"Open &Folder", "Open Folder"}, {"Save && Exit", "Save & Exit"},
      {"&&&Both", "&Both"}, {"Trailing&", "Trailing"},       {"", ""},
      {"Plain", "Plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableCaption(c.caption), c.read) << c.caption;
}

}  // namespace
}  // namespace vantrell
