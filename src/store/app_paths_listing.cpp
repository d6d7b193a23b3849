#include "store/app_paths_listing.h"

#include <algorithm>
#include <string_view>

#include "platform/utf16_text.h"
#include "store/app_paths.h"
#include "store/key_handle.h"
#include "store/value_placeholder.h"

namespace vantrell {

namespace {

// Room for the text of a usual path in the first read; a longer text is read again at its size.
constexpr std::uint32_t kFirstReadBytes = 520;
// How often a text that keeps growing between two reads is read again.
constexpr int kReadAttempts = 8;

constexpr char16_t kExecutableValueNameWide[] = u"";
constexpr char16_t kDependencyFolderValueNameWide[] = u"Path";

// The value as TRegistry::ReadValue finds it, in one call while the text fits the buffer. The
// data of a value that is not text is never converted; only its type and size count.
RegistryValue ReadValueOnce(RegistryApi& api, RegKey key, const char16_t* name, const std::string& nameForError) {
  RegistryValue value;
  std::u16string buffer(kFirstReadBytes / sizeof(char16_t), u'\0');
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size() * sizeof(char16_t));
    const RegStatus read =
        api.QueryValueExW(key, name, &value.type, reinterpret_cast<std::uint8_t*>(buffer.data()), &size);
    if (read == reg::kFileNotFound) return {};
    if (read != reg::kSuccess && read != reg::kMoreData) break;
    value.exists = true;
    value.size = size;
    if (!IsTextType(value.type)) return value;
    if (size > kMaxTextValueBytes) {
      value.textTooLong = true;
      return value;
    }
    if (read == reg::kMoreData) {
      // Room for a NUL the value may lack.
      buffer.assign(size / sizeof(char16_t) + 1, u'\0');
      continue;
    }
    const std::u16string_view data(buffer.data(), std::min<std::size_t>(size / sizeof(char16_t), buffer.size()));
    value.text = Utf8FromUtf16(data.substr(0, data.find(u'\0')));
    return value;
  }
  throw ERegistryException("Failed to get data for '" + nameForError + "'");
}

bool IsNotText(const RegistryValue& value) { return value.exists && !IsTextType(value.type); }

std::string CellText(const RegistryValue& value) {
  if (value.textTooLong) return kTextTooLongPlaceholder;
  return IsNotText(value) ? NotTextPlaceholder(value.type) : value.text;
}

void ReadEntryValues(RegistryApi& api, RegKey entry, AppPathRow& row) {
  const RegistryValue executable = ReadValueOnce(api, entry, kExecutableValueNameWide, kExecutableValueName);
  row.executable = CellText(executable);
  row.executableExpands = executable.type == reg::kTypeExpandSz;
  const RegistryValue folder = ReadValueOnce(api, entry, kDependencyFolderValueNameWide, kDependencyFolderValueName);
  row.hasDependencyFolder = folder.exists;
  row.dependencyFolder = CellText(folder);
  row.folderExpands = folder.type == reg::kTypeExpandSz;
  row.holdsValueThatIsNotText = IsNotText(executable) || IsNotText(folder);
  row.holdsTextTooLong = executable.textTooLong || folder.textTooLong;
}

}  // namespace

AppPathsListing::AppPathsListing(RegistryApi& api, AppPathsView view) : api_(api), registry_(api) {
  access_ = OpenAppPaths(registry_, view);
  if (access_ == AppPathsAccess::Unavailable) return;
  if (api_.QueryInfoKey(registry_.CurrentKey(), &entryCount_, &longestName_) != reg::kSuccess) entryCount_ = 0;
}

bool AppPathsListing::ReadEntryAt(std::uint32_t index, AppPathRow& row) const {
  if (index >= entryCount_) return false;
  std::optional<std::string> name = FetchSubKeyName(api_, registry_.CurrentKey(), index, longestName_);
  if (!name) return false;
  row.name = std::move(*name);
  KeyHandle entry(api_);
  // Opened relative to App Paths: an absolute path to an entry with a long name would pass
  // what the ANSI calls accept. Read rights are all a row needs.
  if (NamesOneSubkey(row.name) &&
      api_.OpenKeyEx(registry_.CurrentKey(), row.name.c_str(), reg::kKeyRead | registry_.View(), entry.Receive()) ==
          reg::kSuccess) {
    ReadEntryValues(api_, entry.Get(), row);
  }
  return true;
}

std::optional<AppPathRow> AppPathsListing::ReadEntry(const std::string& name) const {
  if (access_ == AppPathsAccess::Unavailable || !NamesOneSubkey(name)) return std::nullopt;
  AppPathRow row;
  row.name = name;
  KeyHandle entry(api_);
  const RegStatus opened =
      api_.OpenKeyEx(registry_.CurrentKey(), name.c_str(), reg::kKeyRead | registry_.View(), entry.Receive());
  if (opened == reg::kFileNotFound) return std::nullopt;
  if (opened == reg::kSuccess) ReadEntryValues(api_, entry.Get(), row);
  return row;
}

}  // namespace vantrell
