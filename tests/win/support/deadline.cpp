#include "win/support/deadline.h"

#include <cstdlib>
#include <sstream>

namespace vantrell::test {

double DeadlineScale() {
  static const double scale = [] {
    const char* setting = std::getenv("VANTRELL_DEADLINE_SCALE");
    const double value = setting ? std::strtod(setting, nullptr) : 1.0;
    return value > 0 ? value : 1.0;
  }();
  return scale;
}

unsigned ScaledMs(unsigned baseMs) { return static_cast<unsigned>(baseMs * DeadlineScale()); }

std::string DeadlineText(unsigned scaledMs) {
  std::ostringstream text;
  text << scaledMs / 1000.0 << " s";
  return text.str();
}

}  // namespace vantrell::test
