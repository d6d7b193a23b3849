#pragma once
// RAII owners for what the folder picker borrows from COM and the shell: interface
// references, memory of the shell's task allocator, one COM initialisation, the error mode.
#include <windows.h>
#include <objidl.h>

#include <utility>

#include "platform/win32/ole_functions.h"

namespace vantrell {

template <typename Interface>
class ComReference {
 public:
  ComReference() = default;
  ~ComReference() {
    if (pointer_) pointer_->Release();
  }
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For functions that hand out a reference.
  Interface** Put() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// A block of the shell's task allocator, given back to it at the end.
template <typename T>
class ShellMemory {
 public:
  ShellMemory(IMalloc& allocator, T* block) : allocator_(allocator), block_(block) {}
  ~ShellMemory() {
    if (block_) allocator_.Free(block_);
  }
  ShellMemory(const ShellMemory&) = delete;
  ShellMemory& operator=(const ShellMemory&) = delete;

  T* Get() const { return block_; }
  explicit operator bool() const { return block_ != nullptr; }

 private:
  IMalloc& allocator_;
  T* block_;
};

// One apartment-threaded COM initialisation of this thread, released at the end when it
// took (it nests inside the program's own).
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(ole32::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialised_) ole32::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};

// The process error mode for one scope.
class ErrorModeScope {
 public:
  explicit ErrorModeScope(UINT mode) : previous_(SetErrorMode(mode)) {}
  ~ErrorModeScope() { SetErrorMode(previous_); }
  ErrorModeScope(const ErrorModeScope&) = delete;
  ErrorModeScope& operator=(const ErrorModeScope&) = delete;

 private:
  UINT previous_;
};

}  // namespace vantrell
