// Which texts the details take for a class identifier.
#include <gtest/gtest.h>

#include "store/clsid_text.h"

namespace vantrell {
namespace {

TEST(ClsidText, TakesOnlyTheBracedForm) {
  const struct {
    const char* text;
    bool clsid;
  } kCases[] = {
      {"{00021401-0000-0000-C000-000000000046}", true},
      {"{abcdef01-2345-6789-abcd-ef0123456789}", true},
      {"00021401-0000-0000-C000-000000000046", false},     // no braces
      {"{00021401-0000-0000-C000-000000000046", false},    // one brace
      {"{00021401-0000-0000-C000-00000000004}", false},    // a digit short
      {"{00021401-0000-0000-C000-0000000000460}", false},  // a digit too many
      {"{0002140-10000-0000-C000-000000000046}", false},   // a hyphen out of place
      {"{00021401-0000-0000-C000-00000000004G}", false},   // not hex
      {" {00021401-0000-0000-C000-000000000046}", false},  // a space
      {"{00021401_0000_0000_C000_000000000046}", false},
      {"", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsBracedClsid(c.text), c.clsid) << c.text;
}

}  // namespace
}  // namespace vantrell
