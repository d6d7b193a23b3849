// Deleting an entry's key with everything below it: deepest first, all of it or, when a step is
// refused, nothing.
#include "store/key_tree_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "platform/utf16_text.h"
#include "store/key_handle.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;
using Kind = MemoryRegistryApi::CallKind;

class KeyTreeDeleteTest : public ::testing::Test {
 protected:
  KeyTreeDeleteTest() {
    for (const char* path : {"tree.exe\\b\\c\\d", "tree.exe\\e"}) api_.SeedKey(kHKeyLocalMachine, EntryPath(path));
    api_.SeedString(kHKeyLocalMachine, EntryPath("tree.exe\\b\\c"), "v", "x");
    api_.SeedString(kHKeyLocalMachine, EntryPath("tree.exe"), "", "C:\\tree.exe");
    api_.SeedKey(kHKeyLocalMachine, EntryPath("tree.exe2"));
    tree_ = Whole();
  }

  TreeDeletion Delete(const KeySnapshot* whole) {
    KeyHandle appPaths(api_);
    EXPECT_EQ(api_.OpenKeyEx(kHKeyLocalMachine, kAppPaths.c_str(), reg::kKeyAllAccess, appPaths.Receive()),
              reg::kSuccess);
    return DeleteKeyTree(api_, appPaths.Get(), u"tree.exe", whole, 0);
  }

  KeySnapshot Whole() {
    KeyHandle appPaths(api_);
    api_.OpenKeyEx(kHKeyLocalMachine, kAppPaths.c_str(), reg::kKeyRead, appPaths.Receive());
    KeySnapshot whole;
    EXPECT_EQ(TakeKeySnapshot(api_, appPaths.Get(), u"tree.exe", whole), SnapshotResult::Taken);
    return whole;
  }

  void ExpectTreeAsSeeded() {
    EXPECT_EQ(Whole(), tree_);
    EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), (std::vector<std::string>{"tree.exe", "tree.exe2"}));
    EXPECT_EQ(api_.OpenHandleCount(), 0u);
  }

  MemoryRegistryApi api_;
  KeySnapshot tree_;  // the tree as seeded
};

TEST_F(KeyTreeDeleteTest, RemovesEveryLevelDeepestFirstAndNothingBeside) {
  EXPECT_EQ(Delete(nullptr), TreeDeletion::Deleted);
  std::vector<std::string> deleted;
  for (const auto& call : api_.Calls()) {
    if (call.kind == Kind::DeleteKeyW) deleted.push_back(call.keyPath.substr(LoggedPath(EntryPath("tree.exe")).size()));
  }
  EXPECT_EQ(deleted, (std::vector<std::string>{"\\b\\c\\d", "\\b\\c", "\\b", "\\e", ""}));
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"tree.exe2"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(KeyTreeDeleteTest, AKeyThatMayNotBeDeletedStopsItBeforeAnythingGoes) {
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("tree.exe\\e"), reg::kKeyAllAccess & ~reg::kDelete);
  EXPECT_EQ(Delete(nullptr), TreeDeletion::Refused);
  for (const auto& call : api_.Calls()) EXPECT_FALSE(MemoryRegistryApi::IsWrite(call.kind)) << call.keyPath;
  ExpectTreeAsSeeded();
}

// Each deletion refused in turn, after the check found every key deletable.
TEST_F(KeyTreeDeleteTest, ARefusedStepPutsBackWhatWasRemoved) {
  const KeySnapshot whole = tree_;
  for (const char* refused : {"tree.exe\\b\\c\\d", "tree.exe\\b\\c", "tree.exe\\b", "tree.exe\\e", "tree.exe"}) {
    SCOPED_TRACE(refused);
    api_.FailNextCall(Kind::DeleteKeyW, LoggedPath(EntryPath(refused)), reg::kAccessDenied);
    EXPECT_EQ(Delete(&whole), TreeDeletion::PutBack);
    ExpectTreeAsSeeded();
  }
  // Without the key as it was, nothing can be put back, and the deletion says so.
  api_.FailNextCall(Kind::DeleteKeyW, LoggedPath(EntryPath("tree.exe\\e")), reg::kAccessDenied);
  EXPECT_EQ(Delete(nullptr), TreeDeletion::Partial);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, EntryPath("tree.exe")), std::vector<std::string>{"e"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(KeyTreeDeleteTest, NamesOnlyTheUtf16CallsCanSpellAreDeletedAndPutBack) {
  MemoryRegistryApi& api = api_;
  const std::u16string odd = u"sub\xD800";
  api.SeedKeyW(kHKeyLocalMachine, Utf16FromUtf8(EntryPath("tree.exe\\")) + odd);
  const KeySnapshot whole = Whole();
  ASSERT_EQ(whole.subKeys.size(), tree_.subKeys.size() + 1);
  api.FailNextCall(Kind::DeleteKeyW, LoggedPath(EntryPath("tree.exe")), reg::kAccessDenied);
  EXPECT_EQ(Delete(&whole), TreeDeletion::PutBack);
  EXPECT_EQ(Whole(), whole);
  EXPECT_EQ(Delete(nullptr), TreeDeletion::Deleted);
  EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"tree.exe2"});
}

}  // namespace
}  // namespace vantrell
