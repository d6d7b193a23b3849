#include "app/message_dialog_content.h"

#include <algorithm>
#include <iterator>

namespace vantrell {

std::string_view MessageDialogCaption(MessageDialogType type) {
  switch (type) {
    case MessageDialogType::Information:
      return "Information";
    case MessageDialogType::Error:
      return "Error";
    case MessageDialogType::Confirmation:
      break;
  }
  return "Confirm";
}

int MessageDialogIconId(MessageDialogType type) {
  switch (type) {
    case MessageDialogType::Information:
      return 32516;
    case MessageDialogType::Error:
      return 32513;
    case MessageDialogType::Confirmation:
      break;
  }
  return 32514;
}

std::string_view MessageDialogButtonCaption(MessageDialogButton button) {
  return button == MessageDialogButton::Ok ? "OK" : "Cancel";
}

std::vector<MessageDialogButton> MessageDialogButtons::InOrder() const {
  std::vector<MessageDialogButton> buttons;
  if (ok) buttons.push_back(MessageDialogButton::Ok);
  if (cancel) buttons.push_back(MessageDialogButton::Cancel);
  return buttons;
}

std::optional<MessageDialogButton> MessageDialogButtons::DefaultButton() const {
  if (ok) return MessageDialogButton::Ok;
  return std::nullopt;
}

std::optional<MessageDialogButton> MessageDialogButtons::CancelButton() const {
  if (cancel) return MessageDialogButton::Cancel;
  return DefaultButton();
}

std::string MessageDialogClipboardText(std::string_view caption, std::string_view message,
                                       const std::vector<std::string>& buttonCaptions) {
  const std::string lineBreak = "\r\n";
  const std::string divider = std::string(27, '-') + lineBreak;
  std::string captions;
  for (const std::string& buttonCaption : buttonCaptions) {
    std::remove_copy(buttonCaption.begin(), buttonCaption.end(), std::back_inserter(captions), '&');
    captions += "   ";
  }
  std::string text = divider;
  text.append(caption).append(lineBreak).append(divider);
  text.append(message).append(lineBreak).append(divider);
  text.append(captions).append(lineBreak).append(divider);
  return text;
}

}  // namespace vantrell
