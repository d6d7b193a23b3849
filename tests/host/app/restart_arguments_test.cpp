// The arguments of a restart keep the view shown and the computer, each argument written as the
// platform's command-line parser splits it (the Wine tests read them back through it).
#include <gtest/gtest.h>

#include <string>

#include "app/restart_arguments.h"

namespace vantrell {
namespace {

TEST(RestartArguments, NameTheViewShownAndTheComputerWhenThereIsOne) {
  struct Case {
    AppPathsView view;
    std::string computer;
    std::string expected;
  };
  const Case cases[] = {
      {AppPathsView::Machine, "", "--view machine"},
      {AppPathsView::Machine32Bit, "", "--view machine32"},
      {AppPathsView::CurrentUser, "", "--view user"},
      {AppPathsView::Machine, "SERVER7", "--view machine --computer SERVER7"},
      {AppPathsView::CurrentUser, "build host", "--view user --computer \"build host\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(RestartArguments(c.view, c.computer), c.expected);
  }
}

TEST(RestartArguments, QuoteOnlyWhatTheParserWouldSplitOrUnquote) {
  struct Case {
    std::string argument;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"back\\slash\\", "back\\slash\\"},  // no quotes around it: backslashes are text
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"tab\there", "\"tab\there\""},
      {"line\nbreak", "\"line\nbreak\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\"b", "\"a\\\"b\""},
      {"ends with \\", "\"ends with \\\\\""},
      {"ends \\\\", "\"ends \\\\\\\\\""},
      {"quote after \\\"", "\"quote after \\\\\\\"\""},
      {"mid \\ slash", "\"mid \\ slash\""},
      {"Ζ 服務器", "\"Ζ 服務器\""},
      {"Ζεύς", "Ζεύς"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(QuotedArgument(c.argument), c.expected);
  }
}

}  // namespace
}  // namespace vantrell
