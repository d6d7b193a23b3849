#pragma once
// What the registry contract suites share. They run against the in-memory registry and
// against the real one under Wine, inside a scratch key
// HKLM\SOFTWARE\VantrellContractTest\Scratch that each test creates and removes.
// Names holding [ \ ] ^ _ `, ÿ or Ѐ to Џ are kept out of sorting: Windows and Wine sort them
// differently (see key_names.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell::contract {

inline constexpr char kContractRootPath[] = "SOFTWARE\\VantrellContractTest";
inline constexpr char kScratchPath[] = "SOFTWARE\\VantrellContractTest\\Scratch";

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Text of ASCII characters alone, as UTF-16.
inline std::u16string Utf16OfAscii(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// UTF-16 text as the bytes the registry keeps for it, NULs as given.
inline Bytes Utf16Bytes(std::u16string_view text) {
  Bytes bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

// Removes a key and everything below it through the interface alone, by the UTF-16 calls,
// which reach every name, also one the ANSI calls cannot give back. False when it stays.
inline bool DeleteTree(RegistryApi& api, RegKey base, const std::u16string& path) {
  RegKey key = 0;
  if (api.OpenKeyExW(base, path.c_str(), reg::kKeyAllAccess, &key) == reg::kSuccess) {
    char16_t name[512];
    std::uint32_t length = std::size(name);
    while (api.EnumKeyExW(key, 0, name, &length) == reg::kSuccess && DeleteTree(api, key, std::u16string(name, length))) {
      length = std::size(name);
    }
    api.CloseKey(key);
  }
  return api.DeleteKeyExW(base, path.c_str(), 0) == reg::kSuccess;
}
inline void DeleteTree(RegistryApi& api, RegKey base, std::string_view asciiPath) {
  DeleteTree(api, base, Utf16OfAscii(asciiPath));
}

// A registry implementation with an open scratch key under HKEY_LOCAL_MACHINE.
template <typename Implementation>
class ScratchKeyEnv {
 public:
  ScratchKeyEnv() {
    DeleteTree(api_, kHKeyLocalMachine, kScratchPath);
    status_ = api_.CreateKeyEx(kHKeyLocalMachine, kScratchPath, reg::kOptionNonVolatile, reg::kKeyAllAccess,
                               &scratch_, nullptr);
  }
  ~ScratchKeyEnv() {
    if (scratch_ != 0) {
      api_.CloseKey(scratch_);
    }
    DeleteTree(api_, kHKeyLocalMachine, kContractRootPath);
  }
  ScratchKeyEnv(const ScratchKeyEnv&) = delete;
  ScratchKeyEnv& operator=(const ScratchKeyEnv&) = delete;

  RegistryApi& Api() { return api_; }
  RegKey Scratch() const { return scratch_; }
  RegStatus SetUpStatus() const { return status_; }

 private:
  Implementation api_;
  RegKey scratch_ = 0;
  RegStatus status_ = reg::kSuccess;
};

template <typename Env>
class RegistryContract : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(env_.SetUpStatus(), reg::kSuccess); }
  void TearDown() override {
    for (RegKey key : opened_) {
      Api().CloseKey(key);
    }
  }

  RegistryApi& Api() { return env_.Api(); }
  RegKey Scratch() const { return env_.Scratch(); }

  // Creates the path below the scratch key; the handle is closed after the test.
  RegKey Create(const std::string& path, std::uint32_t* disposition = nullptr) {
    RegKey key = 0;
    EXPECT_EQ(Api().CreateKeyEx(Scratch(), path.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess, &key,
                                disposition),
              reg::kSuccess)
        << path;
    return Keep(key);
  }
  // Opens the path below the scratch key; 0 when it cannot be opened.
  RegKey Open(const std::string& path, std::uint32_t access = reg::kKeyAllAccess) {
    RegKey key = 0;
    return Api().OpenKeyEx(Scratch(), path.c_str(), access, &key) == reg::kSuccess ? Keep(key) : 0;
  }
  RegKey Keep(RegKey key) {
    if (key != 0) {
      opened_.push_back(key);
    }
    return key;
  }
  void Forget(RegKey key) { std::erase(opened_, key); }

  void Set(RegKey key, const char* name, std::uint32_t type, const Bytes& data) {
    ASSERT_EQ(Api().SetValueEx(key, name, type, data.data(), static_cast<std::uint32_t>(data.size())), reg::kSuccess);
  }
  std::vector<std::string> SubKeys(RegKey key) { return SubKeysThrough<char>(key); }

  // The same through the UTF-16 calls.
  RegKey CreateW(const std::u16string& path, std::uint32_t* disposition = nullptr) {
    RegKey key = 0;
    EXPECT_EQ(Api().CreateKeyExW(Scratch(), path.c_str(), reg::kOptionNonVolatile, reg::kKeyAllAccess, &key,
                                 disposition),
              reg::kSuccess);
    return Keep(key);
  }
  RegKey OpenW(const std::u16string& path, std::uint32_t access = reg::kKeyAllAccess) {
    RegKey key = 0;
    return Api().OpenKeyExW(Scratch(), path.c_str(), access, &key) == reg::kSuccess ? Keep(key) : 0;
  }
  void SetW(RegKey key, const char16_t* name, std::uint32_t type, const Bytes& data) {
    ASSERT_EQ(Api().SetValueExW(key, name, type, data.data(), static_cast<std::uint32_t>(data.size())),
              reg::kSuccess);
  }
  std::vector<std::u16string> SubKeysW(RegKey key) { return SubKeysThrough<char16_t>(key); }

 private:
  RegStatus EnumKeyThrough(RegKey key, std::uint32_t index, char* name, std::uint32_t* length) {
    return Api().EnumKeyEx(key, index, name, length);
  }
  RegStatus EnumKeyThrough(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* length) {
    return Api().EnumKeyExW(key, index, name, length);
  }
  // Every subkey name in index order, through the face whose characters are Char.
  template <typename Char>
  std::vector<std::basic_string<Char>> SubKeysThrough(RegKey key) {
    std::vector<std::basic_string<Char>> names;
    Char name[512];
    for (std::uint32_t index = 0;; ++index) {
      std::uint32_t length = std::size(name);
      if (EnumKeyThrough(key, index, name, &length) != reg::kSuccess) {
        return names;
      }
      names.emplace_back(name, length);
    }
  }

  Env env_;
  std::vector<RegKey> opened_;
};

}  // namespace vantrell::contract
