// Scenarios of the command line: vantrell.exe run from cmd /c (and with pipes) lists, adds,
// removes and checks entries, its output, errors and exit code read as a script reads them and
// the registry read from outside; and the window started on the view its options name.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/console_run.h"
#include "e2e/scenarios.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring OwnComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) throw std::runtime_error("this computer has no name");
  return std::wstring(name, length);
}

struct Step {
  std::wstring arguments;
  DWORD exitCode;
  std::string out;  // what the output starts with
  std::string err;  // the same for the errors
};

// Runs each step from cmd /c, in order, and checks what it printed and returned.
void RunSteps(const std::vector<Step>& steps) {
  for (const auto& step : steps) {
    SCOPED_TRACE(Utf8(step.arguments));
    const ConsoleRun run = RunFromCmd(step.arguments);
    EXPECT_EQ(run.exitCode, step.exitCode);
    EXPECT_EQ(run.out.substr(0, step.out.size()), step.out) << run.out;
    EXPECT_EQ(run.err.substr(0, step.err.size()), step.err) << run.err;
    if (step.out.empty()) {
      EXPECT_EQ(run.out, "");
    }
    if (step.err.empty()) {
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace

void ConsoleListGivesEachFormat(Session&) {
  const std::wstring target = TargetExePath();
  SeedString(L"tool.exe", L"", target);
  SeedString(L"tool.exe", L"Path", L"C:\\windows");
  SeedString(L"Блокнот.exe", L"", L"C:\\nowhere\\gone.exe");
  std::string escapedTarget;
  for (char c : Utf8(target)) escapedTarget += c == '\\' ? std::string("\\\\") : std::string(1, c);
  RunSteps({
      {L"list --format csv", 0,
       "name,executable,path,executable_type,path_type,marks\r\n"
       "tool.exe," + Utf8(target) + ",C:\\windows,REG_SZ,REG_SZ,\r\n"
       "Блокнот.exe,C:\\nowhere\\gone.exe,,REG_SZ,,missing-file\r\n",
       ""},
      {L"list --format=json --view machine", 0,
       "[\n  {\"name\": \"tool.exe\", \"executable\": \"" + escapedTarget +
           "\", \"path\": \"C:\\\\windows\", \"types\": {\"executable\": \"REG_SZ\", \"path\": \"REG_SZ\"}, "
           "\"marks\": []},\n"
           "  {\"name\": \"Блокнот.exe\", \"executable\": \"C:\\\\nowhere\\\\gone.exe\", \"path\": null, "
           "\"types\": {\"executable\": \"REG_SZ\", \"path\": null}, \"marks\": [\"missing-file\"]}\n]\n",
       ""},
  });
  // The table through a pipe is the one redirected to a file.
  const ConsoleRun table = RunFromCmd(L"list");
  EXPECT_EQ(table.exitCode, 0u);
  EXPECT_EQ(table.out.substr(0, 5), "Name ");
  EXPECT_NE(table.out.find("Блокнот.exe"), std::string::npos) << table.out;
  const ConsoleRun piped = RunWithPipes(L"list");
  EXPECT_EQ(piped.exitCode, 0u);
  EXPECT_EQ(piped.out, table.out);
  EXPECT_EQ(piped.err, "");
}

void ConsoleAddAndRemoveChangeWhatTheyName(Session&) {
  const std::wstring target = TargetExePath();
  SeedString(L"Keep.exe", L"", target);
  RunSteps({
      {L"add \"my tool\" " + Quoted(target) + L" --path C:\\windows", 0,
       "New Application Path Successfully Added: mytool.exe\n", ""},
      {L"add KEEP " + Quoted(target), 0, "Application Path Keep.exe already holds these values", ""},
      {L"add rel bin\\rel.exe", 2, "", "Executable Path must be a full path"},
      {L"add ghost C:\\nowhere\\ghost.exe", 2, "",
       "There is no executable file C:\\nowhere\\ghost.exe: nothing was written (--force writes it all the same)\n"},
      {L"add ghost C:\\nowhere\\ghost.exe --force", 0, "New Application Path Successfully Added: ghost.exe\n", ""},
      // cmd leaves a %NAME% it does not know as it is; where it leads cannot be told, so only
      // --force writes it.
      {L"add later %VantrellNoSuchRoot%\\later.exe", 2, "",
       "Could not check whether the executable file %VantrellNoSuchRoot%\\later.exe exists: nothing was written"},
      {L"add later %VantrellNoSuchRoot%\\later.exe --force", 0, "New Application Path Successfully Added: later.exe\n",
       ""},
      {L"add Блокнот " + Quoted(target), 0, "New Application Path Successfully Added: Блокнот.exe\n", ""},
      {L"add \"a/b\" " + Quoted(target), 2, "", "Application Name cannot contain"},
  });
  EXPECT_EQ(ReadString(L"mytool.exe", L""), target);
  EXPECT_EQ(ValueType(L"mytool.exe", L""), DWORD{REG_SZ});
  EXPECT_EQ(ReadString(L"mytool.exe", L"Path"), L"C:\\windows");
  EXPECT_EQ(ValueType(L"later.exe", L""), DWORD{REG_EXPAND_SZ});
  // Started without a shell, the program gets a reference cmd would have expanded.
  const ConsoleRun reference = RunWithPipes(L"add ref %SystemRoot%\\notepad.exe");
  EXPECT_EQ(reference.exitCode, 0u) << reference.err;
  EXPECT_EQ(ValueType(L"ref.exe", L""), DWORD{REG_EXPAND_SZ});
  EXPECT_EQ(ReadString(L"ref.exe", L""), L"%SystemRoot%\\notepad.exe");
  EXPECT_TRUE(EntryExists(L"Блокнот.exe"));
  EXPECT_FALSE(EntryExists(L"rel.exe"));
  RunSteps({{L"remove mytool nothing.exe Блокнот.exe", 2,
             "Application Path mytool.exe was Deleted\nApplication Path Блокнот.exe was Deleted\n",
             "Could not Find nothing.exe Registry Key\n"}});
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"ghost.exe", L"Keep.exe", L"later.exe", L"ref.exe"}));
}

