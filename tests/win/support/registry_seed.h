#pragma once
// Setting up and reading the real registry of the throwaway test prefix.
#include <windows.h>

#include <optional>
#include <string>

#include "store/app_paths.h"

namespace vantrell::test {

// Removes every entry below App Paths (the key itself stays).
void ClearAppPaths();
// Creates App Paths\name (and missing keys along the way).
void SeedKey(const std::string& relativePath);
void SeedValue(const std::string& relativePath, const char* valueName, DWORD type, const void* data, DWORD size);
void SeedString(const std::string& relativePath, const char* valueName, const std::string& text,
                DWORD type = REG_SZ);
bool EntryExists(const std::string& relativePath);
void DeleteEntry(const std::string& name);
// A string value of an entry, or nothing when it is missing.
std::optional<std::string> RealValue(const std::string& entry, const char* valueName);

}  // namespace vantrell::test
