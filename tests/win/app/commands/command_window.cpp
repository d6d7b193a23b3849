#include "win/app/commands/command_window.h"

#include <commctrl.h>

#include <algorithm>

#include "win/support/gui_test.h"
#include "win/support/registry_seed.h"

namespace vantrell::test {

void CommandWindowTest::SetUp() {
  EnsureGuiApplication();
  ClearAppPaths();
  TakeErrorBoxMessages();
  registry_.Use(real_);
}

void CommandWindowTest::TearDown() {
  form_.reset();
  PumpMessages();
}

TForm1& CommandWindowTest::Open() {
  form_ = std::make_unique<TForm1>(registry_);
  form_->Create();
  form_->Show();
  PumpMessages();
  return *form_;
}

MemoryRegistryApi& CommandWindowTest::UseMemory(std::unique_ptr<MemoryRegistryApi> memory) {
  memory_ = std::move(memory);
  registry_.Use(*memory_);
  return *memory_;
}

void CommandWindowTest::ClickPicture(const std::string& name) {
  Control& picture = form_->Get<Control>(name);
  ClickAt(picture.Parent()->Handle(), picture.Left() + picture.Width() / 2, picture.Top() + picture.Height() / 2);
}

void CommandWindowTest::ClickRow(const std::string& caption) {
  const std::vector<std::string> captions = Captions();
  auto found = std::find(captions.begin(), captions.end(), caption);
  ASSERT_NE(found, captions.end()) << caption;
  HWND list = form_->lv1().Handle();
  RECT row{LVIR_BOUNDS};
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(found - captions.begin()), reinterpret_cast<LPARAM>(&row));
  ClickAt(list, row.left + 5, (row.top + row.bottom) / 2);
  ASSERT_EQ(form_->edt1().Text(), caption);
}

void CommandWindowTest::Fill(const std::string& name, const std::string& executable, const std::string& folder) {
  form_->edt1().SetText(name);
  form_->edt2().SetText(executable);
  form_->edt3().SetText(folder);
}

std::vector<std::string> CommandWindowTest::Fields() {
  return {form_->edt1().Text(), form_->edt2().Text(), form_->edt3().Text()};
}

std::vector<std::string> CommandWindowTest::Captions() {
  std::vector<std::string> captions;
  for (const ListRow& row : form_->lv1().Rows()) captions.push_back(row.caption);
  return captions;
}

std::string CommandWindowTest::Status() { return form_->stsbr1().SimpleText(); }

std::optional<std::string> RealValue(const std::string& entry, const char* valueName) {
  HKEY appPaths = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPathsSubKey, 0, KEY_READ, &appPaths) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  char data[1024] = {};
  DWORD size = sizeof data;
  // Below App Paths, as the absolute path of a long name passes what the ANSI calls accept.
  const LSTATUS status = RegGetValueA(appPaths, entry.c_str(), valueName, RRF_RT_REG_SZ, nullptr, data, &size);
  RegCloseKey(appPaths);
  if (status != ERROR_SUCCESS) return std::nullopt;
  return std::string(data);
}

}  // namespace vantrell::test
