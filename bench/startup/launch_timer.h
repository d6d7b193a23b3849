#pragma once
// One launch of a Windows program: the time from CreateProcess to its first visible top-level
// window, and its resident memory a while after that window appeared.
#include <cstddef>
#include <optional>
#include <string>

namespace vantrell::bench {

struct LaunchFigures {
  double msToWindow = 0;
  std::size_t residentBytes = 0;
};

// Starts `commandLine`, waits for its window, lets it sit `settleMs`, reads its resident set
// and closes it. Nothing when it cannot be started or shows no window within a minute.
std::optional<LaunchFigures> TimeLaunch(const std::string& commandLine, unsigned settleMs);

}  // namespace vantrell::bench
