#include "store/app_paths_access.h"

#include <gtest/gtest.h>

#include <functional>

#include "app_paths_seed.h"
#include "store/app_paths.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;

struct AccessCase {
  const char* name;
  std::function<void(MemoryRegistryApi&)> deny;
  AppPathsAccess access;
  std::uint32_t rightsAskedAfterwards;
};

const AccessCase kAccessCases[] = {
    {"administrator", [](MemoryRegistryApi&) {}, AppPathsAccess::Full, reg::kKeyAllAccess},
    {"standard user", [](MemoryRegistryApi& api) { test::GrantOnlyReading(api, kAppPaths); },
     AppPathsAccess::ReadOnly, reg::kKeyRead},
    {"no right to read", [](MemoryRegistryApi& api) { api.DenyAccess(kHKeyLocalMachine, kAppPaths, 0); },
     AppPathsAccess::Unavailable, reg::kKeyAllAccess},
};

void SeedEntry(MemoryRegistryApi& api) { api.SeedString(kHKeyLocalMachine, EntryPath("a.exe"), "", "C:\\a.exe"); }

TEST(AppPathsAccessTest, OpeningAppPathsTellsHowFarItMayBeUsed) {
  for (const AccessCase& c : kAccessCases) {
    SCOPED_TRACE(c.name);
    MemoryRegistryApi api;
    SeedEntry(api);
    c.deny(api);
    TRegistry registry(api);
    EXPECT_EQ(OpenAppPaths(registry), c.access);
    EXPECT_EQ(registry.Access(), c.rightsAskedAfterwards);
    const bool opened = c.access != AppPathsAccess::Unavailable;
    EXPECT_EQ(registry.CurrentPath(), opened ? kAppPaths + "\\" : "");
    // The entries below are then opened with the same rights.
    EXPECT_EQ(registry.OpenKey("a.exe", false), opened);
    EXPECT_EQ(ProbeAppPathsAccess(api), c.access);
    EXPECT_EQ(api.OpenHandleCount(), opened ? 1u : 0u);
  }
}

TEST(AppPathsAccessTest, AMissingAppPathsIsUnavailable) {
  MemoryRegistryApi api;
  TRegistry registry(api);
  EXPECT_EQ(OpenAppPaths(registry), AppPathsAccess::Unavailable);
  EXPECT_EQ(registry.CurrentKey(), 0u);
  EXPECT_EQ(ProbeAppPathsAccess(api), AppPathsAccess::Unavailable);
  EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, "SOFTWARE"));
}

TEST(AppPathsAccessTest, OpenToReadFallsBackToReadingForOneKeyAndKeepsToIt) {
  MemoryRegistryApi api;
  SeedEntry(api);
  api.DenyAccess(kHKeyLocalMachine, EntryPath("a.exe"), reg::kKeyRead);
  TRegistry registry(api);
  registry.SetRootKey(kHKeyLocalMachine);
  ASSERT_TRUE(OpenToRead(registry, kAppPathsKeyPath));
  EXPECT_EQ(registry.Access(), reg::kKeyAllAccess);
  ASSERT_TRUE(OpenToRead(registry, "a.exe"));
  EXPECT_EQ(registry.ReadString(""), "C:\\a.exe");
  EXPECT_EQ(registry.Access(), reg::kKeyRead);
  // A key that is not there is not created, and App Paths stays the current key.
  ASSERT_TRUE(OpenToRead(registry, kAppPathsKeyPath));
  EXPECT_FALSE(OpenToRead(registry, "missing.exe"));
  EXPECT_FALSE(api.HasKey(kHKeyLocalMachine, EntryPath("missing.exe")));
  EXPECT_EQ(registry.CurrentPath(), kAppPaths + "\\");
  EXPECT_EQ(api.OpenHandleCount(), 1u);
}

}  // namespace
}  // namespace vantrell
