#include "win/app/about/shell_execute_recorder.h"

#include "platform/win32/shell_functions.h"

namespace vantrell::test {

namespace {

std::vector<ShellExecuteCall> calls;
using ShellExecuteFunction = decltype(&::ShellExecuteA);
ShellExecuteFunction original = nullptr;

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT show) {
  calls.push_back({owner, verb ? verb : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  return reinterpret_cast<HINSTANCE>(42);  // above 32: success
}

}  // namespace

ShellExecuteRecorder::ShellExecuteRecorder() {
  calls.clear();
  original = shell32::ShellExecuteA.Replace(&RecordShellExecute);
}

ShellExecuteRecorder::~ShellExecuteRecorder() { shell32::ShellExecuteA.Replace(original); }

const std::vector<ShellExecuteCall>& ShellExecuteRecorder::Calls() const { return calls; }

}  // namespace vantrell::test
