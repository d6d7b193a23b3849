#pragma once
// A block of memory inside another process, for the control messages whose pointers the
// system does not carry across processes (list view items, status bar text, tree items).
#include <windows.h>

#include <cstddef>

namespace vantrell::e2e {

class RemoteMemory {
 public:
  RemoteMemory(HANDLE process, std::size_t size);
  ~RemoteMemory();
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  // The block's address as the other process sees it, `offset` bytes in.
  void* At(std::size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
  LPARAM AsLParam(std::size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }

  void Write(const void* data, std::size_t size, std::size_t offset = 0);
  void Read(void* data, std::size_t size, std::size_t offset = 0) const;

  template <typename T>
  void WriteValue(const T& value, std::size_t offset = 0) { Write(&value, sizeof value, offset); }
  template <typename T>
  T ReadValue(std::size_t offset = 0) const {
    T value{};
    Read(&value, sizeof value, offset);
    return value;
  }

 private:
  HANDLE process_;
  std::size_t size_;
  void* address_;
};

}  // namespace vantrell::e2e
