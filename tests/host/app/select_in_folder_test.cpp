#include "app/select_in_folder.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(SelectInFolder, ThePathAfterTheSwitchQuotedOnlyWhenACommaWouldEndIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Tools\\tool.exe", "/select,C:\\Tools\\tool.exe"},
      {"C:\\Program Files\\Tool\\tool.exe", "/select,C:\\Program Files\\Tool\\tool.exe"},
      {"C:\\Tools, old\\tool.exe", "/select,\"C:\\Tools, old\\tool.exe\""},
      {"\\\\server\\share\\tool.exe", "/select,\\\\server\\share\\tool.exe"},
  };
  for (const auto& [path, parameters] : cases) EXPECT_EQ(SelectInFolderParameters(path), parameters) << path;
}

}  // namespace
}  // namespace vantrell
