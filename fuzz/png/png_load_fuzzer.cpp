// libFuzzer entry for loading PNG pictures from bytes.
#include "load_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return vantrell::fuzz::LoadOneInput(data, size);
}
