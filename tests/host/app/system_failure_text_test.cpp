#include "app/system_failure_text.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(SystemFailureText, TheSystemsMessageTrimmedAfterWhatFailed) {
  struct Case {
    const char* message;
    std::uint32_t code;
    const char* text;
  } cases[] = {
      {"The system cannot find the file specified.\r\n", 2,
       "Could not run notepad2.exe: The system cannot find the file specified."},
      {"Access is denied. \r\n", 5, "Could not run notepad2.exe: Access is denied."},
      // A message without its full stop gets one, as in the error box.
      {"Unknown failure\n", 31, "Could not run notepad2.exe: Unknown failure."},
      {"", 1155, "Could not run notepad2.exe: error 1155."},
      {"\r\n", 1155, "Could not run notepad2.exe: error 1155."},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemFailureText("Could not run notepad2.exe", c.message, c.code), c.text);
}

}  // namespace
}  // namespace vantrell
