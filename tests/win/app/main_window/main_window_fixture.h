#pragma once
// The main window opened on the real registry of the test prefix, as the program opens it:
// seed the entries first, then Open.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/win32/main_form.h"
#include "platform/win32/win32_registry.h"
#include "win/support/gui_test.h"
#include "win/support/registry_seed.h"

namespace vantrell::test {

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApplication();
    ClearAppPaths();
    TakeErrorBoxMessages();
  }

  TForm1& Open() {
    form_ = std::make_unique<TForm1>(registry_);
    form_->Create();
    form_->Show();
    PumpMessages();
    return *form_;
  }

  HWND List() { return form_->lv1().Handle(); }

  // A left click on the row's caption, as the mouse sends it.
  void ClickRow(int row) {
    RECT bounds{LVIR_BOUNDS};
    SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    ClickAt(List(), bounds.left + 5, (bounds.top + bounds.bottom) / 2);
  }

  Win32RegistryApi registry_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace vantrell::test