void ConsoleCheckHelpAndUsageErrors(Session&) {
  SeedString(L"gone.exe", L"", L"C:\\nowhere\\gone.exe");
  SeedString(L"plain.exe", L"", L"%SystemRoot%\\notepad.exe");
  RunSteps({
      {L"check", 3, "gone.exe: File not found: C:\\nowhere\\gone.exe\nplain.exe: ", ""},
      {L"remove gone plain", 0, "Application Path gone.exe was Deleted\nApplication Path plain.exe was Deleted\n", ""},
      {L"check", 0, "No problems found in 0 Application Paths\n", ""},
      {L"lsit", 1, "", "vantrell: unknown command 'lsit'\nTry 'vantrell --help'.\n"},
      {L"list --view system", 1, "", "vantrell: --view takes machine, machine32 or user, not 'system'\n"},
      {L"--help", 0, "Usage:\n", ""},
      {L"--version", 0, "Vantrell 1.0\n", ""},
      {L"list --view user --format csv", 0, "name,executable,path,executable_type,path_type,marks\r\n", ""},
  });
  EXPECT_TRUE(EntryNames().empty());
}

void ConsoleShowsNamesInAnyScript(Session&) {
  SeedString(L"редактор.exe", L"", L"C:\\Εργαλεία\\工具.exe");
  // Written to the console as UTF-16: no code page stands between the names and the screen.
  const ConsoleRun run = RunOnConsoleOfItsOwn(L"list", L"工具.exe");
  EXPECT_EQ(run.exitCode, 0u) << "the console showed:\n" << run.out;
  EXPECT_NE(run.out.find("редактор.exe  C:\\Εργαλεία\\工具.exe"), std::string::npos) << run.out;
}

