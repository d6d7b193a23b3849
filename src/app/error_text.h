#pragma once
// The text of the error box for an error's message.
#include <string>

namespace vantrell {

// The message with a full stop appended when it is not empty and its last byte sorts after '.'
// (letters and digits do; a closing quote, a bracket or an exclamation mark does not). Bytes are
// compared unsigned, so a message ending in a character of the upper half of the ANSI code page
// (an accented letter, say) gets its full stop too.
std::string ErrorBoxText(const std::string& message);

}  // namespace vantrell
