#pragma once
// Reading a registry file (.reg) into its keys and values, checking only its form; where the
// keys lie is for the import's plan (reg_file_plan.h). The file starts with "Windows Registry
// Editor Version 5.00" (or "REGEDIT4"); then come [key] and [-key] lines, each followed by its
// "name"=..., @=... and "name"=- lines; blank lines and lines starting with ';' are skipped, and a
// value line ending in '\' continues on the next.
//
//   std::vector<std::uint8_t> bytes = ...;          // the whole file, at most kRegFileMaxBytes
//   RegFile file = ParseRegFile(bytes);
//   if (file.refusal) show RegFileRefusalText(*file.refusal);  // nothing else to do
//
// A file over kRegFileMaxBytes, a line over kRegFileMaxLineBytes or a key past kRegFileMaxKeys
// is refused at once, without reading the rest. A caller reading the file from disk checks its
// size before reading it.
#include <cstdint>
#include <span>

#include "store/reg_file.h"

namespace vantrell {

RegFile ParseRegFile(std::span<const std::uint8_t> bytes);

}  // namespace vantrell
