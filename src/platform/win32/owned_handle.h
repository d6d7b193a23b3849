#pragma once
// One movable owner for a handle that a single call gives back; the GDI, icon, cursor and
// registry key owners are made from it.
#include <utility>

namespace vantrell {

// A handle that one call taking the handle alone gives back (`Destroy`).
template <typename Handle, typename Destroy>
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(Handle handle) : handle_(handle) {}
  ~OwnedHandle() { Reset(); }
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(Handle handle = nullptr) {
    if (handle_) Destroy{}(handle_);
    handle_ = handle;
  }
  // The slot a call writes a new handle into; the handle then belongs here. Only while none is
  // held.
  Handle* Receive() { return &handle_; }
  // Hands the handle over to a new owner.
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  Handle handle_ = nullptr;
};

}  // namespace vantrell
