#pragma once
// What the window and the command line say when another computer's registry could not be
// reached: the computer, then why.
#include <string>
#include <string_view>

#include "platform/registry_api.h"

namespace vantrell {

// "Could not connect to <computer>: <reason>." with the name rule's reason for a name it
// refuses (ComputerRegistry::Connect's kInvalidComputerName), the system's message otherwise.
std::string ConnectFailureText(std::string_view computer, RegStatus status);

}  // namespace vantrell
