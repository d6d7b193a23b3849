// What the program's manifest asks for, in a process that carries it (the tests link the
// program's resources): Common Controls 6, which draw in the system's visual style. (Its DPI
// awareness cannot be checked here: Wine reports a process per-monitor aware whatever its
// manifest says.)
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace vantrell {
namespace {

TEST(Manifest, TheCommonControlsAreVersion6) {
  // Wine ships both versions as Windows does, and both say 5 when asked for their version:
  // the one that loads is told by where it comes from, the side-by-side store of version 6.
  HMODULE controls = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(controls, nullptr);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(controls, path, MAX_PATH);
  std::string lower(path);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
  EXPECT_NE(lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << path;
}

}  // namespace
}  // namespace vantrell
