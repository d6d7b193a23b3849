// Scenarios of paths typed and pasted into the fields: the type each is written as, references,
// network paths and quotes, the question before a file that is not there, the rule that refuses
// relative paths, command names up to the registry's limit, and a folder cleared away.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"
#include "win/support/clipboard.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kExecutableRule[] =
    L"Executable Path must be a full path: a drive letter and folder (C:\\...), a network path "
    L"(\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr wchar_t kFolderRule[] =
    L"Path for Dependancy Files must hold full paths, each of the folders separated by ; : a drive letter and folder "
    L"(C:\\...), a network path (\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr wchar_t kCreateAnyway[] = L"\n\nCreate the Application Path all the same ?";
constexpr wchar_t kNotWritten[] = L"Nothing was written: the Application Path was not created";

// Clicks into the field and selects all of its text by keys, as a user does before replacing it.
void SelectFieldText(const MainWindowView& main, Field field) {
  main.ClickField(field);
  Require(WaitFor([&] { return FocusedWindow(main.Program()) == main.FieldWindow(field); }, "the focus in the field"));
  PressKey(VK_END);
  PressKeys({VK_SHIFT, VK_HOME});
}

// Replaces a field's text by typing (an empty text by Delete).
void TypeIntoField(const MainWindowView& main, Field field, const std::wstring& text) {
  SelectFieldText(main, field);
  if (text.empty()) {
    PressKey(VK_DELETE);
  } else {
    TypeText(text);
  }
  Require(main.WaitForFieldText(field, text), "the typed text did not reach the field");
}

// The same with the text pasted by Ctrl+V from the clipboard.
void PasteIntoField(const MainWindowView& main, Field field, const std::string& text) {
  test::PutOnClipboard(text);
  SelectFieldText(main, field);
  PressKeys({VK_CONTROL, 'V'});
  Require(main.WaitForFieldText(field, std::wstring(text.begin(), text.end())),
          "the pasted text did not reach the field");
}

// Presses Ctrl+S and waits for the message dialog it opens; its text in `message`.
HWND CreateAsking(const MainWindowView& main, const std::wstring& caption, std::wstring& message) {
  PressKeys({VK_CONTROL, 'S'});
  HWND dialog = WaitForMessageDialog(main.Program(), caption);
  if (dialog) message = CopiedMessage(dialog);
  return dialog;
}

// Answers the dialog with the key and waits until it is gone.
void Answer(const MainWindowView& main, HWND dialog, WORD key) {
  PressKey(key);
  Require(main.Program().WaitUntilClosed(dialog), "the dialog did not close");
}

std::wstring SystemRootPath(const wchar_t* below) {
  wchar_t root[MAX_PATH] = {};
  GetEnvironmentVariableW(L"SystemRoot", root, MAX_PATH);
  return std::wstring(root) + below;
}

}  // namespace

