// Registry files between the program and the system's own tools: a file the program exports
// and `regedit /S` or `reg import` imports into an emptied App Paths gives back every entry byte
// for byte, and a file `regedit /E` writes is read and imported by the program unchanged.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/utf16_text.h"
#include "platform/win32/win32_registry.h"
#include "store/app_paths.h"
#include "store/reg_file_apply.h"
#include "store/reg_file_parser.h"
#include "store/reg_file_plan.h"
#include "store/reg_file_writer.h"
#include "win/support/deadline.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::wstring kAppPathsKey = L"HKEY_LOCAL_MACHINE\\" + std::wstring(kAppPathsSubKeyWide.data());

Bytes Text(std::u16string_view text) {
  Bytes data;
  for (const char16_t unit : text) data.insert(data.end(), {std::uint8_t(unit & 0xFF), std::uint8_t(unit >> 8)});
  data.insert(data.end(), {0, 0});
  return data;
}

void SetValue(const std::wstring& path, const wchar_t* name, DWORD type, const Bytes& data) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(kAppPathsSubKeyWide.data()) + L"\\" + path).c_str(), 0,
                            nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
  RegCloseKey(key);
}

// Entries of every kind of value: text with quotes and backslashes, REG_EXPAND_SZ, multi-strings,
// DWORDs, binary long enough for continued lines, Cyrillic and CJK names, subkeys, and text
// only hex gives back.
void SeedEveryKind() {
  test::ClearAppPaths();
  Bytes blob(200);
  for (std::size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<std::uint8_t>(i * 7);
  const std::wstring cyrillic = L"\x041f\x0440\x0438\x043c\x0435\x0440.exe";
  const std::wstring cjk = L"\x7de8\x96c6.exe";
  SetValue(L"tool.exe", L"", REG_SZ, Text(u"C:\\Tools\\\"Tool\" \\x.exe"));
  SetValue(L"tool.exe", L"Path", REG_EXPAND_SZ, Text(u"%ProgramFiles%\\Tools;%SystemRoot%"));
  SetValue(L"tool.exe", L"List", REG_MULTI_SZ, {0x61, 0, 0, 0, 0x62, 0, 0x63, 0, 0, 0, 0, 0});
  SetValue(L"tool.exe", L"Count", REG_DWORD, {0x78, 0x56, 0x34, 0x12});
  SetValue(L"tool.exe", L"Blob", REG_BINARY, blob);
  SetValue(L"tool.exe", L"Nothing", REG_BINARY, {});
  SetValue(L"tool.exe", L"Big", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8});
  SetValue(cyrillic, L"", REG_SZ, Text(u"C:\\\x041f\x0440\x043e\x0433\\a.exe"));
  SetValue(cyrillic, L"\x0418\x043c\x044f", REG_SZ, Text(u"\x0417\x043d\x0430\x0447\x0435\x043d\x0438\x0435"));
  SetValue(cjk, L"", REG_EXPAND_SZ, Text(u"%USERPROFILE%\\\x6587\x66f8\\b.exe"));
  SetValue(cjk + L"\\Shell\\\x958b\x304f", L"verb", REG_SZ, Text(u"\x958b\x304f"));
  SetValue(L"plain.exe", L"", REG_SZ, Text(u"C:\\plain.exe"));
  // Text with a line break, which the file writes as hex. (Text without its closing NUL cannot
  // go through the system's tools: they add one on import.)
  SetValue(L"plain.exe", L"Two lines", REG_SZ, Text(u"a\r\nb"));
  SetValue(L"plain.exe", std::wstring(200, L'n').c_str(), REG_BINARY, {1, 2, 3});
}

KeySnapshot AppPathsNow(RegistryApi& api) {
  KeySnapshot whole;
  EXPECT_EQ(TakeKeySnapshot(api, kHKeyLocalMachine, std::u16string(kAppPathsSubKeyWide.begin(), kAppPathsSubKeyWide.end() - 1),
                            whole),
            SnapshotResult::Taken);
  return whole;
}

std::string Named(std::u16string_view name) { return Utf8FromUtf16(name); }

std::string Hex(const Bytes& data) {
  std::string text;
  for (const std::uint8_t byte : data) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
  return text;
}

