// The registry contract against the real registry (under Wine) and against the in-memory
// model in the same run, so that the two cannot drift apart unnoticed.
#include "contract/registry_contract.h"
#include "platform/memory/memory_registry.h"
#include "platform/win32/win32_registry.h"

namespace vantrell::contract {

using Implementations = ::testing::Types<ScratchKeyEnv<Win32RegistryApi>, ScratchKeyEnv<MemoryRegistryApi>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Both, RegistryContract, Implementations);

}  // namespace vantrell::contract
