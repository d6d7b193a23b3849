#include "platform/computer_name.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vantrell {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '_'; }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool IsIpv4Number(std::string_view part) {
  if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit)) return false;
  // "010" reads as octal to some resolvers: a leading zero is refused rather than guessed.
  if (part.size() > 1 && part[0] == '0') return false;
  return std::stoi(std::string(part)) <= 255;
}

bool IsIpv4Address(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), IsIpv4Number);
}

// Eight groups of up to four hex digits, one "::" standing for one or more groups of zeros,
// and an IPv4 address in place of the last two groups.
bool IsIpv6Address(std::string_view text) {
  if (text.size() > 45) return false;
  const std::size_t gap = text.find("::");
  if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) return false;
  std::size_t groups = 0;
  auto countGroups = [&groups](std::string_view side, bool ipv4Allowed) {
    if (side.empty()) return true;
    const std::vector<std::string_view> parts = Split(side, ':');
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string_view part = parts[i];
      if (ipv4Allowed && i + 1 == parts.size() && part.find('.') != std::string_view::npos) {
        if (!IsIpv4Address(part)) return false;
        groups += 2;
        continue;
      }
      if (part.empty() || part.size() > 4 || !std::all_of(part.begin(), part.end(), IsHexDigit)) return false;
      ++groups;
    }
    return true;
  };
  if (gap == std::string_view::npos) return countGroups(text, true) && groups == 8;
  return countGroups(text.substr(0, gap), false) && countGroups(text.substr(gap + 2), true) && groups <= 7;
}

std::string DnsNameProblem(std::string_view name) {
  for (const char c : name) {
    if (c == '\\' || c == '/') return "A computer name holds no path: type the computer's name alone";
    if (c == '*' || c == '?') return "A computer name holds no wildcard: type one computer's name";
    if (c != '.' && !IsNameCharacter(c)) {
      return "A computer name holds only the letters A to Z, digits, hyphens, underscores and dots, or is an IP "
             "address";
    }
  }
  const std::vector<std::string_view> labels = Split(name, '.');
  for (const std::string_view label : labels) {
    if (label.empty()) return "A computer name has no empty part before, between or after its dots";
    if (label.size() > kMaxComputerNameLabelLength) {
      return "Each part of a computer name between dots has at most " + std::to_string(kMaxComputerNameLabelLength) +
             " characters";
    }
  }
  // All digits and dots would be read as an address.
  const bool numeric = std::all_of(name.begin(), name.end(), [](char c) { return IsDigit(c) || c == '.'; });
  if (numeric && !IsIpv4Address(name)) return "An IPv4 address is four numbers from 0 to 255, separated by dots";
  return "";
}

}  // namespace

std::string_view BareComputerName(std::string_view name) {
  return name.starts_with("\\\\") ? name.substr(2) : name;
}

std::string ComputerNameProblem(std::string_view name) {
  const std::string_view bare = BareComputerName(name);
  if (bare.empty()) return "Type the name of a computer";
  if (bare.size() > kMaxComputerNameLength) {
    return "A computer name has at most " + std::to_string(kMaxComputerNameLength) + " characters";
  }
  if (bare.find(':') != std::string_view::npos) {
    return IsIpv6Address(bare) ? "" : "Not an IPv6 address: eight groups of up to four hex digits, separated by colons";
  }
  return DnsNameProblem(bare);
}

}  // namespace vantrell
