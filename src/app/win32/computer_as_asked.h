#pragma once
// The computer whose registry a console command is run on.
#include <optional>
#include <string>

#include "platform/computer_registry.h"
#include "store/app_paths_view.h"
#include "store/missing_file_check.h"

namespace vantrell {

// Connects `registry` to `computer` when one is named (it stays on this computer otherwise);
// what to say when that cannot be done: the connection failed, or the view is the current
// user's, which another computer's registry does not offer.
std::optional<std::string> ConnectAsAsked(ComputerRegistry& registry, const std::optional<std::string>& computer,
                                          AppPathsView view);

// The files the entries' paths name, as the commands look at them: this computer's. Another
// computer's paths lead elsewhere than to this computer's files, so none of them is looked at
// there: each is Unknown, never marked missing, and add writes it only with --force.
FileLookup FileLookupFor(const std::optional<std::string>& computer);

}  // namespace vantrell
