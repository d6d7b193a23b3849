#pragma once
// Paths as a user types or pastes them into the fields: which ones mean the same file from
// every folder a program starts in, and the text and type such a path is written as.
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrell {

// The text without one pair of double quotes around the whole of it.
std::string WithoutSurroundingQuotes(std::string_view text);

// A drive letter, a colon and a backslash (C:\...), or a network path (\\server\...). A path
// without a drive ("\tool.exe") means another file on every drive a program starts on.
bool IsAbsolutePath(std::string_view path);

// An absolute path, or one that starts with a %NAME% reference (which the system makes one).
bool IsFullPath(std::string_view path);

// Every folder of a list separated by ';' is a full path, each without its own quotes; empty
// parts (a trailing ';') are skipped.
bool EveryFolderIsFull(std::string_view folders);

// The type a changed text value is written as: REG_EXPAND_SZ when the text holds a %NAME%
// reference, since the shell expands no other; otherwise the text type the value has
// (`storedType`, REG_NONE for a new value), REG_SZ for a new one or one that was not text.
std::uint32_t TypeForTypedText(std::string_view text, std::uint32_t storedType);

}  // namespace vantrell