void TypedAndPastedReferencesAreWrittenExpandable(Session& session) {
  MainWindowView& main = session.Start();
  // Typed, naming a file that is there once expanded: written at once.
  TypeCommandName(main, L"typed");
  TypeIntoField(main, Field::Executable, L"%SystemRoot%\\notepad.exe");
  TypeIntoField(main, Field::Folder, L"%SystemRoot%;C:\\Tools");
  ASSERT_TRUE(SaveByCtrlS(main));
  EXPECT_EQ(ValueType(L"typed.exe", L""), REG_EXPAND_SZ);
  EXPECT_EQ(ReadString(L"typed.exe", L""), L"%SystemRoot%\\notepad.exe");
  EXPECT_EQ(ValueType(L"typed.exe", L"Path"), REG_EXPAND_SZ);
  EXPECT_EQ(ReadString(L"typed.exe", L"Path"), L"%SystemRoot%;C:\\Tools");

  // Pasted, naming software not installed yet: asked about, then written as pasted.
  TypeCommandName(main, L"pasted");
  PasteIntoField(main, Field::Executable, "%ProgramFiles%\\Not Yet\\pasted.exe");
  PasteIntoField(main, Field::Folder, "C:\\Plain");
  std::wstring message;
  HWND question = CreateAsking(main, L"Confirm", message);
  ASSERT_TRUE(question);
  wchar_t programFiles[MAX_PATH] = {};
  ExpandEnvironmentStringsW(L"%ProgramFiles%\\Not Yet\\pasted.exe", programFiles, MAX_PATH);
  EXPECT_EQ(message, std::wstring(L"There is no executable file ") + programFiles + kCreateAnyway);
  Answer(main, question, VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(ValueType(L"pasted.exe", L""), REG_EXPAND_SZ);
  EXPECT_EQ(ReadString(L"pasted.exe", L""), L"%ProgramFiles%\\Not Yet\\pasted.exe");
  EXPECT_EQ(ValueType(L"pasted.exe", L"Path"), REG_SZ);
  EXPECT_EQ(main.Rows(), (Rows{L"pasted.exe", L"typed.exe"}));
}

void NetworkAndQuotedPathsAreWrittenAsTheyName(Session& session) {
  MainWindowView& main = session.Start();
  // A share that does not answer: the question comes all the same, once the look-up gave up.
  TypeCommandName(main, L"remote");
  TypeIntoField(main, Field::Executable, L"\\\\nosuchserver\\share\\remote.exe");
  TypeIntoField(main, Field::Folder, L"\\\\nosuchserver\\share");
  std::wstring message;
  HWND question = CreateAsking(main, L"Confirm", message);
  ASSERT_TRUE(question);
  EXPECT_NE(message.find(L"\\\\nosuchserver\\share\\remote.exe"), std::wstring::npos) << message;
  Answer(main, question, VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(ReadString(L"remote.exe", L""), L"\\\\nosuchserver\\share\\remote.exe");
  EXPECT_EQ(ValueType(L"remote.exe", L""), REG_SZ);
  EXPECT_EQ(ReadString(L"remote.exe", L"Path"), L"\\\\nosuchserver\\share");

  // Quotes around a whole path, as a copied path often has them, are not written.
  TypeCommandName(main, L"quoted");
  TypeIntoField(main, Field::Executable, L"\"" + TargetExePath() + L"\"");
  TypeIntoField(main, Field::Folder, L"\"C:\\Program Files\"");
  ASSERT_TRUE(SaveByCtrlS(main));
  EXPECT_EQ(ReadString(L"quoted.exe", L""), TargetExePath());
  EXPECT_EQ(ReadString(L"quoted.exe", L"Path"), L"C:\\Program Files");
  EXPECT_EQ(RunThroughShell(L"quoted.exe"), kTargetExitCode);
}

void AMissingExecutableIsWrittenOnlyWhenConfirmed(Session& session) {
  const std::wstring missing = L"C:\\Not Installed\\later.exe";
  MainWindowView& main = session.Start();
  TypeCommandName(main, L"later");
  TypeIntoField(main, Field::Executable, missing);
  const std::wstring expected = L"There is no executable file " + missing + kCreateAnyway;

  // Esc, then Cancel by mouse: nothing is written, and the fields keep what was typed.
  std::wstring message;
  HWND question = CreateAsking(main, L"Confirm", message);
  ASSERT_TRUE(question);
  EXPECT_EQ(message, expected);
  Answer(main, question, VK_ESCAPE);
  EXPECT_TRUE(main.WaitForStatus(kNotWritten));
  EXPECT_TRUE(EntryNames().empty());
  question = CreateAsking(main, L"Confirm", message);
  ASSERT_TRUE(question);
  ClickAt(CentreOf(ScreenRectOf(DialogButton(question, L"Cancel"))));
  ASSERT_TRUE(main.Program().WaitUntilClosed(question));
  EXPECT_TRUE(EntryNames().empty());
  EXPECT_EQ(main.FieldText(Field::Name), L"later");
  EXPECT_EQ(main.FieldText(Field::Executable), missing);

  // OK writes it.
  question = CreateAsking(main, L"Confirm", message);
  ASSERT_TRUE(question);
  Answer(main, question, VK_RETURN);
  ASSERT_TRUE(main.WaitForStatus(kAdded));
  EXPECT_EQ(ReadString(L"later.exe", L""), missing);
}

void RelativePathsAreRefusedNamingTheRule(Session& session) {
  const struct {
    std::wstring executable;
    const wchar_t* folder;
    const wchar_t* rule;
  } cases[] = {
      {L"tool.exe", L"", kExecutableRule},
      {L"bin\\tool.exe", L"", kExecutableRule},
      {L"\\tool.exe", L"", kExecutableRule},
      {TargetExePath(), L"lib", kFolderRule},
      {TargetExePath(), L"C:\\Tools;bin", kFolderRule},
  };
  MainWindowView& main = session.Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.executable + L" | " + c.folder));
    TypeCommandName(main, L"relative");
    TypeIntoField(main, Field::Executable, c.executable);
    TypeIntoField(main, Field::Folder, c.folder);
    std::wstring message;
    HWND refusal = CreateAsking(main, L"Information", message);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(message, c.rule);
    Answer(main, refusal, VK_RETURN);
    EXPECT_TRUE(EntryNames().empty());
    EXPECT_EQ(main.FieldText(Field::Executable), c.executable);
  }
}

