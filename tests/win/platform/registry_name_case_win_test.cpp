// The name fold against the real registry, unit by unit through the scripts it covers: each
// unit's key opens by the unit's other cases exactly when the fold makes them one name.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contract/registry_contract_fixture.h"
#include "platform/registry_name_case.h"
#include "platform/win32/win32_registry.h"

namespace vantrell::contract {
namespace {

struct UnitRange {
  char16_t first;
  char16_t last;
};

// Latin, Greek, Cyrillic, Armenian (around the backslash, which names no key); Latin Extended
// Additional; Cyrillic Extended-B; full-width.
constexpr UnitRange kFoldedRanges[] = {{0x0020, 0x005B}, {0x005D, 0x058F}, {0x1E00, 0x1EFF}, {0xA640, 0xA69F},
                                       {0xFF00, 0xFF5F}};

char16_t CaseOf(char16_t unit, bool upper) {
  const auto asPointer = reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(unit));
  return static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(upper ? CharUpperW(asPointer) : CharLowerW(asPointer)));
}

// The units that could be the same name as unit: its other cases as the platform knows
// them, and the unit the fold gives.
std::set<char16_t> OtherCases(char16_t unit) {
  std::set<char16_t> others{CaseOf(unit, true), CaseOf(unit, false), CaseOf(CaseOf(unit, true), false),
                            FoldRegistryNameUnit(unit)};
  others.erase(unit);
  return others;
}

class RegistryNameCaseWin : public ::testing::Test {
 protected:
  ScratchKeyEnv<Win32RegistryApi> env_;
};

TEST_F(RegistryNameCaseWin, TheFoldMakesOneNameExactlyWhereTheRegistryDoes) {
  ASSERT_EQ(env_.SetUpStatus(), reg::kSuccess);
  RegistryApi& api = env_.Api();
  int mismatches = 0;
  for (const UnitRange& range : kFoldedRanges) {
    for (char32_t unit = range.first; unit <= range.last; ++unit) {
      const std::u16string name(1, static_cast<char16_t>(unit));
      RegKey key = 0;
      ASSERT_EQ(api.CreateKeyExW(env_.Scratch(), name.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess, &key,
                                 nullptr),
                reg::kSuccess);
      api.CloseKey(key);
      for (const char16_t other : OtherCases(name[0])) {
        const std::u16string otherName(1, other);
        const bool registrySame =
            api.OpenKeyExW(env_.Scratch(), otherName.c_str(), reg::kKeyRead, &key) == reg::kSuccess;
        if (registrySame) api.CloseKey(key);
        if (registrySame != SameRegistryName(name, otherName) && ++mismatches <= 10) {
          ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(unit) << " and U+" << static_cast<unsigned>(other)
                        << (registrySame ? ": one name in the registry only" : ": one name in the fold only");
        }
      }
      ASSERT_EQ(api.DeleteKeyExW(env_.Scratch(), name.c_str(), 0), reg::kSuccess);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace vantrell::contract
