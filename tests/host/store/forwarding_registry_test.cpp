#include "platform/forwarding_registry_api.h"

#include <gtest/gtest.h>

#include "contract/registry_contract.h"
#include "contract/registry_wide_contract.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell {
namespace {

struct MemoryHolder {
  MemoryRegistryApi memory;
};

// Every call through the forwarding registry reaches the in-memory one unchanged.
class ForwardedMemoryRegistry : private MemoryHolder, public ForwardingRegistryApi {
 public:
  ForwardedMemoryRegistry() : ForwardingRegistryApi(memory) {}
};

// Stands the current user's root for the machine's, and counts the calls.
class RootMovingRegistry : public ForwardingRegistryApi {
 public:
  using ForwardingRegistryApi::ForwardingRegistryApi;
  int calls = 0;

 protected:
  void BeforeCall() override { ++calls; }
  RegKey MapKey(RegKey key) override { return key == kHKeyCurrentUser ? kHKeyLocalMachine : key; }
};

TEST(ForwardingRegistry, MapsEveryHandedKeyAndCountsEveryCall) {
  MemoryRegistryApi memory;
  RootMovingRegistry moved(memory);
  RegKey key = 0;
  ASSERT_EQ(moved.CreateKeyExW(kHKeyCurrentUser, u"SOFTWARE\\Moved", reg::kOptionNonVolatile, reg::kKeyAllAccess,
                               &key, nullptr),
            reg::kSuccess);
  const std::uint8_t data[] = {'x', 0, 0, 0};
  EXPECT_EQ(moved.SetValueExW(key, u"v", reg::kTypeSz, data, sizeof data), reg::kSuccess);
  EXPECT_EQ(moved.CloseKey(key), reg::kSuccess);
  EXPECT_TRUE(memory.HasKey(kHKeyLocalMachine, "SOFTWARE\\Moved"));
  EXPECT_FALSE(memory.HasKey(kHKeyCurrentUser, "SOFTWARE\\Moved"));
  EXPECT_EQ(moved.DeleteKeyEx(kHKeyCurrentUser, "SOFTWARE\\Moved", 0), reg::kSuccess);
  EXPECT_FALSE(memory.HasKey(kHKeyLocalMachine, "SOFTWARE\\Moved"));
  EXPECT_EQ(moved.calls, 4);
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

}  // namespace

namespace contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Forwarded, RegistryContract, ScratchKeyEnv<ForwardedMemoryRegistry>);
INSTANTIATE_TYPED_TEST_SUITE_P(Forwarded, RegistryWideContract, ScratchKeyEnv<ForwardedMemoryRegistry>);
}  // namespace contract

}  // namespace vantrell
