#pragma once
// A file read or written whole, by a UTF-8 path (the program's text), through the UTF-16 file
// calls so that any name can be reached.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

enum class FileRead { Read, TooLarge, Failed };

// Reads the file into bytes unless it is larger than maxBytes, which is found before reading.
// `error` gets the Windows error of a failure.
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes, DWORD& error);

// Writes the bytes as the whole file, replacing one that is there; the Windows error, or 0. On a
// failure no half-written file is left, and one that was there stays as it was.
DWORD WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace vantrell