// The two keys hold the same values (names, types, bytes, order) and subkeys; each difference
// named by its path.
void ExpectSameKey(const KeySnapshot& actual, const KeySnapshot& expected, const std::string& path) {
  EXPECT_EQ(actual.name, expected.name) << path;
  const std::size_t values = std::max(actual.values.size(), expected.values.size());
  for (std::size_t i = 0; i < values; ++i) {
    if (i >= actual.values.size() || i >= expected.values.size()) {
      ADD_FAILURE() << path << ": " << actual.values.size() << " values, expected " << expected.values.size();
      break;
    }
    const ValueSnapshot& got = actual.values[i];
    const ValueSnapshot& want = expected.values[i];
    EXPECT_EQ(Named(got.name), Named(want.name)) << path;
    EXPECT_EQ(got.type, want.type) << path << " " << Named(want.name);
    EXPECT_EQ(Hex(got.data), Hex(want.data)) << path << " " << Named(want.name);
  }
  ASSERT_EQ(actual.subKeys.size(), expected.subKeys.size()) << path;
  for (std::size_t i = 0; i < actual.subKeys.size(); ++i) {
    ExpectSameKey(actual.subKeys[i], expected.subKeys[i], path + "\\" + Named(expected.subKeys[i].name));
  }
}

std::wstring ScratchFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, folder);
  EXPECT_GT(length, 0u);
  return std::wstring(folder, length) + name;
}

void WriteFile(const std::wstring& path, const Bytes& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

Bytes ReadFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One of the system's tools, quoted, by its path below the Windows folder: not wherever the
// search for a program leads.
std::wstring SystemTool(const wchar_t* relative) {
  wchar_t windows[MAX_PATH] = {};
  EXPECT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
  return L"\"" + std::wstring(windows) + L"\\" + relative + L"\"";
}

// Runs one of the system's tools and waits for it to end; its exit code.
DWORD RunTool(const std::wstring& commandLine) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start: " << Utf8FromUtf16(std::u16string(line.begin(), line.end())) << " (error "
                  << GetLastError() << ")";
    return ~DWORD{0};
  }
  const unsigned deadline = test::ScaledMs(3 * test::kStepDeadlineMs);
  const DWORD waited = WaitForSingleObject(process.hProcess, deadline);
  EXPECT_EQ(waited, WAIT_OBJECT_0) << "the tool did not end within " << test::DeadlineText(deadline);
  if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

TEST(RegFileRoundTripTest, AnExportImportedByTheSystemsToolsGivesBackEveryEntryByteForByte) {
  Win32RegistryApi api;
  SeedEveryKind();
  const KeySnapshot seeded = AppPathsNow(api);
  ASSERT_EQ(seeded.subKeys.size(), 4u);
  const RegFileExport exported = ExportAppPathEntries(api, AppPathsView::Machine, {});
  ASSERT_EQ(exported.outcome, ExportOutcome::Written);
  const std::wstring file = ScratchFile(L"vantrell-export.reg");
  WriteFile(file, exported.bytes);
  for (const std::wstring& tool : {SystemTool(L"regedit.exe") + L" /S \"" + file + L"\"",
                                   SystemTool(L"system32\\reg.exe") + L" import \"" + file + L"\""}) {
    SCOPED_TRACE(Utf8FromUtf16(std::u16string(tool.begin(), tool.end())));
    test::ClearAppPaths();
    ASSERT_TRUE(AppPathsNow(api).subKeys.empty());
    EXPECT_EQ(RunTool(tool), 0u);
    ExpectSameKey(AppPathsNow(api), seeded, "App Paths");
  }
  DeleteFileW(file.c_str());
}

TEST(RegFileRoundTripTest, AFileTheRegistryEditorWroteIsImportedUnchanged) {
  Win32RegistryApi api;
  SeedEveryKind();
  const KeySnapshot seeded = AppPathsNow(api);
  const std::wstring file = ScratchFile(L"vantrell-regedit.reg");
  ASSERT_EQ(RunTool(SystemTool(L"regedit.exe") + L" /E \"" + file + L"\" \"" + kAppPathsKey + L"\""), 0u);
  const RegFile parsed = ParseRegFile(ReadFile(file));
  DeleteFileW(file.c_str());
  ASSERT_FALSE(parsed.refusal.has_value()) << RegFileRefusalText(*parsed.refusal);
  test::ClearAppPaths();
  const ImportPlan plan = PlanRegFileImport(api, parsed);
  ASSERT_FALSE(plan.refusal.has_value()) << RegFileRefusalText(*plan.refusal);
  EXPECT_EQ(plan.entries.size(), 4u);
  for (const ImportEntry& entry : plan.entries) EXPECT_EQ(entry.kind, ImportKind::New);
  EXPECT_TRUE(ApplyImportPlan(api, plan.entries).AllApplied());
  ExpectSameKey(AppPathsNow(api), seeded, "App Paths");
}

}  // namespace
}  // namespace vantrell
