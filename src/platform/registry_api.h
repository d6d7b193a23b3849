#pragma once
// The narrow registry interface behind the App Paths store: exactly the advapi32 calls
// the store makes, with their Win32 status codes. Win32RegistryApi forwards to the real
// registry; the tests' MemoryRegistryApi (tests/support/memory_registry/) is a portable model of it.
//
// The registry keeps names and text as UTF-16 and has two faces. The ANSI calls convert
// (the program's code page is UTF-8): invalid UTF-8 comes in as U+FFFD, a lone surrogate
// goes out as U+FFFD, and their names and sizes count the converted text. The UTF-16 calls
// take and give what the registry holds, unit for unit, and learn a value's size without
// converting it. A null name is the default value in both, as is an empty one.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrell {

// A registry key handle, pointer-sized like HKEY. 0 means no key.
using RegKey = std::uintptr_t;
// A Win32 status code (ERROR_SUCCESS is 0).
using RegStatus = long;

// Predefined roots, sign-extended the way the Windows headers define them on 64-bit.
inline constexpr RegKey kHKeyCurrentUser = static_cast<RegKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000001u)));
inline constexpr RegKey kHKeyLocalMachine = static_cast<RegKey>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

namespace reg {
inline constexpr RegStatus kSuccess = 0;            // ERROR_SUCCESS
inline constexpr RegStatus kFileNotFound = 2;       // ERROR_FILE_NOT_FOUND
inline constexpr RegStatus kAccessDenied = 5;       // ERROR_ACCESS_DENIED
inline constexpr RegStatus kInvalidHandle = 6;      // ERROR_INVALID_HANDLE
inline constexpr RegStatus kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER
inline constexpr RegStatus kBadPathname = 161;      // ERROR_BAD_PATHNAME
inline constexpr RegStatus kMoreData = 234;         // ERROR_MORE_DATA
inline constexpr RegStatus kNoMoreItems = 259;      // ERROR_NO_MORE_ITEMS
inline constexpr RegStatus kKeyDeleted = 1018;      // ERROR_KEY_DELETED: the handle's key was deleted

inline constexpr std::uint32_t kTypeNone = 0;        // REG_NONE
inline constexpr std::uint32_t kTypeSz = 1;          // REG_SZ
inline constexpr std::uint32_t kTypeExpandSz = 2;    // REG_EXPAND_SZ
inline constexpr std::uint32_t kTypeBinary = 3;      // REG_BINARY
inline constexpr std::uint32_t kTypeDword = 4;       // REG_DWORD
inline constexpr std::uint32_t kTypeMultiSz = 7;     // REG_MULTI_SZ

inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kKeySetValue = 0x0002;
inline constexpr std::uint32_t kKeyCreateSubKey = 0x0004;
inline constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t kKeyNotify = 0x0010;
inline constexpr std::uint32_t kDelete = 0x10000;            // DELETE
inline constexpr std::uint32_t kStandardRightsRead = 0x20000;
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
// KEY_READ: what a standard user is granted on the keys below HKEY_LOCAL_MACHINE.
inline constexpr std::uint32_t kKeyRead = kStandardRightsRead | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;
inline constexpr std::uint32_t kKeyWow64_64Key = 0x0100;  // KEY_WOW64_64KEY
// KEY_WOW64_32KEY: on 64-bit Windows, the machine's software keys as 32-bit programs see them
// (below HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node).
inline constexpr std::uint32_t kKeyWow64_32Key = 0x0200;
inline constexpr std::uint32_t kKeyViewMask = kKeyWow64_64Key | kKeyWow64_32Key;

inline constexpr std::uint32_t kOptionNonVolatile = 0;  // REG_OPTION_NON_VOLATILE

// The longest name one key may have, in UTF-16 units.
inline constexpr std::size_t kMaxKeyNameLength = 255;
// The longest value name, in UTF-16 units; a longer one fails with ERROR_INVALID_PARAMETER.
inline constexpr std::size_t kMaxValueNameLength = 16383;
// The longest subkey path the ANSI calls accept: they convert it into a buffer of MAX_PATH
// characters and its NUL. Paths longer than this fail with ERROR_MORE_DATA.
inline constexpr std::size_t kMaxAnsiSubKeyPathLength = 260;

inline constexpr std::uint32_t kCreatedNewKey = 1;      // REG_CREATED_NEW_KEY
inline constexpr std::uint32_t kOpenedExistingKey = 2;  // REG_OPENED_EXISTING_KEY
}  // namespace reg

class RegistryApi {
 public:
  virtual ~RegistryApi() = default;

#define VANTRELL_REGISTRY_CALL(name, parameters) virtual RegStatus name parameters = 0;
#include "platform/registry_api_calls.inc"
};

}  // namespace vantrell
