#pragma once
// The main window opened on the real registry of the test prefix or on an in-memory one,
// with the steps a user takes to run its commands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "platform/memory/memory_registry.h"
#include "platform/win32/win32_registry.h"
#include "win/app/commands/forwarding_registry.h"

namespace vantrell::test {

inline const std::string kMemoryAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
inline std::string MemoryEntryPath(const std::string& name) { return kMemoryAppPaths + "\\" + name; }
// A key path as the in-memory registry logs it.
inline std::string LoggedEntryPath(const std::string& name) { return "HKEY_LOCAL_MACHINE\\" + MemoryEntryPath(name); }

class CommandWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the main window on the real registry, or on `memory` from now on.
  TForm1& Open();
  MemoryRegistryApi& UseMemory(std::unique_ptr<MemoryRegistryApi> memory);
  TForm1& Form() { return *form_; }

  // A left click on the picture, as the user gives it.
  void ClickPicture(const std::string& name);
  // Selects the row of that caption by clicking it, which fills the fields.
  void ClickRow(const std::string& caption);
  void Fill(const std::string& name, const std::string& executable, const std::string& folder);
  std::vector<std::string> Fields();
  std::vector<std::string> Captions();
  std::string Status();

 private:
  Win32RegistryApi real_;
  std::unique_ptr<MemoryRegistryApi> memory_;
  ForwardingRegistry registry_;
  std::unique_ptr<TForm1> form_;
};

// A string value of the real registry below App Paths, or nothing when it is missing.
std::optional<std::string> RealValue(const std::string& entry, const char* valueName);

}  // namespace vantrell::test
