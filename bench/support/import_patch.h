#pragma once
// One function that a loaded module imports, replaced in that module's import address table
// only (the rest of the process still calls the real one), and put back on destruction. For
// benchmarks that time what a system library does inside its own calls.
#include <windows.h>

#include <vector>

namespace vantrell::bench {

class ImportPatch {
 public:
  // Every import slot of `module` that holds `original` is made to hold `replacement`.
  ImportPatch(HMODULE module, const void* original, const void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // False when the module imports `original` nowhere (it calls it some other way, or not at all).
  bool Patched() const { return !slots_.empty(); }

 private:
  std::vector<void**> slots_;
  void* original_;
};

// The module holding `address` (a window procedure, say), or null.
HMODULE ModuleOf(const void* address);

}  // namespace vantrell::bench
