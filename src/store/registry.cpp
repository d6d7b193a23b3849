#include "store/registry.h"

#include <algorithm>
#include <limits>

#include "platform/utf16_text.h"

namespace vantrell {

namespace {

// Key names have at most 255 characters, so even a name of double-byte ANSI characters
// fits in this many bytes.
constexpr std::uint32_t kNameBufferLimit = 1024;

// How often a value that keeps growing between its size query and its read is read again.
constexpr int kReadAttempts = 8;

constexpr std::uint32_t kKeyExistsAccess = reg::kStandardRightsRead | reg::kKeyQueryValue | reg::kKeyEnumerateSubKeys;

std::string JoinKeyPath(const std::string& parent, const std::string& child) {
  return parent.empty() ? child : parent + "\\" + child;
}

}  // namespace

TRegistry::TRegistry(RegistryApi& api) : currentKey_(api), api_(api) {}

TRegistry::~TRegistry() { CloseKey(); }

TRegistry::Resolved TRegistry::Resolve(const std::string& path) const {
  if (!path.empty() && path.front() == '\\') {
    return {rootKey_, path.substr(1), false};
  }
  return {currentKey_.IsOpen() ? currentKey_.Get() : rootKey_, path, true};
}

void TRegistry::SetRootKey(RegKey root) {
  if (root != rootKey_) {
    rootKey_ = root;
    CloseKey();
  }
}

void TRegistry::SetView(std::uint32_t view) {
  if (view != view_) {
    view_ = view;
    CloseKey();
  }
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
  const Resolved target = Resolve(path);
  KeyHandle opened(api_);
  const RegStatus status =
      canCreate && !target.path.empty()
          ? api_.CreateKeyEx(target.base, target.path.c_str(), reg::kOptionNonVolatile, access_ | view_,
                             opened.Receive(), nullptr)
          : api_.OpenKeyEx(target.base, target.path.c_str(), access_ | view_, opened.Receive());
  if (status != reg::kSuccess) {
    return false;
  }
  std::string openedPath =
      target.relative && currentKey_.IsOpen() ? JoinKeyPath(currentPath_, target.path) : target.path;
  CloseKey();
  currentKey_ = std::move(opened);
  currentPath_ = std::move(openedPath);
  return true;
}

bool TRegistry::CreateKey(const std::string& path) {
  const Resolved target = Resolve(path);
  KeyHandle created(api_);
  if (api_.CreateKeyEx(target.base, target.path.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess | view_,
                       created.Receive(), nullptr) != reg::kSuccess) {
    throw ERegistryException("Failed to create key " + path);
  }
  return true;
}

void TRegistry::CloseKey() {
  if (!currentKey_.IsOpen()) {
    return;
  }
  if (!lazyWrite_) {
    api_.FlushKey(currentKey_.Get());
  }
  currentKey_.Close();
  currentPath_.clear();
}

std::optional<std::string> FetchSubKeyName(RegistryApi& api, RegKey key, std::uint32_t index,
                                           std::uint32_t longestName) {
  // The longest-name figure counts characters, not ANSI bytes, and the key may have gained
  // a longer name since it was counted: a name that does not fit gets a larger buffer.
  std::uint32_t capacity = std::min(longestName, kNameBufferLimit - 1) + 1;
  while (true) {
    std::string buffer(capacity, '\0');
    std::uint32_t length = capacity;
    const RegStatus status = api.EnumKeyEx(key, index, buffer.data(), &length);
    if (status == reg::kSuccess) {
      return buffer.substr(0, buffer.find('\0'));
    }
    if (status != reg::kMoreData || capacity == kNameBufferLimit) {
      return std::nullopt;
    }
    capacity = std::min(capacity * 2, kNameBufferLimit);
  }
}

void TRegistry::GetKeyNames(std::vector<std::string>& names) {
  names.clear();
  std::uint32_t count = 0;
  std::uint32_t longest = 0;
  if (api_.QueryInfoKey(currentKey_.Get(), &count, &longest) != reg::kSuccess) {
    return;
  }
  for (std::uint32_t index = 0; index < count; ++index) {
    if (auto name = FetchSubKeyName(api_, currentKey_.Get(), index, longest)) {
      names.push_back(std::move(*name));
    }
  }
}

bool TRegistry::QueryTypeAndSize(const std::u16string& name, std::uint32_t& type, std::uint32_t& size) {
  return api_.QueryValueExW(currentKey_.Get(), name.c_str(), &type, nullptr, &size) == reg::kSuccess;
}

bool TRegistry::ValueExists(const std::string& name) {
  std::uint32_t type = reg::kTypeNone;
  std::uint32_t size = 0;
  return QueryTypeAndSize(Utf16FromUtf8(name), type, size);
}

std::string TRegistry::ReadString(const std::string& name) {
  RegistryValue value = ReadValue(name);
  // An empty value is empty text whatever its type.
  if (value.size > 0 && !IsTextType(value.type)) {
    throw ERegistryException("Invalid data type for '" + name + "'");
  }
  return std::move(value.text);
}

RegistryValue TRegistry::ReadValue(const std::string& name) {
  const std::u16string wideName = Utf16FromUtf8(name);
  RegistryValue value;
  if (!QueryTypeAndSize(wideName, value.type, value.size)) {
    return {};
  }
  value.exists = true;
  if (!IsTextType(value.type) || value.size == 0) {
    return value;
  }
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    if (value.size > kMaxTextValueBytes) {
      value.textTooLong = true;
      return value;
    }
    // Room for a NUL the value may lack.
    std::u16string buffer(value.size / sizeof(char16_t) + 1, u'\0');
    std::uint32_t size = value.size;
    const RegStatus read = api_.QueryValueExW(currentKey_.Get(), wideName.c_str(), &value.type,
                                              reinterpret_cast<std::uint8_t*>(buffer.data()), &size);
    if (read == reg::kSuccess) {
      value.size = size;
      buffer.resize(std::min<std::size_t>(size / sizeof(char16_t), buffer.size()));
      value.text = Utf8FromUtf16(std::u16string_view(buffer).substr(0, buffer.find(u'\0')));
      return value;
    }
    if (read != reg::kMoreData) {
      break;
    }
    value.size = size;  // it grew between the two calls: read it again at the size it has now
  }
  throw ERegistryException("Failed to get data for '" + name + "'");
}

void TRegistry::WriteString(const std::string& name, const std::string& value, std::uint32_t type) {
  // The size is a 32-bit count that includes the NUL; a longer text cannot be stored whole.
  if (value.size() >= std::numeric_limits<std::uint32_t>::max() ||
      api_.SetValueEx(currentKey_.Get(), name.c_str(), type, reinterpret_cast<const std::uint8_t*>(value.c_str()),
                      static_cast<std::uint32_t>(value.size() + 1)) != reg::kSuccess) {
    throw ERegistryException("Failed to set data for '" + name + "'");
  }
}

bool TRegistry::DeleteValue(const std::string& name) {
  const RegStatus removed = api_.DeleteValueW(currentKey_.Get(), Utf16FromUtf8(name).c_str());
  return removed == reg::kSuccess || removed == reg::kFileNotFound;
}

bool TRegistry::KeyExists(const std::string& path) {
  const Resolved target = Resolve(path);
  KeyHandle probe(api_);
  return api_.OpenKeyEx(target.base, target.path.c_str(), kKeyExistsAccess | view_, probe.Receive()) ==
         reg::kSuccess;
}

}  // namespace vantrell
