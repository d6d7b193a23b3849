#pragma once
// TRegistry: the short-lived registry object through which every command reaches the
// registry. It owns at most one open key (the current key); paths starting with a
// backslash are taken below the root key, others below the current key when one is
// open, else below the root. Destroying the object closes the current key.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/exception.h"
#include "platform/registry_api.h"
#include "store/key_handle.h"

namespace vantrell {

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// REG_SZ and REG_EXPAND_SZ hold text; every other type does not.
inline bool IsTextType(std::uint32_t type) { return type == reg::kTypeSz || type == reg::kTypeExpandSz; }

// The longest text value read: a path has at most 32,767 characters, and its NUL.
inline constexpr std::uint32_t kMaxTextValueBytes = (32767 + 1) * sizeof(char16_t);

// A value as ReadValue found it.
struct RegistryValue {
  bool exists = false;
  std::uint32_t type = reg::kTypeNone;
  std::uint32_t size = 0;  // bytes stored (UTF-16 for text)
  std::string text;        // up to the first NUL, for a value of a text type; empty otherwise
  bool textTooLong = false;  // text past kMaxTextValueBytes: never read, text empty
};

// The name of the key's subkey at `index` of the registry's order; `longestName` (as
// RegQueryInfoKey counts it) sizes the first buffer, a longer name gets a larger one. Nothing
// when it cannot be fetched (past the end, or removed since the count). Safe to call from
// several threads on one key.
std::optional<std::string> FetchSubKeyName(RegistryApi& api, RegKey key, std::uint32_t index,
                                           std::uint32_t longestName);

class TRegistry {
 public:
  explicit TRegistry(RegistryApi& api);
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Changing the root closes the current key.
  void SetRootKey(RegKey root);
  // The registry view every later open, create and delete asks for: 0, or a KEY_WOW64_* flag.
  // Changing it closes the current key.
  void SetView(std::uint32_t view);
  std::uint32_t View() const { return view_; }
  // Makes the key the current key; with canCreate and a non-empty path, missing keys
  // along the path are created. False (and nothing changed) when it cannot be opened.
  bool OpenKey(const std::string& path, bool canCreate);
  // Creates the key (and missing keys along the path) with full access; the current key
  // stays. Raises "Failed to create key <path>".
  bool CreateKey(const std::string& path);
  void CloseKey();
  // The current key's subkey names in registry order; empty when no key is open or the
  // key cannot be queried. A name that cannot be fetched is left out.
  void GetKeyNames(std::vector<std::string>& names);
  bool ValueExists(const std::string& name);
  // Empty text for a missing or empty value; raises "Failed to get data for '<name>'" and
  // "Invalid data type for '<name>'" (only REG_SZ and REG_EXPAND_SZ, unexpanded, are text).
  std::string ReadString(const std::string& name);
  // The value with its type, for callers that show values of any type: nothing raised for
  // one that is not text. Only the size of a value that is not text, or of text too long for a
  // path, is asked for: its data is never read. Through the UTF-16 calls, which tell a value's
  // size without converting it; a value that grows between the size query and the read is read
  // again. Raises "Failed to get data for '<name>'" when the read fails otherwise.
  RegistryValue ReadValue(const std::string& name);
  // The text and its NUL as a value of `type` (REG_SZ or REG_EXPAND_SZ); raises "Failed to set
  // data for '<name>'".
  void WriteString(const std::string& name, const std::string& value, std::uint32_t type = reg::kTypeSz);
  // Removes the value from the current key; true when it is gone, also when it was not there.
  bool DeleteValue(const std::string& name);
  bool KeyExists(const std::string& path);

  RegKey CurrentKey() const { return currentKey_.Get(); }
  RegKey RootKey() const { return rootKey_; }
  bool LazyWrite() const { return lazyWrite_; }
  const std::string& CurrentPath() const { return currentPath_; }
  std::uint32_t Access() const { return access_; }
  // The rights that later opens ask for. CreateKey always asks for full access.
  void SetAccess(std::uint32_t access) { access_ = access; }

 private:
  struct Resolved {
    RegKey base;
    std::string path;  // without the leading backslash of an absolute path
    bool relative;
  };
  Resolved Resolve(const std::string& path) const;
  bool QueryTypeAndSize(const std::u16string& name, std::uint32_t& type, std::uint32_t& size);

  KeyHandle currentKey_;
  RegKey rootKey_ = kHKeyCurrentUser;
  bool lazyWrite_ = true;
  std::string currentPath_;
  std::uint32_t access_ = reg::kKeyAllAccess;
  std::uint32_t view_ = 0;
  RegistryApi& api_;
};

}  // namespace vantrell
