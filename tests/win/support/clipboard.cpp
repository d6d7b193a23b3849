#include "win/support/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vantrell::test {

namespace {

template <typename Char>
std::optional<std::basic_string<Char>> ClipboardContents(UINT format) {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::basic_string<Char>> text;
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace

std::optional<std::string> ClipboardText() { return ClipboardContents<char>(CF_TEXT); }

std::optional<std::wstring> ClipboardWideText() { return ClipboardContents<wchar_t>(CF_UNICODETEXT); }

void PutOnClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

}  // namespace vantrell::test
