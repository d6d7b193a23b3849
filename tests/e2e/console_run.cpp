#include "e2e/console_run.h"

#include <stdexcept>
#include <string>
#include <thread>

#include "e2e/program_process.h"
#include "win/support/deadline.h"

namespace vantrell::e2e {

namespace {

// A command of the program starts Wine's cmd and the program: a few seconds on a busy machine.
constexpr unsigned kCommandMs = 3 * test::kStepDeadlineMs;

std::wstring ProgramPath() { return WindowsPath(VANTRELL_EXE); }

// Starts the command line and waits for its process to end.
DWORD RunToEnd(std::wstring commandLine, STARTUPINFOW& startup, bool inheritHandles) {
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, inheritHandles, 0, nullptr, nullptr, &startup,
                      &process)) {
    throw std::runtime_error("cannot start the command (error " + std::to_string(GetLastError()) + ")");
  }
  const DWORD waited = WaitForSingleObject(process.hProcess, test::ScaledMs(kCommandMs));
  DWORD code = 0;
  if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (waited != WAIT_OBJECT_0) {
    throw std::runtime_error("the command did not end within " + test::DeadlineText(test::ScaledMs(kCommandMs)));
  }
  return code;
}

// A pipe for one stream of the program, read on a thread of its own while the program writes, so
// that a full pipe never holds it up.
class PipeReader {
 public:
  explicit PipeReader(std::string& into) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&read_, &write_, &inherit, 0)) throw std::runtime_error("cannot make a pipe");
    // Only the program's end is inherited.
    SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    reader_ = std::thread([this, &into] {
      char buffer[4096];
      DWORD read = 0;
      while (ReadFile(read_, buffer, sizeof buffer, &read, nullptr) && read > 0) into.append(buffer, read);
    });
  }
  ~PipeReader() {
    Finish();
    CloseHandle(read_);
  }
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  HANDLE WriteEnd() const { return write_; }

  // Once the program has ended: what it wrote is read to the end.
  void Finish() {
    if (write_) CloseHandle(write_);
    write_ = nullptr;
    if (reader_.joinable()) reader_.join();
  }

 private:
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
  std::thread reader_;
};

}  // namespace

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  static unsigned made = 0;
  path_ = std::wstring(temp) + L"vantrell-console-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++made);
  if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("cannot make the scratch folder");
}

ScratchFolder::~ScratchFolder() {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(File(L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW(File(found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(path_.c_str());
}

std::string ReadWhole(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "";
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

ConsoleRun RunFromCmd(const std::wstring& arguments) {
  ScratchFolder folder;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // /s: cmd takes the quotes around the whole command off, and only those.
  const std::wstring command = L"cmd.exe /s /c \"\"" + ProgramPath() + L"\" " + arguments + L" >\"" +
                               folder.File(L"out.txt") + L"\" 2>\"" + folder.File(L"err.txt") + L"\"\"";
  ConsoleRun run;
  run.exitCode = RunToEnd(command, startup, FALSE);
  run.out = ReadWhole(folder.File(L"out.txt"));
  run.err = ReadWhole(folder.File(L"err.txt"));
  return run;
}

namespace {

// Runs the command line with its output and errors read from pipes until it ends.
ConsoleRun RunPiped(const std::wstring& commandLine) {
  ConsoleRun run;
  PipeReader out(run.out);
  PipeReader err(run.err);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out.WriteEnd();
  startup.hStdError = err.WriteEnd();
  run.exitCode = RunToEnd(commandLine, startup, TRUE);
  out.Finish();
  err.Finish();
  return run;
}

// One argument as the C runtime splits a command line: quoted, its quotes (and the backslashes
// before them) escaped.
std::wstring Argument(const std::wstring& text) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : text) {
    if (c == L'\\') {
      ++backslashes;
    } else {
      if (c == L'"') quoted.append(backslashes + 1, L'\\');
      backslashes = 0;
    }
    quoted += c;
  }
  quoted.append(backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

ConsoleRun RunWithPipes(const std::wstring& arguments) { return RunPiped(L"\"" + ProgramPath() + L"\" " + arguments); }

ConsoleRun RunOnConsoleOfItsOwn(const std::wstring& arguments, const std::wstring& awaited) {
  const std::wstring command = L"cmd.exe /s /k \"\"" + ProgramPath() + L"\" " + arguments + L"\"";
  return RunPiped(Argument(WindowsPath(VANTRELL_E2E_CONSOLE_READER)) + L" " +
                  std::to_wstring(test::ScaledMs(test::kStepDeadlineMs)) + L" " + Argument(awaited) + L" " +
                  Argument(command));
}

}  // namespace vantrell::e2e
