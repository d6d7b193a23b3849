#include "e2e/session.h"

#include "e2e/app_paths_registry.h"

namespace vantrell::e2e {

std::wstring TargetExePath() { return WindowsPath(VANTRELL_E2E_TARGET_EXE); }

Session::Session() { ClearAppPaths(); }

MainWindowView& Session::Start(const std::wstring& arguments) {
  program_ = std::make_unique<ProgramProcess>(WindowsPath(VANTRELL_EXE), arguments);
  view_ = std::make_unique<MainWindowView>(*program_);
  return *view_;
}

}  // namespace vantrell::e2e
