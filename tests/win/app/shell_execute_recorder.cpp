#include "win/app/shell_execute_recorder.h"

namespace vantrell::test {

namespace {

std::vector<ShellExecuteCall> calls;

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT show) {
  calls.push_back({owner, verb ? verb : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  return reinterpret_cast<HINSTANCE>(42);  // above 32: success
}

}  // namespace

ShellExecuteRecorder::ShellExecuteRecorder() : replaced_(shell32::ShellExecuteA, &RecordShellExecute) {
  calls.clear();
}

const std::vector<ShellExecuteCall>& ShellExecuteRecorder::Calls() const { return calls; }

}  // namespace vantrell::test
