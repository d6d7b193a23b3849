#pragma once
// The lines of a registry file's bytes, one at a time, as UTF-16 text: UTF-16LE or UTF-16BE
// after their byte-order mark, else UTF-8 (with or without its mark; the program's ANSI code
// page is UTF-8). A line ends at LF, a CR before it is dropped. Only the line being read is
// held, so a file costs no more memory than its own bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "store/reg_file.h"

namespace vantrell {

class RegFileLines {
 public:
  explicit RegFileLines(std::span<const std::uint8_t> bytes);

  // The next line and its number (from 1); false at the end of the file, or with problem
  // set (LineTooLong, NotText) for the line numbered `number`.
  bool Next(std::u16string& line, std::size_t& number, std::optional<RegFileProblem>& problem);

 private:
  enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };
  bool NextUtf8(std::u16string& line, std::optional<RegFileProblem>& problem);
  bool NextUtf16(std::u16string& line, std::optional<RegFileProblem>& problem);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::size_t number_ = 0;
  Encoding encoding_ = Encoding::Utf8;
};

}  // namespace vantrell
