#pragma once
// A registry file (.reg) as read: its keys in file order, each with the values it names, and
// the bounds a file is read within. The parser (reg_file_parser.h) makes it; the import's
// plan (reg_file_plan.h) checks where its keys lie and what they change.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrell {

// Past any of these the file is refused without reading further: App Paths entries are a few
// values each, so a file this large is no export of them, and holding it would cost too much.
inline constexpr std::size_t kRegFileMaxBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kRegFileMaxLineBytes = 1024 * 1024;  // a line with its continuations
inline constexpr std::size_t kRegFileMaxKeys = 100000;

struct RegFileValue {
  std::u16string name;  // empty for the default value (@)
  bool remove = false;  // "name"=-
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;  // as the registry stores it: text as UTF-16LE with its NUL
  std::size_t line = 0;            // where the value starts, from 1
  bool operator==(const RegFileValue&) const = default;
};

struct RegFileKey {
  std::u16string path;  // as written between the brackets, the leading '-' of a deletion left off
  bool remove = false;  // [-path]
  std::vector<RegFileValue> values;
  std::size_t line = 0;
  bool operator==(const RegFileKey&) const = default;
};

enum class RegFileProblem {
  TooLarge,             // the file is over kRegFileMaxBytes
  LineTooLong,          // a line (with its continuations) is over kRegFileMaxLineBytes
  TooManyKeys,          // over kRegFileMaxKeys keys
  NotText,              // not valid UTF-8, or UTF-16 cut in the middle of a unit
  NoHeader,             // the first line is neither header a registry file starts with
  Unreadable,           // a line the format has no meaning for
  ValueOutsideKey,      // a value before the first key
  ValueOfDeletedKey,    // a value below [-key]
  BadString,            // a quoted text that does not end, or an escape the format has not
  BadNumber,            // dword: without one to eight hex digits
  BadBytes,             // hex: with something other than bytes in hex between its commas
  ContinuationAtEnd,    // a line continued with '\' at the end of the file
  ValueNameTooLong,     // a value name past what the registry takes
  OutsideAppPaths,      // a key not below an App Paths key of the three views
  EmptyKeyName,         // a key path with an empty name in it
  KeyNameTooLong,       // a key name over 255 units
  AppPathsDeleted,      // [-...\App Paths]
  ValueOfAppPaths,      // a value (or its deletion) on App Paths itself
  CannotHoldEntry,      // an entry of the registry the file changes could not be read whole
  AppPathsUnavailable,  // the App Paths key of a view the file changes cannot be opened
};

// Why a file is refused, and the first line that shows it (0 when it is the whole file).
struct RegFileRefusal {
  RegFileProblem problem = RegFileProblem::Unreadable;
  std::size_t line = 0;
  std::u16string entry;  // the entry, for CannotHoldEntry
  bool operator==(const RegFileRefusal&) const = default;
};

struct RegFile {
  std::vector<RegFileKey> keys;
  std::optional<RegFileRefusal> refusal;  // set: keys is empty, and nothing may be written
};

// The message a user reads for a refusal: what is wrong, and on which line.
std::string RegFileRefusalText(const RegFileRefusal& refusal);

}  // namespace vantrell
