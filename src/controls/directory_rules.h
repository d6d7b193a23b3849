#pragma once
// The rules of the directory field that need no window: the folder the picker starts in, what a
// confirmed folder does to the field, and where the folder picker and the file-open dialog are
// placed on their monitor.
#include <optional>
#include <string>

#include "ui/geometry.h"
#include "controls/file_name_rules.h"

namespace vantrell {

// Where a browse of the directory field starts: the field's text, else InitialDir; a start that
// does not name an existing directory (an empty one included) becomes empty. The working
// directory is changed to a non-empty start unless NoChangeDir is set.
struct DirectoryBrowseStart {
  std::string folder;
  bool changeWorkingDirectory = false;

  bool operator==(const DirectoryBrowseStart&) const = default;
};
DirectoryBrowseStart DirectoryBrowseStartFor(const std::string& text, const std::string& initialDir,
                                             bool noChangeDir,
                                             const DirectoryExists& directoryExists);

// After the picker confirmed `chosen` (exactly as it returned it): the field's new text (with
// MultipleDirs a non-empty text gets ";" and the folder appended) and the new InitialDir, nullopt
// when it stays (the chosen path is empty or no existing directory).
struct DirectoryChoice {
  std::string text;
  std::optional<std::string> initialDir;

  bool operator==(const DirectoryChoice&) const = default;
};
DirectoryChoice ApplyChosenDirectory(const std::string& text, const std::string& chosen,
                                     bool multipleDirs, const DirectoryExists& directoryExists);

// The folder picker's bounds after centring within the monitor's bounds (its size kept). Offsets
// are halved with rounding toward zero, so a dialog larger than the monitor starts left of or
// above it.
Bounds CentreOnMonitor(const Bounds& monitor, const Bounds& dialog);

// The file-open dialog's bounds after placing it on the monitor: centred horizontally, one third
// of the free height from the top (both rounded toward zero).
Bounds PlaceFileDialogOnMonitor(const Bounds& monitor, const Bounds& dialog);

}  // namespace vantrell
