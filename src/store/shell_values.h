#pragma once
// The values the shell defines for an App Paths entry besides its executable and "Path", as the
// details dialog edits them: two on/off flags and two texts. Every other value of the entry is
// shown only, never changed.
#include <cstddef>
#include <string>

#include "store/key_snapshot.h"

namespace vantrell {

inline constexpr char16_t kUseUrlName[] = u"UseUrl";
inline constexpr char16_t kDontUseDesktopChangeRouterName[] = u"DontUseDesktopChangeRouter";
inline constexpr char16_t kSupportedProtocolsName[] = u"SupportedProtocols";
inline constexpr char16_t kDropTargetName[] = u"DropTarget";

// A list of protocols is a line of short words; anything longer is a mistake.
inline constexpr std::size_t kMaxSupportedProtocolsLength = 1024;

// What the dialog's editors hold, in UTF-8.
struct ShellValues {
  bool useUrl = false;                      // a REG_DWORD other than 0
  bool dontUseDesktopChangeRouter = false;  // the same
  std::string supportedProtocols;           // a text value's text; empty when missing or not text
  std::string dropTarget;
  bool operator==(const ShellValues&) const = default;
};

// How the entry's values show in the editors.
ShellValues ShellValuesOf(const KeySnapshot& entry);

enum class ShellValuesCheck {
  Valid,
  DropTargetNotAClsid,      // neither empty nor of the form {8-4-4-4-12 hex digits}
  ProtocolsTooLong,         // past kMaxSupportedProtocolsLength
};
// Looks only at what the editors changed from `shown`: a value left as it was is no mistake of
// the user's.
ShellValuesCheck CheckShellValues(const ShellValues& shown, const ShellValues& wanted);

// The entry with what the editors changed from `shown` to `wanted`, and nothing else: a flag
// turned on is REG_DWORD 1, one turned off is removed; a text changed is written (a REG_EXPAND_SZ
// stays one, anything else becomes REG_SZ), one cleared is removed. A value left as it was shown
// keeps its type and data, however odd.
KeySnapshot WithShellValues(const KeySnapshot& entry, const ShellValues& shown, const ShellValues& wanted);

}  // namespace vantrell