void ConsoleExportAndImportARegFile(Session&) {
  const std::wstring target = TargetExePath();
  SeedString(L"tool.exe", L"", target);
  SeedString(L"tool.exe", L"Path", L"%SystemRoot%", REG_EXPAND_SZ);
  SeedNumber(L"tool.exe", L"UseUrl", 1);
  SeedString(L"other.exe", L"", target);
  const std::optional<RegistryTree> before = ReadEntryTree(L"tool.exe");
  ScratchFolder folder;
  const std::wstring file = Quoted(folder.File(L"tool.reg"));
  RunSteps({{L"export " + file + L" TOOL", 0, "Exported 1 Application Path to ", ""},
            {L"export " + file + L" nothing.exe", 2, "", "Could not Find nothing.exe Registry Key\nNothing was exported\n"},
            {L"remove tool", 0, "Application Path tool.exe was Deleted\n", ""},
            {L"import " + file + L" --dry-run", 0, "new tool.exe (machine)\nDry run: nothing was written\n", ""}});
  // As the system's registry editor writes it: UTF-16 with its byte-order mark.
  EXPECT_EQ(ReadWhole(folder.File(L"tool.reg")).substr(0, 2), "\xFF\xFE");
  EXPECT_FALSE(EntryExists(L"tool.exe"));
  RunSteps({{L"import " + file + L" --view user", 2, "", "The file was not imported: it changes new tool.exe (machine)"},
            {L"import " + file, 0, "new tool.exe (machine)\n", ""},
            {L"import " + Quoted(folder.File(L"missing.reg")), 2, "", "Could not read "}});
  EXPECT_EQ(ReadEntryTree(L"tool.exe"), before);
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"other.exe", L"tool.exe"}));
}

void ConsoleReachesAComputerByItsName(Session&) {
  SeedString(L"tool.exe", L"", TargetExePath());
  const std::wstring name = OwnComputerName();
  // This computer reached by its name is the registry of another computer to the program.
  const ConsoleRun listed = RunFromCmd(L"list --format csv --computer \\\\" + name);
  EXPECT_EQ(listed.exitCode, 0u) << listed.err;
  EXPECT_NE(listed.out.find("\r\ntool.exe,"), std::string::npos) << listed.out;
  RunSteps({{L"list --computer \"a b\"", 2, "", "vantrell: Could not connect to a b: "},
            {L"list --view user --computer " + name, 2, "",
             "vantrell: --view user cannot be used with --computer"}});
}

void WindowStartsOnTheViewItsCommandLineNames(Session& session) {
  UserAppPathsRemoved removed;
  SeedString(L"machine.exe", L"", TargetExePath());
  SeedString(kUserAppPaths, L"mine.exe", L"", TargetExePath());
  MainWindowView& main = session.Start(L"--view user");
  ASSERT_TRUE(main.WaitForStatus(L"Ready 1 Application Paths Found in Current user"));
  EXPECT_EQ(main.Rows(), std::vector<std::wstring>{L"mine.exe"});
  EXPECT_EQ(TextOf(FindWindowExW(main.HeaderStrip(), nullptr, L"Button", nullptr)), L"Current user");
}

void WindowStartsOnTheComputerItsCommandLineNames(Session& session) {
  SeedString(L"tool.exe", L"", TargetExePath());
  const std::wstring name = OwnComputerName();
  MainWindowView& main = session.Start(L"--computer " + name);
  ASSERT_TRUE(main.WaitForStatus(L"Ready 1 Application Paths Found on " + name));
  EXPECT_EQ(TextOf(main.ComputerButton()), name);
  EXPECT_EQ(main.Rows(), std::vector<std::wstring>{L"tool.exe"});
}

}  // namespace vantrell::e2e
