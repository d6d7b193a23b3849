#pragma once
// The main window of the program, opened for a test over the real registry of the test prefix
// or over an in-memory one, with the steps a user takes and what the user reads back.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/about_box.h"
#include "app/win32/main_form.h"
#include "host/store/app_paths_seed.h"
#include "platform/win32/win32_registry.h"
#include "store/app_paths.h"
#include "support/memory_registry/memory_registry.h"
#include "win/support/dialog_replies.h"
#include "win/support/forwarding_registry.h"
#include "win/support/window_fixture.h"

namespace vantrell::test {

// An entry's key path as the in-memory registry logs it.
inline std::string LoggedEntryPath(const std::string& name) { return LoggedPath(EntryPath(name)); }

class MainWindowFixture : public WindowFixture {
 protected:
  // Every test starts with an empty App Paths key of the real registry, besides what every
  // window test starts with.
  void SetUp() override;
  void TearDown() override;

  // Opens the window, shown, on the real registry, or on the in-memory one given before;
  // with `files`, it marks the rows whose executable that lookup does not find; another
  // computer's root comes from `connect`.
  TForm1& Open(std::optional<FileLookup> files = std::nullopt, RootConnector connect = &ConnectRemoteRoot);
  // The registry of every window opened from now on.
  MemoryRegistryApi& UseMemory(std::unique_ptr<MemoryRegistryApi> memory);
  // An About box whose links are recorded instead of opened; a window opened after this
  // shows it from its About picture and F1.
  TAboutBox& AboutBox();
  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

  TForm1& Form() { return *form_; }
  HWND Window() { return form_->Handle(); }
  HWND List() { return form_->lv1().Handle(); }

  // Pumps until the list read off the window's thread is in (at once when no load runs).
  testing::AssertionResult WaitForList();
  // A left click on the picture, as the user gives it; then the list it reloads is waited for.
  void ClickPicture(const std::string& name);
  // The same, answering every message dialog it opens with `reply`; what they showed.
  std::vector<ShownDialog> ClickPictureAnswering(const std::string& name, Reply reply);
  // Selects the row of that caption by clicking it, which fills the fields.
  void ClickRow(const std::string& caption);
  // A left click on the caption of the row at `index`, whatever it then selects.
  void ClickRow(int index);

  void Fill(const std::string& name, const std::string& executable, const std::string& folder);
  // The name, executable and folder fields, in that order.
  std::vector<std::string> Fields();
  std::vector<std::string> Captions();
  // The text the status bar's window shows.
  std::string Status();

 private:
  Win32RegistryApi real_;
  std::unique_ptr<MemoryRegistryApi> memory_;
  std::vector<std::string> openedLinks_;
  std::unique_ptr<TAboutBox> about_;

 protected:
  // Open to a test that makes the window itself, with parts of its own; declared last, so
  // the window goes before the registries and the About box it uses.
  ForwardingRegistry registry_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace vantrell::test
