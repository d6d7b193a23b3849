#pragma once
// Starting the Unix commands of the start-up benchmark: Wine with a Windows program, or
// Wine with the benchmark's registry tool.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrell::bench {

// Starts `command` (searched for on PATH) and returns its process id, or -1.
pid_t StartProcess(const std::vector<std::string>& command);
// Waits up to `timeoutMs` for the process to end; true when it did.
bool WaitForExit(pid_t process, unsigned timeoutMs);
// Runs `command` to its end and returns what it printed, or nothing when it could not be run or failed.
std::optional<std::string> RunForOutput(const std::vector<std::string>& command);

}  // namespace vantrell::bench
