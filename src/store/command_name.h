#pragma once
// The rules that turn the command-name field into the name of an App Paths subkey.
#include <string>

namespace vantrell {

// Rewrites the field text the way the user then sees it and returns the key name: every
// ".exe" in any letter case is removed in one left-to-right pass; if the text then holds
// spaces, they are removed; the key name is that text + ".exe", trimmed of leading and
// trailing characters of code 32 or less. Empty when nothing but such characters is left.
std::string NormaliseCommandName(std::string& fieldText);

// True when the key name could be a Windows file name: none of \ / : * ? " < > | and no
// control character. Without a backslash it also names exactly one key below App Paths.
bool IsFileNameLegal(const std::string& keyName);

}  // namespace vantrell
