// Another computer's registry through the Remote Registry service's own call, under test with this
// computer's own name (the same call as for any other computer) and with a name no computer has.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/computer_registry.h"
#include "platform/utf16_text.h"
#include "platform/win32/remote_registry_root.h"
#include "platform/win32/win32_registry.h"

namespace vantrell {
namespace {

constexpr char kProbePath[] = "SOFTWARE\\VantrellComputerRegistryTest";
// .invalid is reserved: no resolver answers it.
constexpr char kNoSuchComputer[] = "vantrell-no-such-computer.invalid";

std::string OwnComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) return "";
  return Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(name), length));
}

class ComputerRegistryWin : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(ownName, "");
    local.DeleteKeyEx(kHKeyLocalMachine, kProbePath, 0);
  }
  void TearDown() override { local.DeleteKeyEx(kHKeyLocalMachine, kProbePath, 0); }

  // Value v = 7 in the probe key, written through `api`.
  static RegStatus WriteProbe(RegistryApi& api) {
    RegKey key = 0;
    const RegStatus created =
        api.CreateKeyEx(kHKeyLocalMachine, kProbePath, reg::kOptionNonVolatile, reg::kKeyAllAccess, &key, nullptr);
    if (created != reg::kSuccess) return created;
    const std::uint8_t seven[] = {7, 0, 0, 0};
    const RegStatus set = api.SetValueEx(key, "v", reg::kTypeDword, seven, sizeof seven);
    api.CloseKey(key);
    return set;
  }

  std::string ownName = OwnComputerName();
  Win32RegistryApi local;
  ComputerRegistry registry{local, &ConnectRemoteRoot};
};

TEST_F(ComputerRegistryWin, ThisComputersOwnNameReachesItsMachineRoot) {
  for (const std::string& name : {ownName, "\\\\" + ownName}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(registry.Connect(name), reg::kSuccess);
    EXPECT_EQ(registry.Computer(), ownName);
    ASSERT_EQ(WriteProbe(registry), reg::kSuccess);
    // Read from outside the connection: the machine's own key holds it.
    std::uint32_t type = 0;
    std::uint8_t data[4] = {};
    std::uint32_t size = sizeof data;
    RegKey key = 0;
    ASSERT_EQ(local.OpenKeyEx(kHKeyLocalMachine, kProbePath, reg::kKeyRead, &key), reg::kSuccess);
    EXPECT_EQ(local.QueryValueEx(key, "v", &type, data, &size), reg::kSuccess);
    local.CloseKey(key);
    EXPECT_EQ(type, reg::kTypeDword);
    EXPECT_EQ(data[0], 7);
    EXPECT_EQ(registry.DeleteKeyEx(kHKeyLocalMachine, kProbePath, 0), reg::kSuccess);
    registry.ConnectThisComputer();
    EXPECT_FALSE(registry.Connected());
  }
}

TEST_F(ComputerRegistryWin, TheCurrentUsersRootIsNotReachedWhileConnected) {
  ASSERT_EQ(registry.Connect(ownName), reg::kSuccess);
  RegKey key = 0;
  EXPECT_EQ(registry.OpenKeyEx(kHKeyCurrentUser, "SOFTWARE", reg::kKeyRead, &key), reg::kInvalidHandle);
}

TEST_F(ComputerRegistryWin, AComputerThatDoesNotExistFailsAndChangesNothing) {
  const RegStatus status = registry.Connect(kNoSuchComputer);
  EXPECT_NE(status, reg::kSuccess);
  EXPECT_NE(status, kInvalidComputerName);
  EXPECT_FALSE(registry.Connected());
  ASSERT_EQ(registry.Connect(ownName), reg::kSuccess);
  EXPECT_NE(registry.Connect(kNoSuchComputer), reg::kSuccess);
  EXPECT_EQ(registry.Computer(), ownName);
  EXPECT_EQ(WriteProbe(registry), reg::kSuccess);
  RegKey key = 0;
  EXPECT_EQ(local.OpenKeyEx(kHKeyLocalMachine, kProbePath, reg::kKeyRead, &key), reg::kSuccess);
  local.CloseKey(key);
}

}  // namespace
}  // namespace vantrell
