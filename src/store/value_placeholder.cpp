#include "store/value_placeholder.h"

#include <array>

namespace vantrell {

namespace {

// Indexed by type number.
constexpr std::array<const char*, 12> kTypeNames = {
    "REG_NONE",          "REG_SZ",
    "REG_EXPAND_SZ",     "REG_BINARY",
    "REG_DWORD",         "REG_DWORD_BIG_ENDIAN",
    "REG_LINK",          "REG_MULTI_SZ",
    "REG_RESOURCE_LIST", "REG_FULL_RESOURCE_DESCRIPTOR",
    "REG_RESOURCE_REQUIREMENTS_LIST", "REG_QWORD",
};

}  // namespace

std::string NotTextPlaceholder(std::uint32_t type) {
  const std::string typeName = type < kTypeNames.size() ? kTypeNames[type] : "type " + std::to_string(type);
  return "(" + typeName + " value)";
}

}  // namespace vantrell
