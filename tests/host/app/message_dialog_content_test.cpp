#include "app/message_dialog_content.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(MessageDialogContent, TypesHaveCaptionAndSystemIcon) {
  struct Case {
    MessageDialogType type;
    const char* caption;
    int icon;
  };
  const Case cases[] = {
      {MessageDialogType::Information, "Information", 32516},
      {MessageDialogType::Error, "Error", 32513},
      {MessageDialogType::Confirmation, "Confirm", 32514},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageDialogCaption(c.type), c.caption);
    EXPECT_EQ(MessageDialogIconId(c.type), c.icon);
  }
}

TEST(MessageDialogContent, ButtonsOrderDefaultAndCancel) {
  using enum MessageDialogButton;
  EXPECT_EQ(static_cast<int>(Ok), 1);
  EXPECT_EQ(static_cast<int>(Cancel), 2);
  EXPECT_EQ(kMessageDialogCloseResult, 2);
  EXPECT_EQ(MessageDialogButtonCaption(Ok), "OK");
  EXPECT_EQ(MessageDialogButtonCaption(Cancel), "Cancel");

  const MessageDialogButtons okOnly{true, false};
  EXPECT_EQ(okOnly.InOrder(), std::vector<MessageDialogButton>{Ok});
  EXPECT_EQ(okOnly.DefaultButton(), Ok);
  EXPECT_EQ(okOnly.CancelButton(), Ok);

  const MessageDialogButtons okCancel{true, true};
  EXPECT_EQ(okCancel.InOrder(), (std::vector<MessageDialogButton>{Ok, Cancel}));
  EXPECT_EQ(okCancel.DefaultButton(), Ok);
  EXPECT_EQ(okCancel.CancelButton(), Cancel);

  const MessageDialogButtons cancelOnly{false, true};
  EXPECT_EQ(cancelOnly.DefaultButton(), std::nullopt);
  EXPECT_EQ(cancelOnly.CancelButton(), Cancel);
}

TEST(MessageDialogContent, ClipboardText) {
  const std::string divider = std::string(27, '-') + "\r\n";
  EXPECT_EQ(MessageDialogClipboardText("Confirm", "Delete tool.exe?", {"OK", "&Cancel"}),
            divider + "Confirm\r\n" + divider + "Delete tool.exe?\r\n" + divider +
                "OK   Cancel   \r\n" + divider);
  EXPECT_EQ(MessageDialogClipboardText("Information", "", {"O&&K"}),
            divider + "Information\r\n" + divider + "\r\n" + divider + "OK   \r\n" + divider);
}

}  // namespace
}  // namespace vantrell
