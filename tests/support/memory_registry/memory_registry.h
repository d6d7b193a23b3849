#pragma once
// A portable model of the registry, for tests: HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER
// with keys, values and handles that answer the way the real registry does where the
// store can tell (status codes, case-insensitive names that keep their case, sorted
// subkey enumeration, exact value sizes and types, RegDeleteKey refusing keys that still
// have subkeys). It adds test hooks: access denial per key, injected call failures, a log
// of every call and a count of open handles.
//
// It keeps names and text as the registry does, in UTF-16, and has its two faces: the UTF-16
// calls take and give names and data unit for unit (a lone surrogate included), the ANSI calls
// convert as the platform does under the UTF-8 code page (utf16_text.h, text_data.h) and count
// the converted text; their size queries convert the value, as Wine's do, while those of the
// UTF-16 calls copy nothing. Names compare per UTF-16 unit (registry_name_case.h).
//
// Deliberate simplifications: access is checked against the handle's rights for value
// and enumeration calls and against a key's allowed rights (DenyAccess) when a key is
// opened, created below or deleted; the base handle's rights are not checked for open,
// create and delete. Subkeys enumerate in upper-case-folded order (see key_names.h).
// Lengths count UTF-16 units: a subkey path of more than 260 fails the ANSI open, create and
// delete with ERROR_MORE_DATA, as those calls do (the UTF-16 ones take any length), a key name
// of more than 255 fails with ERROR_INVALID_PARAMETER and a value name of more than 16383 too.
// A text value written through the ANSI face without its NUL is stored without one; the
// platform adds one when the byte after the data happens to be a NUL.
// The 32-bit view of a 64-bit machine is a separate tree, HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node,
// as on Windows: open, create and delete with KEY_WOW64_32KEY from the HKEY_LOCAL_MACHINE root or
// its SOFTWARE key land there; below a handle in either tree, paths stay in that tree.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell {

class MemoryRegistryApi : public RegistryApi {
 public:
  // The ANSI calls, then the UTF-16 ones: their kinds end in W and come last.
  enum class CallKind {
    OpenKey, CreateKey, QueryInfoKey, EnumKey, QueryValue, EnumValue, SetValue, DeleteKey, CloseKey, FlushKey,
    OpenKeyW, CreateKeyW, EnumKeyW, QueryValueW, EnumValueW, SetValueW, DeleteKeyW, DeleteValueW
  };

  // One logged call. keyPath is the full path of the key acted on, in UTF-8, starting with
  // the root's name (HKEY_LOCAL_MACHINE\...): for open, create and delete the key named by
  // base and subkey, for the others the key behind the handle ("" for a bad handle).
  struct Call {
    CallKind kind;
    std::string keyPath;
  };

  struct StoredValue {
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  };

  MemoryRegistryApi();
  ~MemoryRegistryApi() override;
  MemoryRegistryApi(const MemoryRegistryApi&) = delete;
  MemoryRegistryApi& operator=(const MemoryRegistryApi&) = delete;

#define VANTRELL_REGISTRY_CALL(name, parameters) RegStatus name parameters override;
#include "platform/registry_api_calls.inc"

  // Seeding and inspection for tests; paths are below a predefined root, without leading
  // backslash. Seeding creates missing keys, logs nothing and ignores denials.
  // These take and give what the ANSI calls see: UTF-8 names, and text values as UTF-8 bytes.
  void SeedKey(RegKey root, const std::string& path);
  void SeedValue(RegKey root, const std::string& path, const std::string& valueName, std::uint32_t type,
                 const std::vector<std::uint8_t>& data);
  // A REG_SZ value of text.size() + 1 bytes, the way the program writes strings.
  void SeedString(RegKey root, const std::string& path, const std::string& valueName, const std::string& text);
  bool HasKey(RegKey root, const std::string& path) const;
  std::optional<StoredValue> FindValue(RegKey root, const std::string& path, const std::string& valueName) const;
  // Subkey names in enumeration order; empty when the key does not exist.
  std::vector<std::string> SubKeyNames(RegKey root, const std::string& path) const;

  // The same by UTF-16 names, with data as the registry stores it (text as UTF-16 bytes).
  void SeedKeyW(RegKey root, std::u16string_view path);
  void SeedRawValueW(RegKey root, std::u16string_view path, std::u16string_view valueName, std::uint32_t type,
                     const std::vector<std::uint8_t>& data);
  std::optional<StoredValue> FindRawValueW(RegKey root, std::u16string_view path, std::u16string_view valueName) const;
  std::vector<std::u16string> SubKeyNamesW(RegKey root, std::u16string_view path) const;

