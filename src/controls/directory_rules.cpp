#include "controls/directory_rules.h"

namespace vantrell {

namespace {

// Division truncates toward zero in C++, which is the rounding the placement wants.
Bounds PlaceWithin(const Bounds& monitor, const Bounds& dialog, int verticalShare) {
  return {monitor.left + (monitor.width - dialog.width) / 2,
          monitor.top + (monitor.height - dialog.height) / verticalShare, dialog.width,
          dialog.height};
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

Bounds CentreOnMonitor(const Bounds& monitor, const Bounds& dialog) {
  return PlaceWithin(monitor, dialog, 2);
}

Bounds PlaceFileDialogOnMonitor(const Bounds& monitor, const Bounds& dialog) {
  return PlaceWithin(monitor, dialog, 3);
}

}  // namespace vantrell
