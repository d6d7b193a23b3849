#include "app/win32/about_box.h"

#include <windows.h>
#include <oleacc.h>

#include "platform/win32/shell_functions.h"
#include "ui/win32/application.h"
#include "ui/win32/bit_btn.h"

#ifndef VANTRELL_WEBSITE
#error "VANTRELL_WEBSITE (the maker's web address) is set by the build"
#endif

namespace vantrell {

namespace {

void SetLinkColour(Label& label, TColor colour) {
  if (label.GetFont().Color() == colour) return;
  FontAttributes font = label.GetFont().Attributes();
  font.color = colour;
  label.SetFont(font);
}

}  // namespace

void OpenLinkInShell(const std::string& address) {
  // The result is of no use here: the box stays open whatever the shell does.
  // Whatever the shell shows belongs to the About box the link was clicked in.
  shell32::ShellExecuteA(Application::Instance().DialogOwner(), "Open", address.c_str(), nullptr, nullptr,
                         SW_SHOWNORMAL);
}

const char* MakerWebAddress() { return VANTRELL_WEBSITE; }

TAboutBox::TAboutBox(LinkOpener openLink) : openLink_(std::move(openLink)) {
  BindControl("Comments", comments_);
  BindControl("Image1", image1_);
  RegisterHandler("CommentsClick", [this](Control& sender) { CommentsClick(sender); });
  RegisterHandler("CommentsMouseMove", [this](Control& sender) { CommentsMouseMove(sender); });
  RegisterHandler("CommentsMouseLeave", [this](Control& sender) { CommentsMouseLeave(sender); });
  RegisterHandler("Image1Click", [this](Control& sender) { Image1Click(sender); });
  RegisterHandler("Image1MouseMove", [this](Control& sender) { Image1MouseMove(sender); });
  RegisterHandler("Image1MouseLeave", [this](Control& sender) { Image1MouseLeave(sender); });
}

void TAboutBox::Create() {
  CreateFromResource("ABOUT");
  // The label shows the site's name; what opens is the address in the hints.
  Comments().SetHint(MakerWebAddress());
  Image1().SetHint(MakerWebAddress());
  // A screen reader tells the picture as what it is: a second way to the same link.
  Image1().SetAccessibleRole(ROLE_SYSTEM_LINK);
}

void TAboutBox::CommentsClick(Control& sender) {
  if (auto* label = dynamic_cast<Label*>(&sender)) openLink_(label->Hint());
}

void TAboutBox::CommentsMouseMove(Control& sender) {
  sender.SetCursor(crHandPoint);
  if (auto* label = dynamic_cast<Label*>(&sender)) SetLinkColour(*label, clBlue);
}

void TAboutBox::CommentsMouseLeave(Control& sender) {
  sender.SetCursor(crDefault);
  if (auto* label = dynamic_cast<Label*>(&sender)) SetLinkColour(*label, clBlack);
}

void TAboutBox::Image1Click(Control& sender) {
  if (auto* image = dynamic_cast<Image*>(&sender)) openLink_(image->Hint());
}

void TAboutBox::Image1MouseMove(Control& sender) { sender.SetCursor(crHandPoint); }

void TAboutBox::Image1MouseLeave(Control& sender) { sender.SetCursor(crDefault); }

void TAboutBox::DialogKey(WORD id) {
  // Enter presses OK; there is no cancel button, so Esc does nothing.
  PressDialogButton(*this, id);
}

}  // namespace vantrell
