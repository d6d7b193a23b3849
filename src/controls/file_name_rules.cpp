#include "controls/file_name_rules.h"

#include <algorithm>
#include <array>

#include "platform/exception.h"
#include "platform/utf8_text.h"

namespace vantrell {

namespace {

constexpr std::uint32_t kOfnReadOnly = 0x1;
constexpr std::uint32_t kOfnEnableHook = 0x20;
constexpr std::uint32_t kOfnExtensionDifferent = 0x400;
constexpr std::uint32_t kOfnExplorer = 0x80000;

// Indexed by TOpenOption.
constexpr std::array<std::uint32_t, kOpenOptionCount> kOpenOptionFlags = {
    0x1,         // ofReadOnly: OFN_READONLY
    0x2,         // ofOverwritePrompt: OFN_OVERWRITEPROMPT
    0x4,         // ofHideReadOnly: OFN_HIDEREADONLY
    0x8,         // ofNoChangeDir: OFN_NOCHANGEDIR
    0x10,        // ofShowHelp: OFN_SHOWHELP
    0x100,       // ofNoValidate: OFN_NOVALIDATE
    0x200,       // ofAllowMultiSelect: OFN_ALLOWMULTISELECT
    0x400,       // ofExtensionDifferent: OFN_EXTENSIONDIFFERENT
    0x800,       // ofPathMustExist: OFN_PATHMUSTEXIST
    0x1000,      // ofFileMustExist: OFN_FILEMUSTEXIST
    0x2000,      // ofCreatePrompt: OFN_CREATEPROMPT
    0x4000,      // ofShareAware: OFN_SHAREAWARE
    0x8000,      // ofNoReadOnlyReturn: OFN_NOREADONLYRETURN
    0x10000,     // ofNoTestFileCreate: OFN_NOTESTFILECREATE
    0x20000,     // ofNoNetworkButton: OFN_NONETWORKBUTTON
    0x40000,     // ofNoLongNames: OFN_NOLONGNAMES
    0x80000,     // ofOldStyleDialog: OFN_EXPLORER
    0x100000,    // ofNoDereferenceLinks: OFN_NODEREFERENCELINKS
    0x400000,    // ofEnableIncludeNotify: OFN_ENABLEINCLUDENOTIFY
    0x800000,    // ofEnableSizing: OFN_ENABLESIZING
    0x2000000,   // ofDontAddToRecent: OFN_DONTADDTORECENT
    0x10000000,  // ofForceShowHidden: OFN_FORCESHOWHIDDEN
};

// In characters.
constexpr std::uint32_t kMaxFile = 260;
constexpr std::uint32_t kMaxFileMultiSelect = 65519;

bool IsFolderDelimiter(char c) { return c == '\\' || c == ':'; }

std::size_t NamePartStart(const std::string& path) {
  const auto delimiter = std::find_if(path.rbegin(), path.rend(), IsFolderDelimiter);
  return static_cast<std::size_t>(path.rend() - delimiter);
}

std::string ExtensionWithoutDot(const std::string& fileName) {
  const std::string name = NamePart(fileName);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

bool IsValidFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("<>\"|*?/") == std::string::npos;
}

void RequireAssignableFileName(const std::string& name) {
  if (!name.empty() && !IsValidFileName(name)) throw Exception("Invalid file name");
}

std::string FolderPart(const std::string& path) { return path.substr(0, NamePartStart(path)); }

std::string NamePart(const std::string& path) { return path.substr(NamePartStart(path)); }

std::string NormaliseInitialDir(const std::string& directory) {
  const std::size_t length = directory.size();
  if (length < 2 || directory[length - 1] != '\\' || directory[length - 2] == ':') {
    return directory;
  }
  return directory.substr(0, length - 1);
}

std::string DialogFilterList(const std::string& filter) {
  std::string list = filter + '\0' + '\0';
  std::replace(list.begin(), list.end(), '|', '\0');
  return list;
}

TOpenOptions::TOpenOptions(std::initializer_list<TOpenOption> options) {
  for (const TOpenOption option : options) Include(option);
}

std::uint32_t TOpenOptions::Bit(TOpenOption option) {
  return std::uint32_t{1} << static_cast<int>(option);
}

bool TOpenOptions::Contains(TOpenOption option) const { return (bits_ & Bit(option)) != 0; }

void TOpenOptions::Include(TOpenOption option) { bits_ |= Bit(option); }

void TOpenOptions::Exclude(TOpenOption option) { bits_ &= ~Bit(option); }

TOpenOptions DefaultOpenOptions() {
  return {TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
}

std::uint32_t OpenOptionFlag(TOpenOption option) {
  return kOpenOptionFlags[static_cast<std::size_t>(option)];
}

std::uint32_t OpenDialogFlags(const TOpenOptions& options) {
  std::uint32_t flags = kOfnEnableHook;
  for (int index = 0; index < kOpenOptionCount; ++index) {
    const auto option = static_cast<TOpenOption>(index);
    if (options.Contains(option)) flags |= OpenOptionFlag(option);
  }
  return flags ^ kOfnExplorer;
}

TOpenOptions OptionsAfterDialog(TOpenOptions options, std::uint32_t returnedFlags) {
  const auto follow = [&](TOpenOption option, std::uint32_t flag) {
    if (returnedFlags & flag) {
      options.Include(option);
    } else {
      options.Exclude(option);
    }
  };
  follow(TOpenOption::ofReadOnly, kOfnReadOnly);
  follow(TOpenOption::ofExtensionDifferent, kOfnExtensionDifferent);
  return options;
}

std::string DialogDefaultExtension(const std::string& defaultExt, const std::string& fileName,
                                   const TOpenOptions& options) {
  if (!defaultExt.empty() || !options.Contains(TOpenOption::ofOldStyleDialog)) return defaultExt;
  return ExtensionWithoutDot(fileName);
}

FileNameBuffer MakeFileNameBuffer(const std::string& fileName, bool allowMultiSelect) {
  FileNameBuffer buffer;
  const std::uint32_t characters = allowMultiSelect ? kMaxFileMultiSelect : kMaxFile;
  buffer.maxFile = characters * kMaxUtf8BytesPerUtf16Unit;
  buffer.bytes.assign(buffer.maxFile + 2, '\0');
  // Whole characters, never part of one; the NUL after them still falls inside the buffer.
  const std::string_view kept = Utf8PrefixWithinUnits(fileName, characters);
  std::copy(kept.begin(), kept.end(), buffer.bytes.begin());
  return buffer;
}

FileDialogStart FileDialogStartFor(const std::string& text, const DirectoryExists& directoryExists) {
  FileDialogStart start;
  if (!IsValidFileName(text)) return start;
  const std::string folder = FolderPart(text);
  if (!folder.empty() && directoryExists(folder)) start.initialDir = NormaliseInitialDir(folder);
  const std::string name = NamePart(text);
  start.fileName = IsValidFileName(name) ? text : std::string();
  return start;
}

}  // namespace vantrell
