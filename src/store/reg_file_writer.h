#pragma once
// Writing App Paths entries as a registry file (.reg), as the system's registry editor writes
// one: "Windows Registry Editor Version 5.00", UTF-16LE with its byte-order mark, CRLF; every
// key, then its values, then its subkeys. A REG_SZ is "text" with \ and " escaped, a DWORD of
// four bytes dword:xxxxxxxx, anything else hex(N): (hex: for REG_BINARY, hex(2): for
// REG_EXPAND_SZ, hex(7): for REG_MULTI_SZ), its bytes continued with '\' on lines of at most 80
// characters. A REG_SZ that the quoted form would not give back byte for byte (no closing NUL,
// a NUL inside, a line break) is written as hex(1):. The file first names the view's App Paths
// key, without values.
//
//   RegFileExport out = ExportAppPathEntries(api, AppPathsView::Machine, {});  // every entry
//   RegFileExport some = ExportAppPathEntries(api, view, {"a.exe", "b.exe"});   // list captions
//   if (out.outcome == ExportOutcome::Written) write out.bytes to the file
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/key_snapshot.h"

namespace vantrell {

// The file's bytes for the entries, each read whole, below the view's App Paths key. Null when
// an entry or value has a name holding a line break, which the format cannot hold.
std::optional<std::vector<std::uint8_t>> RegFileBytes(AppPathsView view, const std::vector<KeySnapshot>& entries);

enum class ExportOutcome {
  Written,
  AppPathsUnavailable,  // the view's App Paths cannot be read
  EntryUnreadable,      // an entry could not be read whole (entry names it): nothing written
  NameNotWritable,      // an entry holds a name with a line break (entry names it): nothing written
};

struct RegFileExport {
  ExportOutcome outcome = ExportOutcome::AppPathsUnavailable;
  std::vector<std::uint8_t> bytes;
  std::size_t entries = 0;  // how many the file holds
  std::string entry;        // the entry that stopped it, as the list shows its name
};

// Reads the view's entries whose list captions (their names as UTF-8) are given, or all of them
// when none are, in registry order, and makes the file of them.
RegFileExport ExportAppPathEntries(RegistryApi& api, AppPathsView view, const std::vector<std::string>& captions);

}  // namespace vantrell
