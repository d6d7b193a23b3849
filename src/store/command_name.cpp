#include "store/command_name.h"

#include <algorithm>

namespace vantrell {

namespace {

constexpr char kExtension[] = ".exe";
constexpr std::size_t kExtensionLength = sizeof(kExtension) - 1;
constexpr char kCharactersNotInFileNames[] = "\\/:*?\"<>|";

// ASCII only: the result must not depend on the process locale.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsExtensionAt(const std::string& text, std::size_t at) {
  if (text.size() - at < kExtensionLength) {
    return false;
  }
  for (std::size_t i = 0; i < kExtensionLength; ++i) {
    if (LowerAscii(text[at + i]) != kExtension[i]) {
      return false;
    }
  }
  return true;
}

std::string RemoveExtensionsIgnoringCase(const std::string& text) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (IsExtensionAt(text, at)) {
      at += kExtensionLength;
    } else {
      result += text[at++];
    }
  }
  return result;
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimBlanksAndControls(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string NormaliseCommandName(std::string& fieldText) {
  fieldText = RemoveExtensionsIgnoringCase(fieldText);
  if (fieldText.find(' ') != std::string::npos) {
    fieldText.erase(std::remove(fieldText.begin(), fieldText.end(), ' '), fieldText.end());
  }
  // Nothing left but ".exe" would be an entry no one can type at the Run prompt.
  const std::string stem = TrimBlanksAndControls(fieldText);
  return stem.empty() ? std::string() : TrimBlanksAndControls(fieldText + kExtension);
}

bool IsFileNameLegal(const std::string& keyName) {
  const bool hasControl =
      std::any_of(keyName.begin(), keyName.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
  return !hasControl && keyName.find_first_of(kCharactersNotInFileNames) == std::string::npos;
}

}  // namespace vantrell
