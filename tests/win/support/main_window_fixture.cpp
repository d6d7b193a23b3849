#include "win/support/main_window_fixture.h"

#include <commctrl.h>

#include <algorithm>

#include "win/support/gui_test.h"
#include "win/support/pump_until.h"
#include "win/support/registry_seed.h"

namespace vantrell::test {

void MainWindowFixture::SetUp() {
  WindowFixture::SetUp();
  ClearAppPaths();
  registry_.Use(real_);
}

void MainWindowFixture::TearDown() {
  // The window first: it may still point at the About box.
  form_.reset();
  about_.reset();
  WindowFixture::TearDown();
}

TForm1& MainWindowFixture::Open(std::optional<FileLookup> files, RootConnector connect) {
  form_.reset();  // a window opened before closes first
  form_ = std::make_unique<TForm1>(registry_, std::move(files), std::move(connect));
  form_->Create();
  if (about_) form_->SetAboutBox(*about_);
  form_->Show();
  PumpMessages();
  // The rows come off the window's thread: the steps of a test start from the whole list.
  EXPECT_TRUE(WaitForList());
  return *form_;
}

MemoryRegistryApi& MainWindowFixture::UseMemory(std::unique_ptr<MemoryRegistryApi> memory) {
  memory_ = std::move(memory);
  registry_.Use(*memory_);
  return *memory_;
}

TAboutBox& MainWindowFixture::AboutBox() {
  if (!about_) {
    about_ = std::make_unique<TAboutBox>([this](const std::string& address) { openedLinks_.push_back(address); });
    about_->Create();
  }
  return *about_;
}

testing::AssertionResult MainWindowFixture::WaitForList() {
  return PumpUntil([this] { return !form_->ListLoading(); }, "the list to be loaded");
}

void MainWindowFixture::ClickPicture(const std::string& name) {
  Control& picture = form_->Get<Control>(name);
  ClickAt(picture.Parent()->Handle(), picture.Left() + picture.Width() / 2, picture.Top() + picture.Height() / 2);
  EXPECT_TRUE(WaitForList()) << name;
}

std::vector<ShownDialog> MainWindowFixture::ClickPictureAnswering(const std::string& name, Reply reply) {
  DialogReplies replies(reply);
  ClickPicture(name);
  EXPECT_FALSE(replies.WatchdogFired()) << name;
  return replies.Shown();
}

void MainWindowFixture::ClickRow(const std::string& caption) {
  const std::vector<std::string> captions = Captions();
  auto found = std::find(captions.begin(), captions.end(), caption);
  ASSERT_NE(found, captions.end()) << caption;
  ClickRow(static_cast<int>(found - captions.begin()));
  ASSERT_EQ(form_->edt1().Text(), caption);
}

void MainWindowFixture::ClickRow(int index) {
  RECT row{LVIR_BOUNDS};
  SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
  ClickAt(List(), row.left + 5, (row.top + row.bottom) / 2);
}

void MainWindowFixture::Fill(const std::string& name, const std::string& executable, const std::string& folder) {
  form_->edt1().SetText(name);
  form_->edt2().SetText(executable);
  form_->edt3().SetText(folder);
}

std::vector<std::string> MainWindowFixture::Fields() {
  return {form_->edt1().Text(), form_->edt2().Text(), form_->edt3().Text()};
}

std::vector<std::string> MainWindowFixture::Captions() {
  std::vector<std::string> captions;
  for (const ListRow& row : form_->lv1().Rows()) captions.push_back(row.caption);
  return captions;
}

std::string MainWindowFixture::Status() {
  HWND bar = form_->stsbr1().Handle();
  // In simple mode part 0 is the simple text.
  const int length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, 0, 0));
  std::string text(length + 1, '\0');
  SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

}  // namespace vantrell::test
