// System functions looked up on first call: the DLL stays out until then, a missing DLL or
// function gives the stated failure, and a replacement can be put in and taken out.
#include <windows.h>
#include <commdlg.h>
#include <objidl.h>

#include <gtest/gtest.h>

#include "platform/win32/common_dialog_functions.h"
#include "platform/win32/ole_functions.h"
#include "platform/win32/shell_functions.h"
#include "platform/win32/system_function.h"

namespace vantrell {
namespace {

// A structure size of 0 makes the dialog call fail at once, without a window.
BOOL CallOpenDialogWithBadRecord() {
  OPENFILENAMEA record{};
  return comdlg32::GetOpenFileNameA(&record);
}

BOOL CallOleInitialize() {
  HRESULT result = ole32::OleInitialize(nullptr);
  if (SUCCEEDED(result)) ole32::OleUninitialize();
  return SUCCEEDED(result);
}

BOOL CallShellAllocator() {
  IMalloc* allocator = nullptr;
  HRESULT result = shell32::SHGetMalloc(&allocator);
  if (allocator) allocator->Release();
  return SUCCEEDED(result);
}

struct LazyCase {
  const char* dll;
  BOOL (*call)();
  BOOL expected;
};

TEST(SystemFunction, LoadsItsDllOnlyOnTheFirstCall) {
  // ole32 first: shell32 brings it in, and comdlg32 brings shell32.
  const LazyCase cases[] = {
      {"ole32.dll", &CallOleInitialize, TRUE},
      {"shell32.dll", &CallShellAllocator, TRUE},
      {"comdlg32.dll", &CallOpenDialogWithBadRecord, FALSE},
  };
  for (const LazyCase& c : cases) {
    SCOPED_TRACE(c.dll);
    EXPECT_EQ(GetModuleHandleA(c.dll), nullptr);
    EXPECT_EQ(c.call(), c.expected);
    EXPECT_NE(GetModuleHandleA(c.dll), nullptr);
  }
}

TEST(SystemFunction, GivesTheSameAnswerAsTheDirectCall) {
  SystemFunction<decltype(&::GetCurrentProcessId)> processId{"kernel32.dll", "GetCurrentProcessId", 0};
  EXPECT_EQ(processId(), GetCurrentProcessId());
}

TEST(SystemFunction, ReturnsItsFailureWhenTheDllOrTheFunctionIsMissing) {
  struct Case {
    const char* dll;
    const char* name;
  };
  const Case cases[] = {
      {"no_such_library.dll", "SHGetMalloc"},
      {"shell32.dll", "NoSuchFunction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dll) + " " + c.name);
    SystemFunction<decltype(&::SHGetMalloc)> missing{c.dll, c.name, E_FAIL};
    IMalloc* allocator = nullptr;
    EXPECT_EQ(missing(&allocator), E_FAIL);
    EXPECT_EQ(allocator, nullptr);
  }
}

TEST(SystemFunction, CallsAFunctionWithoutAResultAndSkipsItWhenMissing) {
  SystemFunction<decltype(&::SetLastError)> setLastError{"kernel32.dll", "SetLastError"};
  setLastError(12345);
  EXPECT_EQ(GetLastError(), 12345u);
  SystemFunction<decltype(&::SetLastError)> missing{"no_such_library.dll", "SetLastError"};
  missing(54321);
  EXPECT_NE(GetLastError(), 54321u);
}

DWORD WINAPI FixedProcessId() { return 12345; }
DWORD WINAPI OtherProcessId() { return 54321; }

TEST(SystemFunction, TakesAReplacementAndGivesTheOriginalBack) {
  SystemFunction<decltype(&::GetCurrentProcessId)> processId{"kernel32.dll", "GetCurrentProcessId", 0};
  {
    SystemFunctionReplacement fixed(processId, &FixedProcessId);
    EXPECT_EQ(processId(), 12345u);
    ASSERT_NE(fixed.Original(), nullptr);
    EXPECT_EQ(fixed.Original()(), GetCurrentProcessId());
    {
      // Nested: each scope puts back what it found.
      SystemFunctionReplacement other(processId, &OtherProcessId);
      EXPECT_EQ(processId(), 54321u);
      EXPECT_EQ(other.Original(), &FixedProcessId);
    }
    EXPECT_EQ(processId(), 12345u);
  }
  EXPECT_EQ(processId(), GetCurrentProcessId());
}

}  // namespace
}  // namespace vantrell
