#pragma once
// The mnemonic of a caption: the character after a single "&" ("&&" stands for a plain "&"),
// pressed with Alt to reach the control the caption names.
#include <string_view>

namespace vantrell {

// The caption's mnemonic character, or 0 when it has none.
char MnemonicOf(std::string_view caption);

// Whether `key` is the caption's mnemonic; letters match in either case.
bool IsMnemonic(char key, std::string_view caption);

}  // namespace vantrell
