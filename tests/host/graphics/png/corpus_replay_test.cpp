// Every file of the fuzz corpus goes through the fuzz target's checks once more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "load_target.h"

namespace vantrell::fuzz {
namespace {

TEST(PngFuzzCorpus, EveryFileLoadsOrFailsWithAPngError) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VANTRELL_PNG_CORPUS_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(LoadOneInput(bytes.data(), bytes.size()), 0);
    ++files;
  }
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace vantrell::fuzz
