// libFuzzer entry for reading registry files from bytes.
#include "parse_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vantrell::fuzz::ParseOneInput(data, size);
}
