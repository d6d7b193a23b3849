#include "contract/registry_contract.h"
#include "platform/memory/memory_registry.h"

namespace vantrell::contract {

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, RegistryContract, ScratchKeyEnv<MemoryRegistryApi>);

}  // namespace vantrell::contract