void CommandNamesUpToTheKeyLimitAreTyped(Session& session) {
  MainWindowView& main = session.Start();
  // 251 letters and ".exe": the registry's 255.
  const std::wstring longest = std::wstring(251, L'n') + L".exe";
  for (const std::wstring& name : {std::wstring(L"PowerShell_ISE.exe"), std::wstring(L"MicrosoftEdge.exe"), longest}) {
    TypeCommandName(main, name);
    TypeIntoField(main, Field::Executable, TargetExePath());
    ASSERT_TRUE(SaveByCtrlS(main));
    EXPECT_TRUE(EntryExists(name));
  }
  EXPECT_EQ(main.Rows(), (Rows{L"MicrosoftEdge.exe", longest, L"PowerShell_ISE.exe"}));

  // A 256th letter is not taken; 255 letters and the ".exe" Create adds pass the limit.
  SelectFieldText(main, Field::Name);
  TypeText(std::wstring(256, L'm'));
  ASSERT_TRUE(main.WaitForFieldText(Field::Name, std::wstring(255, L'm')));
  TypeIntoField(main, Field::Executable, TargetExePath());
  std::wstring message;
  HWND refusal = CreateAsking(main, L"Information", message);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(message, L"Application Name is too long: the registry allows at most 255 characters, .exe included !");
  Answer(main, refusal, VK_RETURN);
  EXPECT_EQ(EntryNames().size(), 3u);
}

void ClearingTheFolderRemovesPathAndCtrlZBringsItBack(Session& session) {
  SeedString(L"tool.exe", L"", TargetExePath());
  SeedString(L"tool.exe", L"Path", L"%SystemRoot%\\Tool", REG_EXPAND_SZ);
  const auto before = ReadEntryTree(L"tool.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  ASSERT_TRUE(main.WaitForFieldText(Field::Folder, L"%SystemRoot%\\Tool"));
  TypeIntoField(main, Field::Folder, L"");
  ASSERT_TRUE(SaveByCtrlS(main));
  EXPECT_EQ(ValueType(L"tool.exe", L"Path"), std::nullopt);
  EXPECT_EQ(ReadString(L"tool.exe", L""), TargetExePath());
  EXPECT_EQ(main.Cell(0, 2), L"");

  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(WaitFor([] { return ValueType(L"tool.exe", L"Path").has_value(); }, "Path back"));
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
}

void AnUntouchedExpandableEntryStaysByteForByte(Session& session) {
  // An installer's REG_EXPAND_SZ without a reference, and bytes after the text's NUL.
  RegistryTree entry{L"app.exe", {}, {}};
  std::vector<BYTE> executable = TextData(SystemRootPath(L"\\notepad.exe"));
  executable.insert(executable.end(), {'x', 0, 0, 0});
  entry.values.push_back({L"", REG_EXPAND_SZ, executable});
  entry.values.push_back({L"Path", REG_EXPAND_SZ, TextData(L"C:\\App")});
  SeedTree(entry);
  const auto before = ReadEntryTree(L"app.exe");
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  ASSERT_TRUE(SaveByCtrlS(main));
  EXPECT_EQ(ReadEntryTree(L"app.exe"), before);
}

}  // namespace vantrell::e2e
