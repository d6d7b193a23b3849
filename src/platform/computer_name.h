#pragma once
// The names of other computers that the window and the command line connect to. A name is a
// computer's name, a DNS name, an IPv4 address or an IPv6 address, optionally after "\\" (as the
// system writes computer names); nothing else: no share or path after it, no wildcard, no
// spaces, at most kMaxComputerNameLength characters after the "\\". The checks are the ones
// that keep a typing slip or a path from reaching the network; the system has the last word.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

// The longest DNS name.
inline constexpr std::size_t kMaxComputerNameLength = 253;
// The longest part between dots of a DNS name.
inline constexpr std::size_t kMaxComputerNameLabelLength = 63;

// Why `name` is not the name of a computer; empty when it is one.
std::string ComputerNameProblem(std::string_view name);

// The name without its leading "\\", if it has one.
std::string_view BareComputerName(std::string_view name);

}  // namespace vantrell
