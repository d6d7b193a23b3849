#pragma once
// A function of a system DLL that is loaded on its first call, so that DLLs only a dialog
// needs stay out of start-up. The DLL is looked for in System32 only.
#include <windows.h>

#include <type_traits>

namespace vantrell {

// The module of `dll`, loaded from System32 on first use; null when it cannot be loaded.
HMODULE SystemModule(const char* dll);

template <typename Function>
class SystemFunction;
template <typename Function>
class SystemFunctionReplacement;

template <typename Result, typename... Args>
class SystemFunction<Result(WINAPI*)(Args...)> {
 public:
  using Pointer = Result(WINAPI*)(Args...);
  struct NoResult {};
  using Failure = std::conditional_t<std::is_void_v<Result>, NoResult, Result>;

  // `failure` is what a call returns when the DLL or the function cannot be found.
  constexpr SystemFunction(const char* dll, const char* name, Failure failure)
    requires(!std::is_void_v<Result>)
      : dll_(dll), name_(name), failure_(failure) {}
  // A function without a result does nothing then.
  constexpr SystemFunction(const char* dll, const char* name)
    requires std::is_void_v<Result>
      : dll_(dll), name_(name) {}

  Result operator()(Args... args) {
    Pointer function = Resolve();
    if constexpr (std::is_void_v<Result>) {
      if (function) function(args...);
    } else {
      return function ? function(args...) : failure_;
    }
  }

  // A replacement is put in and taken out only by a SystemFunctionReplacement, so none
  // outlives the scope that made it.
  template <typename>
  friend class SystemFunctionReplacement;

 private:
  Pointer Replace(Pointer replacement) {
    Pointer previous = Resolve();
    function_ = replacement;
    return previous;
  }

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
  Failure failure_{};
  Pointer function_ = nullptr;
};

// Puts `replacement` in a system function's place for as long as it lives, so that a test can
// watch the calls; what was there before comes back when it goes.
template <typename Function>
class SystemFunctionReplacement {
 public:
  using Pointer = typename SystemFunction<Function>::Pointer;

  SystemFunctionReplacement(SystemFunction<Function>& function, Pointer replacement)
      : function_(function), original_(function.Replace(replacement)) {}
  ~SystemFunctionReplacement() { function_.Replace(original_); }
  SystemFunctionReplacement(const SystemFunctionReplacement&) = delete;
  SystemFunctionReplacement& operator=(const SystemFunctionReplacement&) = delete;

  // The function that was in place: the system's, or null when it cannot be found.
  Pointer Original() const { return original_; }

 private:
  SystemFunction<Function>& function_;
  Pointer original_;
};

}  // namespace vantrell
