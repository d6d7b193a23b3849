// Import for a user who may only read App Paths: refused with the read-only notice before any
// file dialog, and nothing written.

#include "host/store/app_paths_seed.h"
#include "host/store/registry_log_checks.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;

class RegFileReadOnlyTest : public test::MainWindowFixture {};

TEST_F(RegFileReadOnlyTest, ImportIsRefusedBeforeAnyDialogAndWritesNothing) {
  auto memory = std::make_unique<MemoryRegistryApi>();
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  test::GrantOnlyReading(*memory, test::kAppPaths);
  const MemoryRegistryApi& opened = UseMemory(std::move(memory));
  Open();
  Form().SetStatusText("before");
  test::DialogReplies replies(Reply::Enter);
  Form().ImportFile();
  EXPECT_EQ(replies.Shown(), (std::vector<ShownDialog>{
                                 {"Information",
                                  "The App Paths Registry Key is read-only for this user: run Vantrell as "
                                  "administrator to import Application Paths !"}}));
  EXPECT_EQ(Status(), "before");
  EXPECT_EQ(test::WriteCount(opened), 0u);
  EXPECT_EQ(opened.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
