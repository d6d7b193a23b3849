#include "app/win32/connect_failure_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/win32/system_message.h"
#include "platform/computer_registry.h"
#include "platform/win32/remote_registry_root.h"
#include "platform/win32/win32_registry.h"

namespace vantrell {
namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ConnectFailureText, NamesTheComputerAndTheSystemsReason) {
  Win32RegistryApi local;
  ComputerRegistry registry(local, &ConnectRemoteRoot);
  const std::string name = "vantrell-no-such-computer.invalid";
  const RegStatus status = registry.Connect("\\\\" + name);
  ASSERT_NE(status, reg::kSuccess);
  const std::string text = ConnectFailureText("\\\\" + name, status);
  const std::string reason = SystemMessage(static_cast<DWORD>(status));
  ASSERT_NE(reason, "");
  EXPECT_EQ(text.rfind("Could not connect to " + name + ": ", 0), 0u) << text;
  EXPECT_TRUE(Holds(text, reason.substr(0, reason.find_last_not_of(" \r\n") + 1))) << text;
}

TEST(ConnectFailureText, ARefusedNameSaysWhyInsteadOfTheSystem) {
  const std::string text = ConnectFailureText("\\\\server\\share", kInvalidComputerName);
  EXPECT_EQ(text, "Could not connect to server\\share: A computer name holds no path: type the computer's name alone.");
}

}  // namespace
}  // namespace vantrell
