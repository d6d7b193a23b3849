#pragma once
// One launch of a Windows program under Wine, watched from the X server: the time from
// starting `wine PROGRAM` to the X server mapping the first top-level window of that process
// (when it can first be seen), and its resident memory a while after.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrell::bench {

struct LaunchFigures {
  double msToMap = 0;
  std::size_t residentBytes = 0;
};

// Starts `command`, waits for its window to be mapped, lets it sit `settleMs`, reads its
// resident set, hands the window's X id to `whileShown` and asks the window to close as the
// window manager's close button would. Nothing when it cannot be started, maps no window
// within a minute, or `whileShown` says no.
std::optional<LaunchFigures> TimeLaunch(const std::vector<std::string>& command, unsigned settleMs,
                                        const std::function<bool(unsigned long window)>& whileShown);

}  // namespace vantrell::bench
