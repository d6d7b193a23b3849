// Scenarios of Find: the filter field under the view selector (Ctrl+F, Esc) and the second
// filter beside it, typed in as a user types, with the list, the status and the registry read
// from outside; type-ahead in the list folding case in every script.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

// The only edit field of the title strip.
HWND FindField(const MainWindowView& main) {
  HWND found = FindWindowExW(main.HeaderStrip(), nullptr, L"Edit", nullptr);
  if (!found) throw std::runtime_error("no Find field in the title strip");
  return found;
}

// The lower of the title strip's two drop-down buttons (the view selector is above it).
HWND SecondFilter(const MainWindowView& main) {
  HWND lowest = nullptr;
  for (HWND button = FindWindowExW(main.HeaderStrip(), nullptr, L"Button", nullptr); button;
       button = FindWindowExW(main.HeaderStrip(), button, L"Button", nullptr)) {
    if (!lowest || ScreenRectOf(button).top > ScreenRectOf(lowest).top) lowest = button;
  }
  if (!lowest) throw std::runtime_error("no second filter in the title strip");
  return lowest;
}

void RequireFocus(const MainWindowView& main, HWND window, std::string_view what) {
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == window; }, what));
}

// Ctrl+F from wherever the focus is, and the text typed over what the field held.
void FindByKeys(const MainWindowView& main, const std::wstring& text) {
  PressKeys({VK_CONTROL, 'F'});
  RequireFocus(main, FindField(main), "the keyboard focus in the Find field");
  TypeText(text);
  Require(WaitFor([&] { return TextOf(FindField(main)) == text; }, "the typed text in the Find field"));
}

testing::AssertionResult WaitForRows(const MainWindowView& main, const Rows& rows) {
  testing::AssertionResult shown = WaitFor([&] { return main.Rows() == rows; }, "the rows the filter keeps");
  if (!shown) shown << "; shown: " << testing::PrintToString(main.Rows());
  return shown;
}

std::wstring Shown(std::size_t shown, std::size_t total) {
  return std::to_wstring(shown) + L" of " + std::to_wstring(total) + L" Application Paths shown";
}

constexpr wchar_t kRedaktor[] = L"\u0440\u0435\u0434\u0430\u043a\u0442\u043e\u0440.exe";  // редактор.exe
constexpr wchar_t kCafe[] = L"caf\u00e9.exe";                                           // café.exe

}  // namespace

void FindKeepsRowsHoldingTheTextInAnyScriptAndCase(Session& session) {
  // Every file here is present, so that the status holds no notice of missing files.
  const std::wstring present = TargetExePath();
  SeedString(L"notepad.exe", L"", present);
  SeedString(kRedaktor, L"", present);
  SeedString(kCafe, L"", present);
  SeedString(L"tool.exe", L"", present);
  SeedString(L"tool.exe", L"Path", L"C:\\\u041f\u0420\u041e\u0413\u0420\u0410\u041c\u041c\u042b");  // C:\ПРОГРАММЫ
  SeedNumber(L"number.exe", L"", 7);  // its notice stays in the status while filtered
  MainWindowView& main = session.Start();
  const std::wstring notice = L"; 1 entry holds values that are not text";
  ASSERT_TRUE(main.WaitForStatus(L"Ready 5 Application Paths Found" + notice));
  FocusListAt(main, 0);

  // РЕДАКТОР in capitals finds редактор.exe by its name.
  FindByKeys(main, L"\u0420\u0415\u0414\u0410\u041a\u0422\u041e\u0420");
  EXPECT_TRUE(WaitForRows(main, {kRedaktor}));
  EXPECT_TRUE(main.WaitForStatus(Shown(1, 5) + notice));
  // программ in small letters finds tool.exe by its folder; CAFÉ finds café.exe.
  FindByKeys(main, L"\u043f\u0440\u043e\u0433\u0440\u0430\u043c\u043c");
  EXPECT_TRUE(WaitForRows(main, {L"tool.exe"}));
  FindByKeys(main, L"CAF\u00c9");
  EXPECT_TRUE(WaitForRows(main, {kCafe}));
  EXPECT_TRUE(main.WaitForStatus(Shown(1, 5) + notice));
  FindByKeys(main, L"nothing like it");
  EXPECT_TRUE(WaitForRows(main, {}));
  EXPECT_TRUE(main.WaitForStatus(Shown(0, 5) + notice));

  // Esc clears the field, shows every row again and gives the focus back to the list.
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitForRows(main, {kCafe, L"notepad.exe", L"number.exe", L"tool.exe", kRedaktor}));
  EXPECT_EQ(TextOf(FindField(main)), L"");
  RequireFocus(main, main.List(), "the keyboard focus back in the list");
  EXPECT_TRUE(main.WaitForStatus(L"Ready 5 Application Paths Found" + notice));
}

