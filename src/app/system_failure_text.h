#pragma once
// What the window says when the system refused a step: what failed, then the system's own
// message for the error.
#include <cstdint>
#include <string>

namespace vantrell {

// "<what>: <message>." with the system's message (as FormatMessage gives it, ending in a line
// break) trimmed; "<what>: error <code>." when the system has no message for the code.
std::string SystemFailureText(const std::string& what, const std::string& systemMessage, std::uint32_t code);

}  // namespace vantrell
