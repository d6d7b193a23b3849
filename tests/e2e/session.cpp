#include "e2e/session.h"

#include "e2e/app_paths_registry.h"
#include "e2e/wait_for.h"

namespace vantrell::e2e {

std::wstring TargetExePath() { return WindowsPath(VANTRELL_E2E_TARGET_EXE); }

Session::Session() { ClearAppPaths(); }

MainWindowView& Session::Start(const std::wstring& arguments) {
  StartBeforeTheList(arguments);
  // The window shows before its rows are in: each scenario starts from the whole list.
  Require(WaitFor([this] { return !view_->Status().starts_with(L"Loading..."); }, "the list to be loaded"), "start");
  return *view_;
}

MainWindowView& Session::StartBeforeTheList(const std::wstring& arguments) {
  program_ = std::make_unique<ProgramProcess>(WindowsPath(VANTRELL_EXE), arguments);
  view_ = std::make_unique<MainWindowView>(*program_);
  return *view_;
}

}  // namespace vantrell::e2e
