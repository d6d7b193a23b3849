#include "app/win32/connect_failure_text.h"

#include "app/error_text.h"
#include "app/system_failure_text.h"
#include "app/win32/system_message.h"
#include "platform/computer_name.h"
#include "platform/computer_registry.h"

namespace vantrell {

std::string ConnectFailureText(std::string_view computer, RegStatus status) {
  const std::string what = "Could not connect to " + std::string(BareComputerName(computer));
  if (status == kInvalidComputerName) {
    if (const std::string problem = ComputerNameProblem(computer); !problem.empty()) {
      return ErrorBoxText(what + ": " + problem);
    }
  }
  const auto code = static_cast<DWORD>(status);
  return SystemFailureText(what, SystemMessage(code), code);
}

}  // namespace vantrell
