// Scenarios of registry files: Export writes the selected entries, or every one, to a .reg file
// chosen in the save dialog; Import checks a file whole, previews each entry it changes, writes
// it on OK as one step that Ctrl+Z undoes, writes nothing on Cancel, and names the first line of
// a file it refuses.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kMachineKey[] = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// A file of this driver below the temporary folder (shards run side by side), removed with it.
class ScratchFile {
 public:
  explicit ScratchFile(const std::wstring& name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    name_ = L"vantrell-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    path_ = folder + name_;
  }
  ~ScratchFile() { DeleteFileW(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::wstring& Path() const { return path_; }
  const std::wstring& Name() const { return name_; }

  // Writes the text as a registry file of UTF-16LE with its byte-order mark.
  void Write(const std::wstring& text) const {
    std::ofstream out(path_.c_str(), std::ios::binary | std::ios::trunc);
    out.write("\xFF\xFE", 2);
    out.write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size() * 2));
  }
  // The file's text after its byte-order mark; empty when it has none or is missing.
  std::wstring Text() const {
    std::ifstream in(path_.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0) return L"";
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  }

 private:
  std::wstring name_;
  std::wstring path_;
};

std::wstring KeyLine(const std::wstring& entry) { return L"[" + std::wstring(kMachineKey) + L"\\" + entry + L"]\r\n"; }

bool Holds(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

void SeedThree() {
  SeedString(L"alpha.exe", L"", L"C:\\Alpha\\alpha.exe");
  SeedString(L"alpha.exe", L"Path", L"%ProgramFiles%\\Alpha", REG_EXPAND_SZ);
  SeedString(L"beta.exe", L"", L"C:\\beta.exe");
  SeedString(L"beta.exe\\Shell", L"verb", L"open");
  SeedString(L"gone.exe", L"", L"C:\\gone.exe");
}

// A file that makes one entry new, overwrites alpha.exe's executable (named in other letters)
// and deletes gone.exe; on its line 9.
std::wstring ThreeChanges() {
  return L"Windows Registry Editor Version 5.00\r\n\r\n" + KeyLine(L"new.exe") + L"@=\"C:\\\\new.exe\"\r\n\r\n" +
         KeyLine(L"ALPHA.EXE") + L"@=\"C:\\\\Beta\\\\alpha.exe\"\r\n\r\n[-" + kMachineKey + L"\\gone.exe]\r\n";
}

// The preview dialog, waited for with the keyboard focus in it; its list of entries.
HWND WaitForPreview(const ProgramProcess& program, const ScratchFile& file) {
  HWND preview = program.WaitForWindow(L"VantrellWindow", L"Import " + file.Name());
  if (!preview) throw std::runtime_error("the import's preview did not open");
  Require(WaitFor(
      [&] {
        HWND focus = FocusedWindow(program);
        return focus == preview || IsChild(preview, focus);
      },
      "the keyboard focus in the preview"));
  return preview;
}

std::wstring PreviewLines(HWND preview) { return TextOf(FindWindowExW(preview, nullptr, L"Edit", nullptr)); }

// Ctrl+O, the file chosen in the open dialog, and the preview waited for.
HWND PreviewByKeys(const MainWindowView& main, const ScratchFile& file) {
  PressKeys({VK_CONTROL, 'O'});
  ChooseFileInOpenDialog(main.Program(), file.Path());
  return WaitForPreview(main.Program(), file);
}

}  // namespace

void ExportWritesEveryEntryOrTheSelectedOnes(Session& session) {
  SeedThree();
  MainWindowView& main = session.Start();
  const ScratchFile all(L"all.reg");
  ClickButton(main, L"E&xport...");
  ChooseFileInOpenDialog(main.Program(), all.Path());
  ASSERT_TRUE(main.WaitForStatus(L"Exported 3 entries (every entry) to " + all.Path()));
  const std::wstring everyEntry = all.Text();
  EXPECT_EQ(everyEntry.rfind(L"Windows Registry Editor Version 5.00\r\n\r\n", 0), 0u);
  for (const wchar_t* line : {L"@=\"C:\\\\Alpha\\\\alpha.exe\"\r\n", L"\"verb\"=\"open\"\r\n",
                              L"\"Path\"=hex(2):25,00,50,00,72,00,6f,00,67,00"}) {
    EXPECT_TRUE(Holds(everyEntry, line)) << "missing: " << std::string(line, line + wcslen(line));
  }
  EXPECT_TRUE(Holds(everyEntry, KeyLine(L"beta.exe\\Shell")));
  EXPECT_TRUE(Holds(everyEntry, KeyLine(L"gone.exe")));

  const ScratchFile one(L"one.reg");
  SelectRow(main, 1);
  PressKeys({VK_CONTROL, VK_SHIFT, 'S'});
  ChooseFileInOpenDialog(main.Program(), one.Path());
  ASSERT_TRUE(main.WaitForStatus(L"Exported 1 entry selected to " + one.Path()));
  const std::wstring selected = one.Text();
  EXPECT_TRUE(Holds(selected, KeyLine(L"beta.exe")));
  EXPECT_TRUE(Holds(selected, KeyLine(L"beta.exe\\Shell")));
  EXPECT_FALSE(Holds(selected, KeyLine(L"alpha.exe")));
  EXPECT_FALSE(Holds(selected, KeyLine(L"gone.exe")));
}

