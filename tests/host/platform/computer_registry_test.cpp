#include "platform/computer_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "contract/registry_wide_contract.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell {
namespace {

constexpr RegStatus kBadNetPath = 53;  // ERROR_BAD_NETPATH: what the service says of a computer it cannot find

// Other computers inside one in-memory registry: the machine root of computer NAME is the key
// Computers\NAME below the machine's root, and a computer in `missing` cannot be reached.
struct FakeNetwork {
  MemoryRegistryApi memory;
  std::set<std::u16string> missing;
  struct Connection {
    std::u16string computer;
    RegKey root;
  };
  std::vector<Connection> connections;

  RootConnector Connector() {
    return [this](const std::u16string& computer, RegKey root, RegKey* result) {
      connections.push_back({computer, root});
      const std::u16string bare = computer.substr(2);
      if (missing.contains(bare)) return kBadNetPath;
      return memory.CreateKeyExW(kHKeyLocalMachine, (u"Computers\\" + bare).c_str(), reg::kOptionNonVolatile,
                                 reg::kKeyAllAccess, result, nullptr);
    };
  }
};

// Writes value v = 1 in SOFTWARE\Test of the root through `api`.
RegStatus WriteTestValue(RegistryApi& api, RegKey root) {
  RegKey key = 0;
  const RegStatus created =
      api.CreateKeyEx(root, "SOFTWARE\\Test", reg::kOptionNonVolatile, reg::kKeyAllAccess, &key, nullptr);
  if (created != reg::kSuccess) return created;
  const std::uint8_t one[] = {1, 0, 0, 0};
  const RegStatus set = api.SetValueEx(key, "v", reg::kTypeDword, one, sizeof one);
  api.CloseKey(key);
  return set;
}

class ComputerRegistryTest : public ::testing::Test {
 protected:
  FakeNetwork network;
  ComputerRegistry registry{network.memory, network.Connector()};
};

TEST_F(ComputerRegistryTest, ConnectedTheMachineRootIsTheOtherComputersAndTheUsersIsUnreachable) {
  ASSERT_EQ(registry.Connect("\\\\Alpha"), reg::kSuccess);
  EXPECT_TRUE(registry.Connected());
  EXPECT_EQ(registry.Computer(), "Alpha");
  ASSERT_EQ(network.connections.size(), 1u);
  EXPECT_EQ(network.connections[0].computer, u"\\\\Alpha");
  EXPECT_EQ(network.connections[0].root, kHKeyLocalMachine);

  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "Computers\\Alpha\\SOFTWARE\\Test", "v"));
  EXPECT_FALSE(network.memory.HasKey(kHKeyLocalMachine, "SOFTWARE\\Test"));

  const std::size_t callsBefore = network.memory.Calls().size();
  EXPECT_EQ(WriteTestValue(registry, kHKeyCurrentUser), reg::kInvalidHandle);
  EXPECT_FALSE(network.memory.HasKey(kHKeyCurrentUser, "SOFTWARE\\Test"));
  for (std::size_t i = callsBefore; i < network.memory.Calls().size(); ++i) {
    EXPECT_EQ(network.memory.Calls()[i].keyPath.rfind("HKEY_CURRENT_USER", 0), std::string::npos);
  }
}

TEST_F(ComputerRegistryTest, BackToThisComputerClosesTheOtherRootAndCallsReachThisOneAgain) {
  ASSERT_EQ(registry.Connect("Alpha"), reg::kSuccess);
  EXPECT_EQ(network.memory.OpenHandleCount(), 1u);
  registry.ConnectThisComputer();
  EXPECT_FALSE(registry.Connected());
  EXPECT_EQ(registry.Computer(), "");
  EXPECT_EQ(network.memory.OpenHandleCount(), 0u);
  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_EQ(WriteTestValue(registry, kHKeyCurrentUser), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "SOFTWARE\\Test", "v"));
  EXPECT_TRUE(network.memory.FindValue(kHKeyCurrentUser, "SOFTWARE\\Test", "v"));
}

TEST_F(ComputerRegistryTest, AnotherComputerReplacesTheFirstAndItsRootIsClosed) {
  ASSERT_EQ(registry.Connect("Alpha"), reg::kSuccess);
  ASSERT_EQ(registry.Connect("Beta"), reg::kSuccess);
  EXPECT_EQ(registry.Computer(), "Beta");
  EXPECT_EQ(network.memory.OpenHandlePaths(), std::vector<std::string>{"HKEY_LOCAL_MACHINE\\Computers\\Beta"});
  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "Computers\\Beta\\SOFTWARE\\Test", "v"));
  EXPECT_FALSE(network.memory.HasKey(kHKeyLocalMachine, "Computers\\Alpha\\SOFTWARE"));
}

