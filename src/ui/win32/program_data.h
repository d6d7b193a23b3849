#pragma once
// The program's RCDATA resources: window definitions and the drawings for other scales.
#include <cstdint>
#include <span>
#include <string>

namespace vantrell {

// The bytes of the RCDATA resource of that name; empty when the program has none.
std::span<const std::uint8_t> ProgramData(const std::string& name);

}  // namespace vantrell
