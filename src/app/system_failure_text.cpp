#include "app/system_failure_text.h"

#include "app/error_text.h"

namespace vantrell {

std::string SystemFailureText(const std::string& what, const std::string& systemMessage, std::uint32_t code) {
  const std::size_t end = systemMessage.find_last_not_of(" \t\r\n");
  const std::string message =
      end == std::string::npos ? "error " + std::to_string(code) : systemMessage.substr(0, end + 1);
  return ErrorBoxText(what + ": " + message);
}

}  // namespace vantrell