void SecondFilterShowsMissingFilesOrValuesNotText(Session& session) {
  SeedString(L"here.exe", L"", TargetExePath());
  SeedString(L"gone.exe", L"", L"C:\\vantrell-e2e-gone\\gone.exe");
  SeedString(L"gone too.exe", L"", L"C:\\vantrell-e2e-gone\\other.exe");
  SeedNumber(L"number.exe", L"", 7);
  MainWindowView& main = session.Start();
  const std::wstring notices = L"; 1 entry holds values that are not text; 2 entries point to missing files";
  ASSERT_TRUE(main.WaitForStatus(L"Ready 4 Application Paths Found" + notices));

  // By keys: Ctrl+Shift+F, then Down for "File missing".
  PressKeys({VK_CONTROL, VK_SHIFT, 'F'});
  RequireFocus(main, SecondFilter(main), "the keyboard focus in the second filter");
  PressKey(VK_DOWN);
  EXPECT_TRUE(WaitFor([&] { return TextOf(SecondFilter(main)) == L"File missing"; }, "File missing chosen"));
  EXPECT_TRUE(WaitForRows(main, {L"gone too.exe", L"gone.exe"}));
  EXPECT_TRUE(main.WaitForStatus(Shown(2, 4) + notices));
  // Combined with a text.
  FindByKeys(main, L"TOO");
  EXPECT_TRUE(WaitForRows(main, {L"gone too.exe"}));
  EXPECT_TRUE(main.WaitForStatus(Shown(1, 4) + notices));
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitForRows(main, {L"gone too.exe", L"gone.exe"}));

  // F5 checks the files again: the filter keeps what the new check finds.
  SeedString(L"gone.exe", L"", TargetExePath());
  PressKey(VK_F5);
  EXPECT_TRUE(WaitForRows(main, {L"gone too.exe"}));

  // The next item, by keys again: the values that are not text.
  PressKeys({VK_CONTROL, VK_SHIFT, 'F'});
  RequireFocus(main, SecondFilter(main), "the keyboard focus in the second filter");
  PressKey(VK_DOWN);
  EXPECT_TRUE(WaitForRows(main, {L"number.exe"}));
  EXPECT_TRUE(WaitFor([&] { return TextOf(SecondFilter(main)) == L"Not text values"; }, "Not text values chosen"));
  // Home: every entry again.
  PressKey(VK_HOME);
  EXPECT_TRUE(WaitForRows(main, {L"gone too.exe", L"gone.exe", L"here.exe", L"number.exe"}));
}