TEST_F(ComputerRegistryTest, AFailedConnectKeepsTheComputerConnectedBefore) {
  network.missing.insert(u"Nowhere");
  EXPECT_EQ(registry.Connect("Nowhere"), kBadNetPath);
  EXPECT_FALSE(registry.Connected());
  ASSERT_EQ(registry.Connect("Alpha"), reg::kSuccess);
  EXPECT_EQ(registry.Connect("\\\\Nowhere"), kBadNetPath);
  EXPECT_EQ(registry.Computer(), "Alpha");
  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "Computers\\Alpha\\SOFTWARE\\Test", "v"));
}

TEST_F(ComputerRegistryTest, ARefusedNameNeverReachesTheNetwork) {
  for (const char* name : {"", "\\\\server\\share", "serv*", "a..b"}) {
    EXPECT_EQ(registry.Connect(name), kInvalidComputerName) << name;
  }
  EXPECT_TRUE(network.connections.empty());
  EXPECT_FALSE(registry.Connected());
}

TEST_F(ComputerRegistryTest, OpeningARootChangesNothingUntilItIsUsed) {
  network.missing.insert(u"Nowhere");
  const ComputerRegistry::OpenedRoot refused = ComputerRegistry::OpenRoot(registry.Connector(), "serv*");
  const ComputerRegistry::OpenedRoot missing = ComputerRegistry::OpenRoot(registry.Connector(), "Nowhere");
  EXPECT_EQ(refused.status, kInvalidComputerName);
  EXPECT_EQ(missing.status, kBadNetPath);
  EXPECT_EQ(refused.root, 0u);
  EXPECT_EQ(missing.root, 0u);
  const ComputerRegistry::OpenedRoot opened = ComputerRegistry::OpenRoot(registry.Connector(), "\\\\Alpha");
  ASSERT_EQ(opened.status, reg::kSuccess);
  EXPECT_EQ(network.connections.size(), 2u);
  // Opened, not used: calls still reach this computer.
  EXPECT_FALSE(registry.Connected());
  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "SOFTWARE\\Test", "v"));

  registry.UseRoot("\\\\Alpha", opened.root);
  EXPECT_EQ(registry.Computer(), "Alpha");
  EXPECT_EQ(WriteTestValue(registry, kHKeyLocalMachine), reg::kSuccess);
  EXPECT_TRUE(network.memory.FindValue(kHKeyLocalMachine, "Computers\\Alpha\\SOFTWARE\\Test", "v"));
  registry.ConnectThisComputer();
  EXPECT_EQ(network.memory.OpenHandleCount(), 0u);
}

TEST(ComputerRegistry, ClosesTheOtherRootWhenItGoes) {
  FakeNetwork network;
  {
    ComputerRegistry registry(network.memory, network.Connector());
    ASSERT_EQ(registry.Connect("Alpha"), reg::kSuccess);
  }
  EXPECT_EQ(network.memory.OpenHandleCount(), 0u);
}

// The registry's wide contract through a connection to this computer by its name, as under Wine:
// the other computer's root is the machine's root itself, reached through a handle of its own.
// (The narrow contract also writes below the current user's root, which a connection refuses.)
struct MemoryHolder {
  MemoryRegistryApi memory;
};

class OwnNameMemoryRegistry : private MemoryHolder, public ComputerRegistry {
 public:
  OwnNameMemoryRegistry()
      : ComputerRegistry(memory, [this](const std::u16string&, RegKey root, RegKey* result) {
          return memory.OpenKeyExW(root, u"", reg::kKeyAllAccess, result);
        }) {
    if (Connect("THIS-ONE") != reg::kSuccess) throw std::runtime_error("the machine's root did not open");
  }
};

TEST(ComputerRegistry, TheThirtyTwoBitViewOfTheOtherComputerIsItsOwn) {
  OwnNameMemoryRegistry registry;
  RegKey key = 0;
  ASSERT_EQ(registry.CreateKeyEx(kHKeyLocalMachine, "SOFTWARE\\Probe", reg::kOptionNonVolatile,
                                 reg::kKeyAllAccess | reg::kKeyWow64_32Key, &key, nullptr),
            reg::kSuccess);
  registry.CloseKey(key);
  ASSERT_EQ(registry.OpenKeyEx(kHKeyLocalMachine, "SOFTWARE\\Wow6432Node\\Probe", reg::kKeyRead, &key), reg::kSuccess);
  registry.CloseKey(key);
  EXPECT_EQ(registry.OpenKeyEx(kHKeyLocalMachine, "SOFTWARE\\Probe", reg::kKeyRead, &key), reg::kFileNotFound);
}

}  // namespace

namespace contract {
INSTANTIATE_TYPED_TEST_SUITE_P(OwnName, RegistryWideContract, ScratchKeyEnv<OwnNameMemoryRegistry>);
}  // namespace contract

}  // namespace vantrell
