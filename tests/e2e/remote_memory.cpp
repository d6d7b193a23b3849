#include "e2e/remote_memory.h"

#include <stdexcept>

namespace vantrell::e2e {

RemoteMemory::RemoteMemory(HANDLE process, std::size_t size)
    : process_(process),
      size_(size),
      address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
  if (!address_) throw std::runtime_error("VirtualAllocEx failed");
}

RemoteMemory::~RemoteMemory() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }

void RemoteMemory::Write(const void* data, std::size_t size, std::size_t offset) {
  if (offset + size > size_ || !WriteProcessMemory(process_, At(offset), data, size, nullptr)) {
    throw std::runtime_error("WriteProcessMemory failed");
  }
}

void RemoteMemory::Read(void* data, std::size_t size, std::size_t offset) const {
  if (offset + size > size_ || !ReadProcessMemory(process_, At(offset), data, size, nullptr)) {
    throw std::runtime_error("ReadProcessMemory failed");
  }
}

}  // namespace vantrell::e2e
