#pragma once
// A portable model of the registry, for tests: HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER
// with keys, values and handles that answer the way the real registry does where the
// store can tell (status codes, case-insensitive names that keep their case, sorted
// subkey enumeration, exact value sizes and types, RegDeleteKey refusing keys that still
// have subkeys). It adds test hooks: access denial per key, injected call failures, a log
// of every call and a count of open handles.
//
// Deliberate simplifications: access is checked against the handle's rights for value
// and enumeration calls and against a key's allowed rights (DenyAccess) when a key is
// opened, created below or deleted; the base handle's rights are not checked for open,
// create and delete. Subkeys enumerate in upper-case-folded order (see key_names.h).
// Lengths count UTF-16 units of the UTF-8 text, as the platform converts it: a subkey path of
// more than 260 fails open, create and delete with ERROR_MORE_DATA, as the ANSI calls do,
// and a key name of more than 255 with ERROR_INVALID_PARAMETER.
// The 32-bit view of a 64-bit machine is a separate tree, HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node,
// as on Windows: open, create and delete with KEY_WOW64_32KEY from the HKEY_LOCAL_MACHINE root or
// its SOFTWARE key land there; below a handle in either tree, paths stay in that tree.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell {

class MemoryRegistryApi : public RegistryApi {
 public:
  enum class CallKind { OpenKey, CreateKey, QueryInfoKey, EnumKey, QueryValue, EnumValue, SetValue, DeleteKey, CloseKey, FlushKey };

  // One logged call. keyPath is the full path of the key acted on, starting with the
  // root's name (HKEY_LOCAL_MACHINE\...): for open, create and delete the key named by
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

  RegStatus OpenKeyEx(RegKey base, const char* subKey, std::uint32_t access, RegKey* result) override;
  RegStatus CreateKeyEx(RegKey base, const char* subKey, std::uint32_t options, std::uint32_t access,
                        RegKey* result, std::uint32_t* disposition) override;
  RegStatus QueryInfoKey(RegKey key, std::uint32_t* subKeys, std::uint32_t* maxSubKeyLen) override;
  RegStatus EnumKeyEx(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen) override;
  RegStatus QueryValueEx(RegKey key, const char* valueName, std::uint32_t* type, std::uint8_t* data,
                         std::uint32_t* size) override;
  RegStatus EnumValue(RegKey key, std::uint32_t index, char* name, std::uint32_t* nameLen, std::uint32_t* type,
                      std::uint8_t* data, std::uint32_t* dataSize) override;
  RegStatus SetValueEx(RegKey key, const char* valueName, std::uint32_t type, const std::uint8_t* data,
                       std::uint32_t size) override;
  RegStatus DeleteKeyEx(RegKey base, const char* subKey, std::uint32_t view) override;
  RegStatus CloseKey(RegKey key) override;
  RegStatus FlushKey(RegKey key) override;

  // Seeding and inspection for tests; paths are below a predefined root, without leading
  // backslash. Seeding creates missing keys, logs nothing and ignores denials.
  void SeedKey(RegKey root, const std::string& path);
  void SeedValue(RegKey root, const std::string& path, const std::string& valueName, std::uint32_t type,
                 const std::vector<std::uint8_t>& data);
  // A REG_SZ value of text.size() + 1 bytes, the way the program writes strings.
  void SeedString(RegKey root, const std::string& path, const std::string& valueName, const std::string& text);
  bool HasKey(RegKey root, const std::string& path) const;
  std::optional<StoredValue> FindValue(RegKey root, const std::string& path, const std::string& valueName) const;
  // Subkey names in enumeration order; empty when the key does not exist.
  std::vector<std::string> SubKeyNames(RegKey root, const std::string& path) const;

  // Opening or creating the key with any right outside allowedAccess fails with 5, as
  // does creating a subkey below it without KEY_CREATE_SUB_KEY or deleting it without
  // DELETE. The key is created if missing.
  void DenyAccess(RegKey root, const std::string& path, std::uint32_t allowedAccess);
  // The next call of this kind on this key (full path as logged, any letter case) returns
  // status and does nothing.
  void FailNextCall(CallKind kind, const std::string& keyPath, RegStatus status);
  // The call that will stand at this index of Calls() returns status and does nothing.
  void FailCallAt(std::size_t callIndex, RegStatus status);

  const std::vector<Call>& Calls() const { return calls_; }
  // True for the kinds that change the registry: create, set value, delete.
  static bool IsWrite(CallKind kind);
  std::size_t OpenHandleCount() const { return handles_.size(); }
  // The full paths behind the open handles, in handle order.
  std::vector<std::string> OpenHandlePaths() const;

 private:
  struct Node;
  struct Handle {
    std::shared_ptr<Node> node;
    std::uint32_t access;
  };
  struct PlannedFailure {
    CallKind kind;
    std::string keyPath;
    RegStatus status;
  };

  // The node behind a handle or predefined root, or null; access receives its rights.
  Node* Resolve(RegKey key, std::uint32_t* access) const;
  Node* RootNode(RegKey root) const;
  Node* FindPath(Node* base, const std::vector<std::string>& components) const;
  Node* SeedPath(RegKey root, const std::string& path);
  Node* FindSeeded(RegKey root, const std::string& path) const;
  static std::string JoinPath(const Node* base, const std::vector<std::string>& components);
  // Logs the call and says whether an injected failure answers it.
  std::optional<RegStatus> Record(CallKind kind, std::string keyPath);
  // Shared start of the calls on an open handle: logs the call, checks the handle and its rights.
  RegStatus ResolveHandle(CallKind kind, RegKey key, std::uint32_t neededAccess, Node** node);
  RegKey AddHandle(std::shared_ptr<Node> node, std::uint32_t access);
  // Shared start of open, create and delete: the base node and the parsed subkey path.
  // Logs the call; anything but kSuccess is the call's answer.
  // view is the call's KEY_WOW64_* flags.
  RegStatus ResolveTarget(CallKind kind, RegKey base, const char* subKey, std::uint32_t view, Node** baseNode,
                          std::vector<std::string>& components);
  // The same for open and delete, which need the key to exist.
  RegStatus ResolveExistingTarget(CallKind kind, RegKey base, const char* subKey, std::uint32_t view,
                                  Node** target);

  std::shared_ptr<Node> localMachine_;
  std::shared_ptr<Node> currentUser_;
  std::map<RegKey, Handle> handles_;
  RegKey nextHandle_ = 0x100;
  std::vector<Call> calls_;
  std::vector<PlannedFailure> plannedFailures_;
  std::map<std::size_t, RegStatus> failuresAtIndex_;
};

}  // namespace vantrell
