#include "controls/win32/directory_edit.h"

#include <windows.h>

#include "controls/directory_rules.h"
#include "controls/win32/directory_exists.h"
#include "controls/win32/pick_folder.h"
#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

namespace {

TSelectDirOpts SelectDirOptsValue(const DefProperty& property) {
  static const std::pair<std::string_view, TSelectDirOpt> kNames[] = {
      {"sdAllowCreate", sdAllowCreate}, {"sdPerformCreate", sdPerformCreate}, {"sdPrompt", sdPrompt}};
  TSelectDirOpts options = 0;
  for (const TSelectDirOpt option : EnumSetValue(property, kNames)) options |= option;
  return options;
}

}  // namespace

EInOutError::EInOutError(const std::string& path, unsigned long code)
    : Exception("Cannot make " + path + " the working directory (I/O error " + std::to_string(code) + ")"),
      code_(code) {}

TvDirectoryEdit::TvDirectoryEdit(Component* owner) : TvFileDirEdit(owner) { SetGlyphName("BTN_OPENFOLDER"); }

void TvDirectoryEdit::ButtonAction() {
  TvFileDirEdit::ButtonAction();
  const std::string text = Text();
  const DirectoryBrowseStart start = DirectoryBrowseStartFor(text, initialDir_, noChangeDir_, &DirectoryExistsOnDisk);
  if (start.changeWorkingDirectory && !SetCurrentDirectoryA(start.folder.c_str())) {
    throw EInOutError(start.folder, GetLastError());
  }
  std::string directory = start.folder;
  if (PickFolder("", root_, directory, nullptr)) {
    const DirectoryChoice choice = ApplyChosenDirectory(text, directory, multipleDirs_, &DirectoryExistsOnDisk);
    SetText(choice.text);
    if (choice.initialDir) initialDir_ = *choice.initialDir;
  }
  FocusIfPossible();
}

bool TvDirectoryEdit::SetProperty(const DefProperty& property) {
  static const PropertyTable<TvDirectoryEdit> kProperties{
      {"InitialDir", Stores(&TvDirectoryEdit::initialDir_, StringValue)},
      {"DialogOptions", Stores(&TvDirectoryEdit::dialogOptions_, SelectDirOptsValue)},
      {"MultipleDirs", Stores(&TvDirectoryEdit::multipleDirs_, BooleanValue)},
      {"NoChangeDir", Stores(&TvDirectoryEdit::noChangeDir_, BooleanValue)},
      {"Root", Stores(&TvDirectoryEdit::root_, StringValue)},
  };
  return kProperties.Set(*this, property) || TvFileDirEdit::SetProperty(property);
}

}  // namespace vantrell
