// The registry file fuzz target's seeds, each read once more through the target's checks: the
// readable ones written and read back to the same values, the others refused at a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "parse_target.h"
#include "store/reg_file_parser.h"

namespace vantrell::fuzz {
namespace {

TEST(RegFileFuzzCorpus, EverySeedPassesTheTargetsChecksAndBothKindsAreThere) {
  std::size_t read = 0;
  std::size_t refused = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VANTRELL_REG_FILE_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(ParseOneInput(bytes.data(), bytes.size()), 0);
    ++(ParseRegFile(bytes).refusal ? refused : read);
  }
  EXPECT_GE(read, 5u);
  EXPECT_GE(refused, 4u);
}

}  // namespace
}  // namespace vantrell::fuzz
