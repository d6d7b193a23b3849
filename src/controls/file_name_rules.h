#pragma once
// The rules of the file-name field that need no window: file-name validity, folder and name
// parts of a path, the normalised initial directory, the open options and the parameter values
// that the file-open dialog is given, and what a browse hands to the dialog.
//
// The path separator is the backslash; a drive colon also ends a folder part.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace vantrell {

// "Names an existing directory" (Windows: GetFileAttributesA succeeds with the directory bit).
using DirectoryExists = std::function<bool(const std::string&)>;

// True when `name` is not empty and holds none of < > " | * ? /. Colon and backslash pass.
bool IsValidFileName(const std::string& name);

// Writing FileName: empty or valid names are accepted; anything else throws vantrell::Exception
// "Invalid file name".
void RequireAssignableFileName(const std::string& name);

// Everything up to and including the last backslash or drive colon ("" when there is none),
// and what follows it.
std::string FolderPart(const std::string& path);
std::string NamePart(const std::string& path);

// InitialDir as stored: one trailing backslash removed unless it follows a drive colon
// (C:\ stays, C:\Tools\ becomes C:\Tools). A lone "\" names the current drive's root and stays.
// After a successful choice the field stores NormaliseInitialDir(FolderPart(chosen file)).
std::string NormaliseInitialDir(const std::string& directory);

// The filter text as the dialog wants it: pairs separated by NULs, the list ending in two NULs
// (both inside the returned string, so data() is complete on its own).
std::string DialogFilterList(const std::string& filter);

enum class TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
  ofDontAddToRecent,
  ofForceShowHidden,
};
inline constexpr int kOpenOptionCount = 22;

// A set of TOpenOption.
class TOpenOptions {
 public:
  TOpenOptions() = default;
  TOpenOptions(std::initializer_list<TOpenOption> options);

  bool Contains(TOpenOption option) const;
  void Include(TOpenOption option);
  void Exclude(TOpenOption option);
  bool operator==(const TOpenOptions&) const = default;

 private:
  static std::uint32_t Bit(TOpenOption option);
  std::uint32_t bits_ = 0;
};

// The options of a new field: ofHideReadOnly, ofEnableSizing.
TOpenOptions DefaultOpenOptions();

// The OPENFILENAME flag of one option (ofOldStyleDialog: OFN_EXPLORER, inverted by the caller).
std::uint32_t OpenOptionFlag(TOpenOption option);

// OPENFILENAMEA.Flags: OFN_ENABLEHOOK plus the options' flags, with OFN_EXPLORER inverted so
// that the Explorer-style dialog is used unless ofOldStyleDialog is set.
std::uint32_t OpenDialogFlags(const TOpenOptions& options);

// After OK: ofReadOnly and ofExtensionDifferent follow the flags the dialog returned.
TOpenOptions OptionsAfterDialog(TOpenOptions options, std::uint32_t returnedFlags);

// The default extension handed to the dialog: DefaultExt; when that is empty and the old-style
// dialog is used, the file name's extension without its dot.
std::string DialogDefaultExtension(const std::string& defaultExt, const std::string& fileName,
                                   const TOpenOptions& options);

// The file name buffer for 260 characters (65519 with multiple selection). The text is UTF-8,
// so the dialog is told the size in bytes that many characters can take (`maxFile`); the
// buffer itself is two bytes longer, zero-filled, and holds the file name cut to that many
// characters, never inside one.
struct FileNameBuffer {
  std::vector<char> bytes;
  std::uint32_t maxFile = 0;
};
FileNameBuffer MakeFileNameBuffer(const std::string& fileName, bool allowMultiSelect);

// What a browse of the file-name field hands to the dialog, from the field's text: a new initial
// directory and a new dialog file name, each nullopt when the dialog keeps what the last opening
// left. A text that is not a valid file name changes neither.
struct FileDialogStart {
  std::optional<std::string> initialDir;
  std::optional<std::string> fileName;

  bool operator==(const FileDialogStart&) const = default;
};
FileDialogStart FileDialogStartFor(const std::string& text, const DirectoryExists& directoryExists);

}  // namespace vantrell
