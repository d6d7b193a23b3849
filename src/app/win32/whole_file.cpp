#include "app/win32/whole_file.h"

#include "platform/win32/owned_handle.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

struct CloseFile {
  void operator()(HANDLE file) const { CloseHandle(file); }
};
using OwnedFile = OwnedHandle<HANDLE, CloseFile>;

OwnedFile OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
  const HANDLE file = CreateFileW(WideText(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes, DWORD& error) {
  const OwnedFile file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size)) {
    error = GetLastError();
    return FileRead::Failed;
  }
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) return FileRead::TooLarge;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()) {
    error = GetLastError();
    bytes.clear();
    return FileRead::Failed;
  }
  return FileRead::Read;
}

DWORD WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Written beside its place first and moved there once whole: a failed write leaves no half
  // file, and a file that was there stays as it was.
  const std::wstring target = WideText(path);
  const std::wstring partial = target + L".vantrell-partial";
  DWORD error = 0;
  {
    const HANDLE opened = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return GetLastError();
    const OwnedFile file(opened);
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        !FlushFileBuffers(file.Get())) {
      error = GetLastError();
    } else if (written != bytes.size()) {
      error = ERROR_WRITE_FAULT;
    }
  }
  if (error == 0 && !MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = GetLastError();
  }
  if (error != 0) DeleteFileW(partial.c_str());
  return error;
}

}  // namespace vantrell
