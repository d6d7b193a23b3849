// The details dialog at the session's scale, in the system's font, with its editors enabled only
// for a user who may change App Paths.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/win32/details_dialog.h"
#include "host/store/app_paths_seed.h"
#include "host/store/registry_log_checks.h"
#include "win/app/scaling_fixture.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::Scaled;

constexpr const char* kEditors[] = {"chkUseUrl", "chkDontUseRouter", "edtProtocols", "edtDropTarget"};

class DetailsDialogTest : public test::WindowFixture {
 protected:
  DetailsDialogTest() {
    memory_.SeedString(kHKeyLocalMachine, test::EntryPath("tool.exe"), "", "C:\\tool.exe");
    memory_.SeedValue(kHKeyLocalMachine, test::EntryPath("tool.exe"), "UseUrl", reg::kTypeDword, {1, 0, 0, 0});
    memory_.SeedString(kHKeyLocalMachine, test::EntryPath("tool.exe"), "SupportedProtocols", "http");
  }

  TDetailsDialog& Open() {
    auto dialog = std::make_unique<TDetailsDialog>(memory_, ReadEntryDetails(memory_, "tool.exe"));
    dialog->Create();
    return Keep(std::move(dialog));
  }

  MemoryRegistryApi memory_;
};

TEST_F(DetailsDialogTest, TheDefinitionScalesInTheSystemsFont) {
  TDetailsDialog& dialog = Open();
  EXPECT_EQ(dialog.ScreenDpi(), test::SessionDpi());
  EXPECT_EQ(dialog.ClientWidth(), Scaled(472));
  EXPECT_EQ(dialog.ClientHeight(), Scaled(393));
  const struct {
    const char* name;
    Bounds designed;
  } kCases[] = {{"memValues", {8, 24, 456, 184}}, {"chkUseUrl", {8, 216, 456, 17}}, {"edtDropTarget", {8, 322, 456, 21}},
                {"btnOk", {308, 360, 75, 25}},    {"btnCancel", {389, 360, 75, 25}}};
  for (const auto& c : kCases) EXPECT_EQ(dialog.Get<Control>(c.name).GetBounds(), Scaled(c.designed)) << c.name;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_EQ(dialog.GetFont().Attributes().name, metrics.lfMessageFont.lfFaceName);
  EXPECT_NEAR(test::FontHeight(dialog.Get<Control>("chkUseUrl").GetFont().Handle()), metrics.lfMessageFont.lfHeight, 1);
}

TEST_F(DetailsDialogTest, ShowsTheEntryAndItsShellValuesInTheEditors) {
  TDetailsDialog& dialog = Open();
  EXPECT_EQ(dialog.Caption(), "Details of tool.exe");
  EXPECT_NE(dialog.Get<Memo>("memValues").Text().find("UseUrl (REG_DWORD): 1 (0x00000001)"), std::string::npos);
  EXPECT_TRUE(dialog.Get<CheckBox>("chkUseUrl").Checked());
  EXPECT_FALSE(dialog.Get<CheckBox>("chkDontUseRouter").Checked());
  EXPECT_EQ(dialog.Get<Edit>("edtProtocols").Text(), "http");
  for (const char* editor : kEditors) EXPECT_TRUE(IsWindowEnabled(dialog.Get<WinControl>(editor).Handle())) << editor;
  EXPECT_EQ(dialog.Get<Label>("lblNote").Caption(), "");
}

TEST_F(DetailsDialogTest, AReadOnlyUserSeesTheEditorsDisabledAndANoteAndOkWritesNothing) {
  test::GrantOnlyReading(memory_, test::kAppPaths);
  TDetailsDialog& dialog = Open();
  for (const char* editor : kEditors) EXPECT_FALSE(IsWindowEnabled(dialog.Get<WinControl>(editor).Handle())) << editor;
  EXPECT_EQ(dialog.Get<Label>("lblNote").Caption(),
            "Read-only for this user: run Vantrell as administrator to change these values.");
  EXPECT_TRUE(dialog.Get<CheckBox>("chkUseUrl").Checked());
  dialog.Get<BitBtn>("btnOk").Click();
  EXPECT_EQ(dialog.ModalResult(), mrCancel);
  EXPECT_FALSE(dialog.Outcome());
  EXPECT_EQ(test::WriteCount(memory_), 0u);
}

}  // namespace
}  // namespace vantrell
