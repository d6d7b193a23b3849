#include "app/error_text.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(ErrorText, FullStopAfterCharactersSortingAfterDot) {
  const std::pair<std::string, std::string> cases[] = {
      {"Failed to create key tool.exe", "Failed to create key tool.exe."},
      {"Invalid data type for 'Path'", "Invalid data type for 'Path'"},
      {"Cannot open clipboard", "Cannot open clipboard."},
      {"Error 5", "Error 5."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"(none)", "(none)"},
      {"C:\\Tools/", "C:\\Tools/."},
      {"", ""},
      {"Caf\xE9", "Caf\xE9."},  // upper half of the ANSI code page, compared unsigned
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(ErrorBoxText(message), expected);
}

}  // namespace
}  // namespace vantrell
