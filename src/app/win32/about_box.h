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

  // The link label and picture; bound when the definition is read, so only once Create ran.
  Label& Comments() { return *comments_; }
  Image& Image1() { return *image1_; }

 protected:
  void DialogKey(WORD id) override;

 private:
  LinkOpener openLink_;
  Label* comments_ = nullptr;
  Image* image1_ = nullptr;
};

}  // namespace vantrell
