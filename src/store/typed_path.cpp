#include "store/typed_path.h"

#include "platform/registry_api.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StartsWithReference(std::string_view path) {
  const std::string reference = FirstVariableReference(path);
  return !reference.empty() && path.substr(0, reference.size()) == reference;
}

}  // namespace

std::string WithoutSurroundingQuotes(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

bool IsAbsolutePath(std::string_view path) {
  const bool drive = path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSlash(path[2]);
  const bool network = path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]);
  return drive || network;
}

bool IsFullPath(std::string_view path) { return IsAbsolutePath(path) || StartsWithReference(path); }

bool EveryFolderIsFull(std::string_view folders) {
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(';', start);
    if (end == std::string_view::npos) end = folders.size();
    const std::string_view folder = folders.substr(start, end - start);
    if (!folder.empty() && !IsFullPath(WithoutSurroundingQuotes(folder))) return false;
    start = end + 1;
  }
  return true;
}

std::uint32_t TypeForTypedText(std::string_view text, std::uint32_t storedType) {
  if (!FirstVariableReference(text).empty()) return reg::kTypeExpandSz;
  return storedType == reg::kTypeExpandSz ? reg::kTypeExpandSz : reg::kTypeSz;
}

}  // namespace vantrell
