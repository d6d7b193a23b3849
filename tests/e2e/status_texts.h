#pragma once
// The status texts the program's commands leave, as the scenarios expect to read them.
#include <string>
#include <vector>

namespace vantrell::e2e {

inline constexpr wchar_t kAdded[] = L"New Application Path Successfully Added";
inline constexpr wchar_t kDeleted[] = L"Application Path was Deleted";
inline constexpr wchar_t kCleared[] = L"Fields are ready for to enter a new Application Path";
inline constexpr wchar_t kReloaded[] = L"List was reloaded and refreshed";

// The list's command names, top to bottom.
using Rows = std::vector<std::wstring>;

}  // namespace vantrell::e2e
