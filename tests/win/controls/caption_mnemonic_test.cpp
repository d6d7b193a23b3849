// Caption mnemonics through the real keyboard: Alt and the letter that a caption marks with
// "&" move the focus to the caption's field, whichever control has the focus.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "controls/win32/tv_edit.h"
#include "win/controls/field_fixture.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

// One field per kind of caption: two with mnemonics, one with a plain "&", and a disabled and
// a hidden field whose captions carry mnemonics.
const std::string kFieldsWindow = test::FieldsWindow({
    {"name", 20, "&Name:"},
    {"folder", 60, "Dependency &folder:"},
    {"plain", 100, "Tom && Jerry"},
    {"off", 140, "&Off:", "    Enabled = False\n"},
    {"hidden", 180, "&Hidden:", "    Visible = False\n"},
});

class CaptionMnemonicTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    SetForegroundWindow(OpenDefinition(kFieldsWindow).Handle());
    test::PumpMessages();
  }

  WinControl& Field(const char* name) { return OwnWindow().Get<WinControl>(name); }
};

TEST_F(CaptionMnemonicTest, AltAndTheMarkedLetterFocusTheCaptionsField) {
  const struct {
    const char* from;
    std::initializer_list<WORD> modifiers;
    WORD key;
    const char* focused;
  } kCases[] = {
      {"name", {VK_MENU}, 'F', "folder"},
      {"folder", {VK_MENU}, 'N', "name"},
      {"name", {VK_MENU, VK_SHIFT}, 'F', "folder"},  // the capital letter too
      {"name", {VK_MENU}, 'J', "name"},              // "&&" marks nothing
      {"name", {VK_MENU}, 'O', "name"},              // a disabled field takes no focus
      {"name", {VK_MENU}, 'H', "name"},              // nor does a hidden one
      {"plain", {}, 'N', "plain"},                   // without Alt the letter is typed
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.from) + " + " + char(c.key));
    Field(c.from).SetFocus();
    test::PumpMessages();
    ASSERT_EQ(GetFocus(), Field(c.from).Handle());
    test::PressKeys(c.modifiers, c.key);
    EXPECT_EQ(GetFocus(), Field(c.focused).Handle());
  }
  EXPECT_EQ(OwnWindow().Get<TvEdit>("plain").Text(), "n");
}

using MainWindowMnemonicTest = test::MainWindowFieldsTest;

TEST_F(MainWindowMnemonicTest, AMarkedCaptionReachesItsBrowseFieldFromTheListAndTheOtherFields) {
  Edt2().BoundLabel().SetCaption("&Executable Path:");
  Edt3().BoundLabel().SetCaption("Path for &Dependancy Files (optional):");
  WinControl& list = Form().Get<WinControl>("lv1");
  FocusField(list);
  ASSERT_EQ(GetFocus(), list.Handle());
  test::PressKeys({VK_MENU}, 'E');
  EXPECT_EQ(GetFocus(), Edt2().Handle());
  test::PressKeys({VK_MENU}, 'D');
  EXPECT_EQ(GetFocus(), Edt3().Handle());
  FocusField(Edt1());
  test::PressKeys({VK_MENU}, 'E');
  EXPECT_EQ(GetFocus(), Edt2().Handle());
}

}  // namespace
}  // namespace vantrell