void ImportPreviewsEachEntryAndOkWritesThemAsOneUndoStep(Session& session) {
  SeedThree();
  const std::optional<RegistryTree> beta = ReadEntryTree(L"beta.exe");
  MainWindowView& main = session.Start();
  const ScratchFile file(L"three.reg");
  file.Write(ThreeChanges());
  HWND preview = PreviewByKeys(main, file);
  EXPECT_EQ(PreviewLines(preview), L"new: new.exe\r\noverwritten: alpha.exe\r\ndeleted: gone.exe\r\n");
  EXPECT_FALSE(EntryExists(L"new.exe"));  // nothing written before OK
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(preview));
  ASSERT_TRUE(main.WaitForStatus(L"Imported from " + file.Name() + L": 1 new, 1 overwritten, 1 deleted"));
  EXPECT_EQ(ReadString(L"new.exe", L""), L"C:\\new.exe");
  EXPECT_EQ(ReadString(L"alpha.exe", L""), L"C:\\Beta\\alpha.exe");
  EXPECT_EQ(ValueType(L"alpha.exe", L"Path"), DWORD{REG_EXPAND_SZ});  // not in the file: kept
  EXPECT_FALSE(EntryExists(L"gone.exe"));
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"alpha.exe", L"beta.exe", L"new.exe"}));
  EXPECT_EQ(main.Rows(), EntryNames());

  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the changes to 3 entries"));
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"alpha.exe", L"beta.exe", L"gone.exe"}));
  EXPECT_EQ(ReadString(L"alpha.exe", L""), L"C:\\Alpha\\alpha.exe");
  EXPECT_EQ(ReadString(L"gone.exe", L""), L"C:\\gone.exe");
  EXPECT_EQ(ReadEntryTree(L"beta.exe"), beta);
  EXPECT_EQ(main.Rows(), EntryNames());
}

void ImportCancelledInThePreviewWritesNothing(Session& session) {
  SeedThree();
  const std::optional<RegistryTree> alpha = ReadEntryTree(L"alpha.exe");
  MainWindowView& main = session.Start();
  const ScratchFile file(L"cancelled.reg");
  file.Write(ThreeChanges());
  ClickButton(main, L"&Import...");
  ChooseFileInOpenDialog(main.Program(), file.Path());
  HWND preview = WaitForPreview(main.Program(), file);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(main.Program().WaitUntilClosed(preview));
  ASSERT_TRUE(main.WaitForStatus(L"Nothing was imported from " + file.Name()));
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"alpha.exe", L"beta.exe", L"gone.exe"}));
  EXPECT_EQ(ReadEntryTree(L"alpha.exe"), alpha);
}

void ImportIntoAnotherViewSaysSoAndLeavesTheListShown(Session& session) {
  const UserAppPathsRemoved userKey;
  SeedThree();
  MainWindowView& main = session.Start();
  const ScratchFile file(L"user.reg");
  file.Write(L"Windows Registry Editor Version 5.00\r\n\r\n"
             L"[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\mine.exe]\r\n"
             L"@=\"C:\\\\mine.exe\"\r\n");
  HWND preview = PreviewByKeys(main, file);
  EXPECT_EQ(PreviewLines(preview), L"new: mine.exe in Current user\r\n");
  ClickAt(CentreOf(ScreenRectOf(FindWindowExW(preview, nullptr, L"Button", L"OK"))));
  ASSERT_TRUE(main.Program().WaitUntilClosed(preview));
  ASSERT_TRUE(main.WaitForStatus(L"Imported from " + file.Name() + L": 1 new"));
  EXPECT_EQ(ReadString(kUserAppPaths, L"mine.exe", L""), L"C:\\mine.exe");
  EXPECT_EQ(main.Rows(), (std::vector<std::wstring>{L"alpha.exe", L"beta.exe", L"gone.exe"}));
  FocusListAt(main, 0);
  PressKeys({VK_CONTROL, 'Z'});
  ASSERT_TRUE(main.WaitForStatus(L"Undone: the creation of mine.exe in Current user"));
  EXPECT_FALSE(EntryExists(kUserAppPaths, L"mine.exe"));
}

void ARefusedFileIsNamedByItsLineAndNothingIsWritten(Session& session) {
  SeedThree();
  MainWindowView& main = session.Start();
  const ScratchFile file(L"refused.reg");
  // A good entry first: the whole file is refused all the same.
  file.Write(L"Windows Registry Editor Version 5.00\r\n\r\n" + KeyLine(L"new.exe") + L"@=\"C:\\\\new.exe\"\r\n\r\n" +
             L"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\exefile]\r\n@=\"x\"\r\n");
  PressKeys({VK_CONTROL, 'O'});
  ChooseFileInOpenDialog(main.Program(), file.Path());
  HWND error = WaitForMessageDialog(main.Program(), L"Error");
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(Holds(CopiedMessage(error), L"the key is not an App Paths entry (line 6)"));
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(error));
  ASSERT_TRUE(main.WaitForStatus(L"Nothing was imported from " + file.Name()));
  EXPECT_FALSE(EntryExists(L"new.exe"));
  EXPECT_EQ(EntryNames(), (std::vector<std::wstring>{L"alpha.exe", L"beta.exe", L"gone.exe"}));
}

}  // namespace vantrell::e2e
