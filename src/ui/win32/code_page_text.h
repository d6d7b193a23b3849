#pragma once
// The program's text (the ANSI code page, UTF-8 under its manifest) to and from UTF-16, for
// the few calls that only come in UTF-16 or whose ANSI form cuts long text short.
#include <string>

namespace vantrell {

std::wstring WideText(const std::string& text);
// Null gives empty text.
std::string AnsiText(const wchar_t* wide);

}  // namespace vantrell
