#include "contract/registry_contract.h"
#include "contract/registry_wide_contract.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell::contract {

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, RegistryContract, ScratchKeyEnv<MemoryRegistryApi>);
INSTANTIATE_TYPED_TEST_SUITE_P(Memory, RegistryWideContract, ScratchKeyEnv<MemoryRegistryApi>);

}  // namespace vantrell::contract
