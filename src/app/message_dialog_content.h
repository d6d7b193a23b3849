#pragma once
// What a message dialog shows and answers, apart from its pixels: the caption and icon of each
// dialog type, the buttons in their order with their results, the default and cancel buttons,
// and the text that Ctrl+C puts on the clipboard.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

enum class MessageDialogType { Information, Error, Confirmation };

std::string_view MessageDialogCaption(MessageDialogType type);
// The system icon resource id: IDI_ASTERISK, IDI_HAND or IDI_QUESTION.
int MessageDialogIconId(MessageDialogType type);

// Each button's value is the result the dialog returns when it is pressed.
enum class MessageDialogButton { Ok = 1, Cancel = 2 };
// Closing the dialog with its close box.
inline constexpr int kMessageDialogCloseResult = 2;

std::string_view MessageDialogButtonCaption(MessageDialogButton button);

// The set of buttons a question offers.
struct MessageDialogButtons {
  bool ok = false;
  bool cancel = false;

  // The shown buttons from left to right: OK before Cancel.
  std::vector<MessageDialogButton> InOrder() const;
  // Enter and the initial focus: OK when shown.
  std::optional<MessageDialogButton> DefaultButton() const;
  // Esc: Cancel when shown, otherwise OK.
  std::optional<MessageDialogButton> CancelButton() const;
};

// The error raised when Ctrl+C finds the clipboard taken.
inline constexpr std::string_view kCannotOpenClipboard = "Cannot open clipboard";

// Ctrl+C: divider, caption, divider, message, divider, the button captions (ampersands removed)
// each followed by three spaces, divider; every line ends with CR LF. A divider is 27 hyphens.
std::string MessageDialogClipboardText(std::string_view caption, std::string_view message,
                                       const std::vector<std::string>& buttonCaptions);

}  // namespace vantrell
