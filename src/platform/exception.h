#pragma once
// The common base of every error the program raises on purpose. The message is what
// the error box shows (after its full-stop rule).
#include <stdexcept>
#include <string>

namespace vantrell {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  const std::string Message() const { return what(); }
};

}  // namespace vantrell
