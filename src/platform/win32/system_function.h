#pragma once
// A function of a system DLL that is loaded on its first call, so that DLLs only a dialog
// needs stay out of start-up. The DLL is looked for in System32 only.
#include <windows.h>

namespace vantrell {

// The module of `dll`, loaded from System32 on first use; null when it cannot be loaded.
HMODULE SystemModule(const char* dll);

template <typename Function>
class SystemFunction;

template <typename Result, typename... Args>
class SystemFunction<Result(WINAPI*)(Args...)> {
 public:
  using Pointer = Result(WINAPI*)(Args...);

  // `failure` is what a call returns when the DLL or the function cannot be found.
  constexpr SystemFunction(const char* dll, const char* name, Result failure)
      : dll_(dll), name_(name), failure_(failure) {}

  Result operator()(Args... args) {
    Pointer function = Resolve();
    return function ? function(args...) : failure_;
  }

  // Puts `replacement` in the function's place and returns what was there, so that a test
  // can watch the calls; handing the old one back restores it.
  Pointer Replace(Pointer replacement) {
    Pointer previous = Resolve();
    function_ = replacement;
    return previous;
  }

 private:
  Pointer Resolve() {
    if (!function_) {
      if (HMODULE module = SystemModule(dll_)) {
        function_ = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name_)));
      }
    }
    return function_;
  }

  const char* dll_;
  const char* name_;
  Result failure_;
  Pointer function_ = nullptr;
};

}  // namespace vantrell
