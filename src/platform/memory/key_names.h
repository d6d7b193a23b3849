#pragma once
// Registry key and value names compare without regard to letter case. The in-memory
// registry folds ASCII letters to upper case, as Windows does when it sorts subkeys
// (Wine folds to lower case, so names holding [ \ ] ^ _ ` sort differently there).
// Bytes above 127 are compared as they are.
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

bool SameRegistryName(std::string_view a, std::string_view b);
// True when a sorts before b in the subkey enumeration order.
bool RegistryNameLess(std::string_view a, std::string_view b);
// True when path is ancestor itself or lies below it ("A\B" is within "a", "AB" is not).
bool KeyPathIsWithin(std::string_view path, std::string_view ancestor);

// Splits a subkey path at its backslashes. One trailing backslash is allowed (it names the
// same key); an empty component anywhere else makes the path invalid and returns false.
bool SplitKeyPath(std::string_view path, std::vector<std::string>& components);

}  // namespace vantrell