void DeleteUndoAndRefreshActOnTheFilteredRows(Session& session) {
  for (const wchar_t* name : {L"alpha.exe", L"beta.exe", L"alphabet.exe", L"gamma.exe"}) {
    SeedString(name, L"", std::wstring(L"C:\\Tools\\") + name);
  }
  MainWindowView& main = session.Start();
  ASSERT_TRUE(WaitForRows(main, {L"alpha.exe", L"alphabet.exe", L"beta.exe", L"gamma.exe"}));
  FindByKeys(main, L"ALPHA");
  ASSERT_TRUE(WaitForRows(main, {L"alpha.exe", L"alphabet.exe"}));

  // The second row shown is alphabet.exe: the entry Delete removes, and only it.
  DeleteRowByKeys(main, 1);
  EXPECT_TRUE(main.WaitForStatus(kDeleted));
  EXPECT_TRUE(WaitForRows(main, {L"alpha.exe"}));
  EXPECT_EQ(EntryNames(), (Rows{L"alpha.exe", L"beta.exe", L"gamma.exe"}));
  EXPECT_EQ(TextOf(FindField(main)), L"ALPHA");

  // Ctrl+Z in the list puts it back, and the filter shows it again.
  PressKeys({VK_CONTROL, 'Z'});
  EXPECT_TRUE(WaitForRows(main, {L"alpha.exe", L"alphabet.exe"}));
  EXPECT_EQ(EntryNames(), (Rows{L"alpha.exe", L"alphabet.exe", L"beta.exe", L"gamma.exe"}));

  // F5 keeps the filter and applies it to the entries another program added meanwhile.
  SeedString(L"ALPHA-2.exe", L"", L"C:\\Tools\\a2.exe");
  SeedString(L"delta.exe", L"", L"C:\\Tools\\d.exe");
  PressKey(VK_F5);
  EXPECT_TRUE(main.WaitForStatus(kReloaded + std::wstring(L"; 6 entries point to missing files")));
  EXPECT_TRUE(WaitForRows(main, {L"ALPHA-2.exe", L"alpha.exe", L"alphabet.exe"}));

  // Header clicks sort the rows shown (twice: descending); the selected row moves with its entry.
  SelectRow(main, 0);
  ClickHeader(main, 0);
  PauseBetweenWords();  // a second click on the same spot must not make a double-click
  ClickHeader(main, 0);
  EXPECT_TRUE(WaitForRows(main, {L"alphabet.exe", L"alpha.exe", L"ALPHA-2.exe"}));
  EXPECT_EQ(main.SelectedRow(), 2);
  EXPECT_EQ(main.FieldText(Field::Name), L"ALPHA-2.exe");
}

void TypeAheadFindsGreekAndCyrillicInTheOtherCase(Session& session) {
  const wchar_t* names[] = {L"\u03a3\u03bf\u03c6\u03af\u03b1.exe",  // Σοφία.exe
                            L"\u043f\u0440\u0438\u0432\u0435\u0442.exe",  // привет.exe
                            L"\u00c9dition.exe",                          // Édition.exe
                            L"notepad.exe"};
  for (const wchar_t* name : names) SeedString(name, L"", L"C:\\Tools\\x.exe");
  const wchar_t parol[] = L"\u043f\u0430\u0440\u043e\u043b\u044c.exe";  // пароль.exe, before привет
  SeedString(parol, L"", L"C:\\Other\\p.exe");
  MainWindowView& main = session.Start();
  ASSERT_TRUE(WaitForRows(main, {L"notepad.exe", L"\u00c9dition.exe", L"\u03a3\u03bf\u03c6\u03af\u03b1.exe", parol,
                                 L"\u043f\u0440\u0438\u0432\u0435\u0442.exe"}));
  FocusListAt(main, 0);
  struct Typed {
    const wchar_t* text;
    const wchar_t* selects;
  } typed[] = {
      {L"\u03c3\u039f", names[0]},  // σΟ
      {L"\u041f\u0420", names[1]},  // ПР
      {L"\u00e9d", names[2]},       // éd
  };
  for (const Typed& t : typed) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(t.text)));
    PauseBetweenWords();
    TypeText(t.text);
    EXPECT_TRUE(main.WaitForFieldText(Field::Name, t.selects));
  }
  // In a filtered list, type-ahead picks among the rows shown: пароль.exe is filtered out.
  FindByKeys(main, L"TOOLS");
  ASSERT_TRUE(WaitForRows(main, {L"notepad.exe", L"\u00c9dition.exe", L"\u03a3\u03bf\u03c6\u03af\u03b1.exe",
                                 L"\u043f\u0440\u0438\u0432\u0435\u0442.exe"}));
  FocusListAt(main, 0);
  PauseBetweenWords();
  TypeText(L"\u041f");  // П
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, names[1]));
}

}  // namespace vantrell::e2e
