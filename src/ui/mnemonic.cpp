#include "ui/mnemonic.h"

#include <cctype>

namespace vantrell {

char MnemonicOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1];
    ++i;  // "&&" is a plain "&"
  }
  return 0;
}

bool IsMnemonic(char key, std::string_view caption) {
  const char mnemonic = MnemonicOf(caption);
  if (mnemonic == 0 || key == 0) return false;
  const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  return upper(mnemonic) == upper(key);
}

}  // namespace vantrell
