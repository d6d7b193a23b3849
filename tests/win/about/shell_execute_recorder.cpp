#include "win/about/shell_execute_recorder.h"

#include <shellapi.h>

using ShellExecuteFunction = decltype(&::ShellExecuteA);

// The import address slot that every call to ShellExecuteA in this executable goes through.
extern "C" ShellExecuteFunction __imp_ShellExecuteA;

namespace vantrell::test {

namespace {

std::vector<ShellExecuteCall> calls;
ShellExecuteFunction original = nullptr;

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT show) {
  calls.push_back({owner, verb ? verb : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  return reinterpret_cast<HINSTANCE>(42);  // above 32: success
}

void SetImportSlot(ShellExecuteFunction function) {
  DWORD protection = 0;
  VirtualProtect(&__imp_ShellExecuteA, sizeof function, PAGE_READWRITE, &protection);
  __imp_ShellExecuteA = function;
  VirtualProtect(&__imp_ShellExecuteA, sizeof function, protection, &protection);
}

}  // namespace

ShellExecuteRecorder::ShellExecuteRecorder() {
  calls.clear();
  original = __imp_ShellExecuteA;
  SetImportSlot(&RecordShellExecute);
}

ShellExecuteRecorder::~ShellExecuteRecorder() { SetImportSlot(original); }

const std::vector<ShellExecuteCall>& ShellExecuteRecorder::Calls() const { return calls; }

}  // namespace vantrell::test
