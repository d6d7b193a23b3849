#pragma once
// The inside of the in-memory registry, shared by its source files: its keys and values, and
// how the two faces hand names and data out.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf16_text.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell {

// The logged path of a key below another: parent's path, a backslash and the name in UTF-8.
inline std::string PathBelow(std::string parentPath, std::u16string_view name) {
  parentPath += '\\';
  parentPath += Utf8FromUtf16(name);
  return parentPath;
}

struct MemoryRegistryApi::NamedValue {
  std::u16string name;
  StoredValue stored;
};

struct MemoryRegistryApi::Node : std::enable_shared_from_this<Node> {
  std::u16string name;
  std::string path;  // full path from the root's name, in UTF-8 for the log; fixed at creation
  Node* parent = nullptr;
  std::uint32_t allowedAccess = 0xFFFFFFFFu;
  bool deleted = false;
  std::vector<std::shared_ptr<Node>> children;  // kept in enumeration order
  std::vector<NamedValue> values;

  static std::shared_ptr<Node> MakeRoot(const char* rootName);
  Node* FindChild(std::u16string_view childName) const;
  Node* AddChild(std::u16string_view childName);
  NamedValue* FindValue(std::u16string_view valueName);
  // Replaces the value of that name, or adds it after the others.
  void PutValue(std::u16string_view valueName, StoredValue stored);
  // False when there is no value of that name.
  bool RemoveValue(std::u16string_view valueName);
};

// A value's data as one face reads it: the stored bytes themselves, or for the ANSI face
// the UTF-8 form of a text value.
class FaceData {
 public:
  FaceData(const MemoryRegistryApi::StoredValue& stored, bool ansiFace);
  FaceData(const FaceData&) = delete;  // Bytes() may point into the object itself
  FaceData& operator=(const FaceData&) = delete;
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }

 private:
  std::vector<std::uint8_t> converted_;
  std::span<const std::uint8_t> bytes_;
};

// Whether a name and its NUL fit a buffer of `length` characters.
template <typename Char>
bool NameFits(std::basic_string_view<Char> name, std::uint32_t length) {
  return name.size() < length;
}

// Writes a name and its NUL, and its length without the NUL, as the enumeration calls do.
template <typename Char>
void PutName(std::basic_string_view<Char> name, Char* buffer, std::uint32_t* length) {
  std::copy(name.begin(), name.end(), buffer);
  buffer[name.size()] = Char{};
  *length = static_cast<std::uint32_t>(name.size());
}

// The end of EnumKeyEx in either face: ERROR_MORE_DATA, nothing written, when the name and
// its NUL do not fit.
template <typename Char>
RegStatus HandOutSubKeyName(std::basic_string_view<Char> childName, Char* name, std::uint32_t* nameLen) {
  if (!NameFits(childName, *nameLen)) {
    return reg::kMoreData;
  }
  PutName(childName, name, nameLen);
  return reg::kSuccess;
}

// The end of EnumValue in either face: ERROR_MORE_DATA, nothing written, when the name does
// not fit, and with the size needed when the data does not.
template <typename Char>
RegStatus HandOutValue(std::basic_string_view<Char> valueName, std::uint32_t storedType, const FaceData& bytes,
                       Char* name, std::uint32_t* nameLen, std::uint32_t* type, std::uint8_t* data,
                       std::uint32_t* dataSize) {
  if (!NameFits(valueName, *nameLen)) {
    return reg::kMoreData;
  }
  if (data != nullptr && *dataSize < bytes.Size()) {
    *dataSize = bytes.Size();
    return reg::kMoreData;
  }
  PutName(valueName, name, nameLen);
  if (type != nullptr) {
    *type = storedType;
  }
  if (data != nullptr) {
    std::copy(bytes.Bytes().begin(), bytes.Bytes().end(), data);
  }
  if (dataSize != nullptr) {
    *dataSize = bytes.Size();
  }
  return reg::kSuccess;
}

}  // namespace vantrell
