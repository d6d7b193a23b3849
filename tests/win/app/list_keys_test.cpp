// The list under the keyboard: the fields follow each key the way the list moves (key-down
// before the list applies the key, key-up after it), and typed letters find rows by name.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

// Bit 30 of a key message: the key was already down, so this is an auto-repeat.
constexpr LPARAM kRepeat = 0x40000001;
constexpr LPARAM kRelease = static_cast<LPARAM>(0xC0000001u);

class ListKeysTest : public test::MainWindowFixture {
 protected:
  // Each entry's executable is its name under C:\, so the second field tells which row the
  // fields were last filled from.
  TForm1& OpenWith(std::initializer_list<const char*> names) {
    for (const char* name : names) test::SeedString(name, "", std::string("C:\\") + name);
    return Open();
  }

  // What a keyboard sends for each character: key down, the character, key up.
  void Type(const std::string& text) {
    for (char c : text) {
      WPARAM key = static_cast<WPARAM>(VkKeyScanA(c) & 0xFF);
      SendMessageA(List(), WM_KEYDOWN, key, 1);
      SendMessageA(List(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
      SendMessageA(List(), WM_KEYUP, key, kRelease);
    }
    test::PumpMessages();
  }
};

TEST_F(ListKeysTest, HoldingDownFillsTheFieldsFromTheRowBeforeEachRepeatThenFromTheLast) {
  TForm1& form = OpenWith({"a.exe", "b.exe", "c.exe", "d.exe"});
  ClickRow(0);
  ASSERT_EQ(form.edt1().Text(), "a.exe");

  const char* before[] = {"a.exe", "b.exe", "c.exe"};
  for (int press = 0; press < 3; ++press) {
    SendMessageA(List(), WM_KEYDOWN, VK_DOWN, press == 0 ? 1 : kRepeat);
    EXPECT_EQ(form.lv1().SelectedIndex(), press + 1) << press;
    EXPECT_EQ(form.edt1().Text(), before[press]) << press;
    EXPECT_EQ(form.edt2().Text(), std::string("C:\\") + before[press]) << press;
  }
  SendMessageA(List(), WM_KEYUP, VK_DOWN, kRelease);
  EXPECT_EQ(form.edt1().Text(), "d.exe");
  EXPECT_EQ(form.edt2().Text(), "C:\\d.exe");
}

TEST_F(ListKeysTest, TypedLettersSelectTheNextRowWhoseNameStartsWithThemAndTheFieldsFollow) {
  // Listed in the registry's order, which is by name without regard to case.
  struct Case {
    int selected;  // -1: nothing selected, as after a reload
    const char* typed;
    int expected;
  } cases[] = {
      {-1, "n", 2},    // from the top when nothing is selected
      {0, "n", 2},     // the first row after the current one
      {2, "n", 3},     // the current row does not count: the next one with that letter
      {3, "n", 2},     // round past the end
      {4, "a", 0},     // from the last row to the first
      {0, "nov", 3},   // a quick run of letters is one name
      {0, "NOT", 2},   // case does not matter
      {0, "b", 1},     // one row with that letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from row " + std::to_string(c.selected));
    test::ClearAppPaths();
    TForm1& form = OpenWith({"alpha.exe", "beta.exe", "notepad.exe", "Nova.exe", "zeta.exe"});
    if (c.selected >= 0) ClickRow(c.selected);
    Type(c.typed);
    ASSERT_EQ(form.lv1().SelectedIndex(), c.expected);
    const std::string& name = form.lv1().Rows()[static_cast<std::size_t>(c.expected)].caption;
    EXPECT_EQ(form.edt1().Text(), name);
    EXPECT_EQ(form.edt2().Text(), "C:\\" + name);
  }
}

TEST_F(ListKeysTest, AKeyReadsAnEntryOnlyForARowTheFieldsDoNotShowAlready) {
  enum class Edited { No, ByTheProgram, ByTyping };
  struct Case {
    const char* why;
    Edited executable;  // after the click that filled the fields
    const char* typed;
    int alphaReads, betaReads, bravoReads;
    const char* shown;  // the row the fields show after the keys
  } cases[] = {
      {"a letter that moves: its release reads the row it moved to", Edited::No, "b", 0, 1, 0, "beta.exe"},
      {"a letter that still names the row reads nothing", Edited::No, "a", 0, 0, 0, "alpha.exe"},
      {"a field set since: the row is read again", Edited::ByTheProgram, "a", 1, 0, 0, "alpha.exe"},
      {"a field typed in since: the same", Edited::ByTyping, "a", 1, 0, 0, "alpha.exe"},
      {"each row of a run once", Edited::No, "br", 0, 1, 1, "bravo.exe"},
  };
  MemoryRegistryApi& memory = UseMemory(std::make_unique<MemoryRegistryApi>());
  for (const char* name : {"alpha.exe", "beta.exe", "bravo.exe"}) {
    memory.SeedString(kHKeyLocalMachine, test::EntryPath(name), "", std::string("C:\\") + name);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TForm1& form = Open();  // a new list: no letters typed before
    ClickRow("alpha.exe");
    if (c.executable == Edited::ByTheProgram) form.edt2().SetText("C:\\set.exe");
    if (c.executable == Edited::ByTyping) SendMessageW(form.edt2().Handle(), WM_CHAR, L'x', 1);
    const std::size_t before = memory.Calls().size();
    Type(c.typed);
    const auto reads = [&](const std::string& name) {
      return std::count_if(memory.Calls().begin() + static_cast<std::ptrdiff_t>(before), memory.Calls().end(),
                           [&](const MemoryRegistryApi::Call& call) {
                             return (call.kind == MemoryRegistryApi::CallKind::OpenKey ||
                                     call.kind == MemoryRegistryApi::CallKind::OpenKeyW) &&
                                    call.keyPath == test::LoggedEntryPath(name);
                           });
    };
    EXPECT_EQ(reads("alpha.exe"), c.alphaReads);
    EXPECT_EQ(reads("beta.exe"), c.betaReads);
    EXPECT_EQ(reads("bravo.exe"), c.bravoReads);
    EXPECT_EQ(Fields(), (std::vector<std::string>{c.shown, std::string("C:\\") + c.shown, ""}));
  }
}

TEST_F(ListKeysTest, ALetterOutsideAsciiFindsTheNameThatStartsWithIt) {
  // The list hands typed text over in UTF-16; the names are in the program's code page.
  char name[32] = {};
  WideCharToMultiByte(CP_ACP, 0, L"\u0161ala.exe", -1, name, sizeof name, nullptr, nullptr);
  test::SeedString("sala.exe", "", "C:\\sala.exe");
  test::SeedString(name, "", "C:\\sala.exe");
  test::SeedString("zeta.exe", "", "C:\\zeta.exe");
  TForm1& form = Open();
  SendMessageW(List(), WM_CHAR, L'\u0161', 1);
  test::PumpMessages();
  ASSERT_GE(form.lv1().SelectedIndex(), 0);
  EXPECT_EQ(form.lv1().Selected()->caption, std::string(name));
}

TEST_F(ListKeysTest, LettersThatStartNoNameLeaveTheSelectionAndTheFields) {
  TForm1& form = OpenWith({"alpha.exe", "beta.exe"});
  ClickRow(1);
  Type("q");
  EXPECT_EQ(form.lv1().SelectedIndex(), 1);
  EXPECT_EQ(form.edt1().Text(), "beta.exe");

  // With nothing selected the fields keep what they hold.
  form.LoadValuesAndKeys();
  form.edt1().SetText("kept");
  Type("q");
  EXPECT_EQ(form.lv1().SelectedIndex(), -1);
  EXPECT_EQ(form.edt1().Text(), "kept");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(ListKeysTest, OnlyAKeyPressedInTheListRefillsTheFieldsOnItsRelease) {
  TForm1& form = OpenWith({"a.exe", "b.exe"});
  ClickRow(0);
  SetFocus(List());
  test::PumpMessages();
  // The Enter that closed a message box went down in the box; its release reaches the list.
  form.edt1().SetText("edited");
  SendMessageA(List(), WM_KEYUP, VK_RETURN, kRelease);
  EXPECT_EQ(form.edt1().Text(), "edited");
  // A key pressed and released in the list still fills the fields from the selected row.
  SendMessageA(List(), WM_KEYDOWN, VK_SHIFT, 1);
  form.edt1().SetText("edited");
  SendMessageA(List(), WM_KEYUP, VK_SHIFT, kRelease);
  EXPECT_EQ(form.edt1().Text(), "a.exe");
}

}  // namespace
}  // namespace vantrell
