// The registry contract against the real registry (under Wine) and against the in-memory
// model in the same run, so that the two cannot drift apart unnoticed.
#include <windows.h>

#include "contract/registry_contract.h"
#include "contract/registry_wide_contract.h"
#include "platform/win32/win32_registry.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell::contract {

using Implementations = ::testing::Types<ScratchKeyEnv<Win32RegistryApi>, ScratchKeyEnv<MemoryRegistryApi>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Both, RegistryContract, Implementations);
INSTANTIATE_TYPED_TEST_SUITE_P(Both, RegistryWideContract, Implementations);

// Without it the ANSI side of the contract would test another code page than the program's.
TEST(RegistryContractCodePage, TheAnsiCallsRunInUtf8AsInTheProgram) { EXPECT_EQ(GetACP(), UINT{CP_UTF8}); }

}  // namespace vantrell::contract