  // Opening or creating the key with any right outside allowedAccess fails with 5, as
  // does creating a subkey below it without KEY_CREATE_SUB_KEY or deleting it without
  // DELETE. The key is created if missing. Allowing every right but DELETE makes a key that
  // cannot be deleted (5, and it stays with its values), which cannot be opened with
  // KEY_ALL_ACCESS either, as on Windows, since that asks for DELETE.
  void DenyAccess(RegKey root, const std::string& path, std::uint32_t allowedAccess);
  // The next call of this kind on this key (full path as logged, any letter case) returns
  // status and does nothing.
  void FailNextCall(CallKind kind, const std::string& keyPath, RegStatus status);
  // The call that will stand at this index of Calls() returns status and does nothing.
  void FailCallAt(std::size_t callIndex, RegStatus status);

  const std::vector<Call>& Calls() const { return calls_; }
  // True for the kinds that change the registry: create, set value, delete key or value.
  static bool IsWrite(CallKind kind);
  std::size_t OpenHandleCount() const {
    const std::lock_guard oneCall(callLock_);
    return handles_.size();
  }
  // The full paths behind the open handles, in handle order.
  std::vector<std::string> OpenHandlePaths() const;

 private:
  struct Node;
  struct NamedValue;
  struct Handle {
    std::shared_ptr<Node> node;
    std::uint32_t access;
  };
  struct PlannedFailure {
    CallKind kind;
    std::string keyPath;
    RegStatus status;
  };

  // True for the calls of the UTF-16 face.
  static bool IsWide(CallKind kind);

  // The node behind a handle or predefined root, or null; access receives its rights.
  Node* Resolve(RegKey key, std::uint32_t* access) const;
  Node* RootNode(RegKey root) const;
  Node* FindPath(Node* base, const std::vector<std::u16string>& components) const;
  Node* SeedPath(RegKey root, std::u16string_view path);
  Node* FindSeeded(RegKey root, std::u16string_view path) const;
  static std::string JoinPath(const Node* base, const std::vector<std::u16string>& components);
  // Logs the call and says whether an injected failure answers it.
  std::optional<RegStatus> Record(CallKind kind, std::string keyPath);
  // Shared start of the calls on an open handle: logs the call, checks the handle and its rights.
  RegStatus ResolveHandle(CallKind kind, RegKey key, std::uint32_t neededAccess, Node** node);
  RegKey AddHandle(std::shared_ptr<Node> node, std::uint32_t access);
  // Shared start of open, create and delete: the base node and the parsed subkey path.
  // Logs the call; anything but kSuccess is the call's answer.
  // view is the call's KEY_WOW64_* flags.
  RegStatus ResolveTarget(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t view,
                          Node** baseNode, std::vector<std::u16string>& components);
  // The same for open and delete, which need the key to exist.
  RegStatus ResolveExistingTarget(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t view,
                                  Node** target);

  // The calls of both faces, on UTF-16 names; kind is the call made, and with it the face
  // whose data and sizes they give.
  RegStatus OpenKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t access, RegKey* result);
  RegStatus CreateKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t access,
                        RegKey* result, std::uint32_t* disposition);
  RegStatus DeleteKeyAs(CallKind kind, RegKey base, std::u16string_view subKey, std::uint32_t view);
  // The shared start of EnumKeyEx and EnumValue: the key behind the handle, an index within
  // its subkeys or values (ERROR_NO_MORE_ITEMS past the end), then argumentsGiven (the name
  // buffer and its length, and a size wherever there is a data buffer).
  RegStatus StartEnumeration(CallKind kind, RegKey key, std::uint32_t index, bool ofValues, bool argumentsGiven,
                             Node** node);
  RegStatus QueryValueAs(CallKind kind, RegKey key, std::u16string_view valueName, std::uint32_t* type,
                         std::uint8_t* data, std::uint32_t* size);
  RegStatus SetValueAs(CallKind kind, RegKey key, std::u16string_view valueName, std::uint32_t type,
                       const std::uint8_t* data, std::uint32_t size);
  // EnumKeyEx and EnumValue of the face whose characters are Char.
  template <typename Char>
  RegStatus EnumKeyAs(CallKind kind, RegKey key, std::uint32_t index, Char* name, std::uint32_t* nameLen);
  template <typename Char>
  RegStatus EnumValueAs(CallKind kind, RegKey key, std::uint32_t index, Char* name, std::uint32_t* nameLen,
                        std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize);

  std::shared_ptr<Node> localMachine_;
  std::shared_ptr<Node> currentUser_;
  std::map<RegKey, Handle> handles_;
  RegKey nextHandle_ = 0x100;
  std::vector<Call> calls_;
  std::vector<PlannedFailure> plannedFailures_;
  std::map<std::size_t, RegStatus> failuresAtIndex_;
  // The calls may come from several threads (a list read by several readers); each runs whole.
  mutable std::recursive_mutex callLock_;
};

}  // namespace vantrell
