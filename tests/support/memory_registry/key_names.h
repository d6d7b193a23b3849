#pragma once
// Key paths and the order of names in the in-memory registry. Names compare as
// registry_name_case.h says; subkeys enumerate in the order of their folded units, that is
// with letters folded to upper case, as Windows sorts them. Wine folds to lower case, so
// names holding [ \ ] ^ _ ` sort differently there, as do letters whose two cases fall on
// either side of other letters (ÿ against Latin Extended-A, Ѐ to Џ against А to я).
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// True when a sorts before b in the subkey enumeration order.
bool RegistryNameLess(std::u16string_view a, std::u16string_view b);

// The call log's UTF-8 paths, compared as the registry compares names.
bool SameKeyPath(std::string_view a, std::string_view b);
// True when path is ancestor itself or lies below it ("A\B" is within "a", "AB" is not).
bool KeyPathIsWithin(std::string_view path, std::string_view ancestor);

// Splits a subkey path at its backslashes. One trailing backslash is allowed (it names the
// same key); an empty component anywhere else makes the path invalid and returns false.
bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string>& components);

}  // namespace vantrell
