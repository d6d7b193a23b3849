// The key owner: a key moved on is closed once, by its last owner; an owner handed another key
// closes the one it held.
#include "store/key_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/memory_registry/memory_registry.h"

namespace vantrell {
namespace {

class KeyHandleTest : public ::testing::Test {
 protected:
  KeyHandleTest() {
    for (const char* path : {"Software\\One", "Software\\Two"}) api_.SeedKey(kHKeyCurrentUser, path);
  }

  KeyHandle Opened(const char* path) {
    KeyHandle key(api_);
    EXPECT_EQ(api_.OpenKeyEx(kHKeyCurrentUser, path, reg::kKeyRead, key.Receive()), reg::kSuccess) << path;
    return key;
  }

  MemoryRegistryApi api_;
};

TEST_F(KeyHandleTest, AKeyMovedOnIsClosedOnceByItsLastOwner) {
  {
    KeyHandle last(api_);
    {
      KeyHandle first = Opened("Software\\One");
      KeyHandle moved(std::move(first));
      EXPECT_FALSE(first.IsOpen());
      last = std::move(moved);
      EXPECT_FALSE(moved.IsOpen());
    }
    EXPECT_TRUE(last.IsOpen());
    EXPECT_EQ(api_.OpenHandlePaths(), std::vector<std::string>{"HKEY_CURRENT_USER\\Software\\One"});
  }
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(KeyHandleTest, AnOwnerHandedAnotherKeyClosesTheOneItHeld) {
  KeyHandle held = Opened("Software\\One");
  held = Opened("Software\\Two");
  EXPECT_EQ(api_.OpenHandlePaths(), std::vector<std::string>{"HKEY_CURRENT_USER\\Software\\Two"});
  held.Close();
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
