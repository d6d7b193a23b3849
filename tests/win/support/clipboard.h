#pragma once
// The system clipboard as a test reads and fills it.
#include <windows.h>

#include <optional>
#include <string>

namespace vantrell::test {

// The clipboard's CF_TEXT (bytes) or CF_UNICODETEXT (UTF-16) text, up to its first NUL;
// nothing when the clipboard cannot be opened or holds no text in that format.
std::optional<std::string> ClipboardText();
std::optional<std::wstring> ClipboardWideText();

// Empties the clipboard and leaves `text` on it as CF_TEXT.
void PutOnClipboard(const std::string& text);

}  // namespace vantrell::test
