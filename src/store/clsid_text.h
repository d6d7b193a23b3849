#pragma once
// The text form of a class identifier as the shell reads it from the registry.
#include <string_view>

namespace vantrell {

// True for "{" 8, 4, 4, 4 and 12 hex digits joined by hyphens "}", of either letter case, and
// nothing else: no spaces, no missing braces.
bool IsBracedClsid(std::string_view text);

}  // namespace vantrell
