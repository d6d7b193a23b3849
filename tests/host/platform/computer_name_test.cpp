#include "platform/computer_name.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

struct NameCase {
  std::string name;
  // A word the refusal must hold; empty when the name is taken.
  std::string refusalNames;
};

class ComputerNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(ComputerNameRule, TakesComputerNamesAndRefusesTheRestSayingWhy) {
  const NameCase& c = GetParam();
  const std::string problem = ComputerNameProblem(c.name);
  if (c.refusalNames.empty()) {
    EXPECT_EQ(problem, "") << c.name;
  } else {
    EXPECT_NE(problem.find(c.refusalNames), std::string::npos) << c.name << ": " << problem;
  }
}

const std::string kLongestLabel(kMaxComputerNameLabelLength, 'a');
// 4 labels of 63 and 3 dots: 255 characters, 2 over.
const std::string kTooLong = kLongestLabel + "." + kLongestLabel + "." + kLongestLabel + "." + kLongestLabel;
// 253 exactly.
const std::string kLongest = kTooLong.substr(2);

INSTANTIATE_TEST_SUITE_P(
    Names, ComputerNameRule,
    ::testing::Values(NameCase{"SERVER01", ""}, NameCase{"\\\\SERVER01", ""}, NameCase{"build-box_2", ""},
                      NameCase{"host.example.org", ""}, NameCase{"192.168.0.10", ""}, NameCase{"\\\\10.0.0.1", ""},
                      NameCase{"::1", ""}, NameCase{"fe80::1:2", ""}, NameCase{"2001:db8:0:0:0:0:0:1", ""},
                      NameCase{"::ffff:192.0.2.1", ""}, NameCase{kLongest, ""}, NameCase{kLongestLabel, ""},
                      NameCase{"", "Type"}, NameCase{"\\\\", "Type"}, NameCase{kTooLong, "at most 253"},
                      NameCase{kLongestLabel + "a", "at most 63"}, NameCase{"\\\\server\\share", "no path"},
                      NameCase{"server/c$", "no path"}, NameCase{"\\\\\\server", "no path"},
                      NameCase{"serv*", "wildcard"}, NameCase{"a?", "wildcard"}, NameCase{"my server", "only"},
                      NameCase{"s\xc3\xa9rver", "only"}, NameCase{"host.", "empty part"},
                      NameCase{".host", "empty part"}, NameCase{"a..b", "empty part"},
                      NameCase{"192.168.0", "IPv4"}, NameCase{"256.1.1.1", "IPv4"}, NameCase{"01.2.3.4", "IPv4"},
                      NameCase{"1:2", "IPv6"}, NameCase{"1::2::3", "IPv6"}, NameCase{"12345::1", "IPv6"},
                      NameCase{"1:2:3:4:5:6:7:8:9", "IPv6"}, NameCase{"::g", "IPv6"},
                      NameCase{"1:2:3:4:5:6:7::8", "IPv6"}, NameCase{"::1.2.3", "IPv6"}));

TEST(ComputerName, BareNameDropsOnlyTheLeadingBackslashes) {
  EXPECT_EQ(BareComputerName("\\\\SERVER"), "SERVER");
  EXPECT_EQ(BareComputerName("SERVER"), "SERVER");
  EXPECT_EQ(BareComputerName("\\SERVER"), "\\SERVER");
}

}  // namespace
}  // namespace vantrell
