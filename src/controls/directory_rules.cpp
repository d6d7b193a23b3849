#include "controls/directory_rules.h"

namespace vantrell {

namespace {

// Division truncates toward zero in C++, which is the rounding the placement wants.
ControlPoint PlaceWithin(const ControlRect& monitor, const ControlRect& dialog, int verticalShare) {
  return {monitor.left + (monitor.width - dialog.width) / 2,
          monitor.top + (monitor.height - dialog.height) / verticalShare};
}

}  // namespace

DirectoryBrowseStart DirectoryBrowseStartFor(const std::string& text, const std::string& initialDir,
                                             bool noChangeDir,
                                             const DirectoryExists& directoryExists) {
  const std::string& start = text.empty() ? initialDir : text;
  if (start.empty() || !directoryExists(start)) return {};
  return {start, !noChangeDir};
}

DirectoryChoice ApplyChosenDirectory(const std::string& text, const std::string& chosen,
                                     bool multipleDirs, const DirectoryExists& directoryExists) {
  DirectoryChoice choice;
  choice.text = multipleDirs && !text.empty() ? text + ";" + chosen : chosen;
  if (!chosen.empty() && directoryExists(chosen)) choice.initialDir = chosen;
  return choice;
}

ControlPoint CentreOnMonitor(const ControlRect& monitor, const ControlRect& dialog) {
  return PlaceWithin(monitor, dialog, 2);
}

ControlPoint PlaceFileDialogOnMonitor(const ControlRect& monitor, const ControlRect& dialog) {
  return PlaceWithin(monitor, dialog, 3);
}

}  // namespace vantrell
