#pragma once
// Owners for GDI and window-manager handles, one per kind: each gives its handle back with the
// call that matches how it was had, on every way out of a scope, and each moves to a new owner.
#include <windows.h>

#include <utility>

#include "platform/win32/owned_handle.h"

namespace vantrell {

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DestroyIconHandle {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct DestroyCursorHandle {
  void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
};

// A bitmap, brush, font, pen or palette (DeleteObject).
template <typename Handle>
using GdiObject = OwnedHandle<Handle, DeleteGdiObject>;
using OwnedIcon = OwnedHandle<HICON, DestroyIconHandle>;
using OwnedCursor = OwnedHandle<HCURSOR, DestroyCursorHandle>;

// A device context, given back as it was had: DeleteDC for a memory context, ReleaseDC for a
// window's or the screen's. MemoryDc and WindowDc make one of each.
class DeviceContext {
 public:
  DeviceContext() = default;
  ~DeviceContext() { Reset(); }
  DeviceContext(DeviceContext&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), window_(other.window_), memory_(other.memory_) {}
  DeviceContext& operator=(DeviceContext&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
      window_ = other.window_;
      memory_ = other.memory_;
    }
    return *this;
  }
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 protected:
  DeviceContext(HDC dc, HWND window, bool memory) : dc_(dc), window_(window), memory_(memory) {}

 private:
  void Reset() {
    if (!dc_) return;
    if (memory_) {
      DeleteDC(dc_);
    } else {
      ReleaseDC(window_, dc_);
    }
    dc_ = nullptr;
  }

  HDC dc_ = nullptr;
  HWND window_ = nullptr;  // whose context it is, for ReleaseDC
  bool memory_ = false;
};

// A memory device context (CreateCompatibleDC / DeleteDC).
class MemoryDc : public DeviceContext {
 public:
  explicit MemoryDc(HDC compatibleWith) : DeviceContext(CreateCompatibleDC(compatibleWith), nullptr, true) {}
};

// A window's or the screen's device context (GetDC / ReleaseDC).
class WindowDc : public DeviceContext {
 public:
  explicit WindowDc(HWND window) : DeviceContext(GetDC(window), window, false) {}
};

// The device context of one WM_PAINT (BeginPaint / EndPaint). It answers that message alone,
// so it does not move.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDc() { EndPaint(window_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  HDC Get() const { return dc_; }
  // What is to be painted, in client coordinates.
  const RECT& Dirty() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// An object selected into a device context until the owner ends (the one selected before is
// put back).
class SelectedObject {
 public:
  SelectedObject() = default;
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() { Reset(); }
  SelectedObject(SelectedObject&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), previous_(std::exchange(other.previous_, nullptr)) {}
  SelectedObject& operator=(SelectedObject&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
      previous_ = std::exchange(other.previous_, nullptr);
    }
    return *this;
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  void Reset() {
    if (dc_) SelectObject(dc_, previous_);
    dc_ = nullptr;
    previous_ = nullptr;
  }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace vantrell
