// The dialog that takes another computer's name, at the session's scale, in the system's font:
// what it offers for the computer shown, and a name it refuses before anything is connected.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/win32/connect_dialog.h"
#include "win/app/scaling_fixture.h"
#include "win/support/dialog_replies.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::Scaled;

class ConnectDialogTest : public test::WindowFixture {
 protected:
  TConnectDialog& Open(const std::string& connected) {
    auto dialog = std::make_unique<TConnectDialog>(connected);
    dialog->Create();
    return Keep(std::move(dialog));
  }
};

TEST_F(ConnectDialogTest, TheDefinitionScalesInTheSystemsFont) {
  TConnectDialog& dialog = Open("");
  EXPECT_EQ(dialog.ScreenDpi(), test::SessionDpi());
  EXPECT_EQ(dialog.ClientWidth(), Scaled(376));
  EXPECT_EQ(dialog.ClientHeight(), Scaled(137));
  const struct {
    const char* name;
    Bounds designed;
  } kCases[] = {{"edtName", {8, 48, 360, 21}},
                {"btnThisComputer", {8, 104, 150, 25}},
                {"btnOk", {212, 104, 75, 25}},
                {"btnCancel", {293, 104, 75, 25}}};
  for (const auto& c : kCases) EXPECT_EQ(dialog.Get<Control>(c.name).GetBounds(), Scaled(c.designed)) << c.name;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_EQ(dialog.GetFont().Attributes().name, metrics.lfMessageFont.lfFaceName);
}

TEST_F(ConnectDialogTest, ShowsTheComputerShownAndOffersBackOnlyFromAnother) {
  const struct {
    const char* connected;
    const char* shown;
    bool backOffered;
  } kCases[] = {{"", "Shown now: This computer", false}, {"ALPHA", "Shown now: ALPHA", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.connected);
    TConnectDialog& dialog = Open(c.connected);
    EXPECT_EQ(dialog.Get<Label>("lblShown").Caption(), c.shown);
    EXPECT_EQ(dialog.Get<Edit>("edtName").Text(), c.connected);
    EXPECT_EQ(dialog.Get<Control>("btnThisComputer").Enabled(), c.backOffered);
  }
}

TEST_F(ConnectDialogTest, ARefusedNameIsSaidAndTheDialogStaysOpen) {
  TConnectDialog& dialog = Open("");
  dialog.Get<Edit>("edtName").SetText("server\\share");
  test::DialogReplies replies(test::Reply::Enter);
  dialog.btnOkClick(dialog);
  ASSERT_EQ(replies.Shown().size(), 1u);
  EXPECT_EQ(replies.Shown()[0].message, "A computer name holds no path: type the computer's name alone.");
  EXPECT_EQ(dialog.Chosen(), TConnectDialog::Choice::None);
  EXPECT_EQ(dialog.ModalResult(), 0);

  // The spaces around a name are not part of it.
  dialog.Get<Edit>("edtName").SetText("  SERVER01 ");
  dialog.btnOkClick(dialog);
  EXPECT_EQ(replies.Shown().size(), 1u);
  EXPECT_EQ(dialog.Chosen(), TConnectDialog::Choice::Computer);
  EXPECT_EQ(dialog.Name(), "SERVER01");
}

}  // namespace
}  // namespace vantrell
