#pragma once
// TAboutBox: the modal About dialog with its link label and link picture, created hidden at
// start-up and shown as often as the user asks.
#include <functional>
#include <string>

#include "ui/win32/form.h"
#include "ui/win32/image.h"
#include "ui/win32/label.h"

namespace vantrell {

// Hands a web address to the user's default browser without waiting for it.
using LinkOpener = std::function<void(const std::string& address)>;
// The shell's "Open" verb, owned by the application's window.
void OpenLinkInShell(const std::string& address);

// The maker's web address, a build setting (VANTRELL_WEBSITE).
const char* MakerWebAddress();

class TAboutBox : public Form {
 public:
  explicit TAboutBox(LinkOpener openLink = OpenLinkInShell);

  // Builds the box, hidden, from its definition resource.
  void Create();

  void CommentsClick(Control& sender);
  void CommentsMouseMove(Control& sender);
  void CommentsMouseLeave(Control& sender);
  void Image1Click(Control& sender);
  void Image1MouseMove(Control& sender);
  void Image1MouseLeave(Control& sender);

  Label& Comments() const { return Get<Label>("Comments"); }
  Image& Image1() const { return Get<Image>("Image1"); }

 protected:
  void DialogKey(WORD id) override;

 private:
  LinkOpener openLink_;
};

}  // namespace vantrell
