#include "store/reg_file_lines.h"

#include <algorithm>
#include <string_view>

#include "platform/utf16_text.h"

namespace vantrell {

RegFileLines::RegFileLines(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
  const auto startsWith = [&](std::initializer_list<std::uint8_t> mark) {
    return bytes_.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes_.begin());
  };
  if (startsWith({0xFF, 0xFE})) {
    encoding_ = Encoding::Utf16LittleEndian;
    at_ = 2;
  } else if (startsWith({0xFE, 0xFF})) {
    encoding_ = Encoding::Utf16BigEndian;
    at_ = 2;
  } else if (startsWith({0xEF, 0xBB, 0xBF})) {
    at_ = 3;
  }
}

bool RegFileLines::Next(std::u16string& line, std::size_t& number, std::optional<RegFileProblem>& problem) {
  problem.reset();
  line.clear();
  if (at_ >= bytes_.size()) return false;
  number = ++number_;
  const bool read = encoding_ == Encoding::Utf8 ? NextUtf8(line, problem) : NextUtf16(line, problem);
  if (read && !line.empty() && line.back() == u'\r') line.pop_back();
  return read;
}

bool RegFileLines::NextUtf8(std::u16string& line, std::optional<RegFileProblem>& problem) {
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
  const auto end = std::find(begin, bytes_.end(), std::uint8_t{'\n'});
  const auto length = static_cast<std::size_t>(end - begin);
  at_ += length + 1;
  if (length > kRegFileMaxLineBytes) {
    problem = RegFileProblem::LineTooLong;
    return false;
  }
  const std::string_view text(reinterpret_cast<const char*>(&*begin), length);
  line = Utf16FromUtf8(text);
  // Text that does not come back the same held bytes that are no UTF-8.
  if (Utf8FromUtf16(line) != text) {
    problem = RegFileProblem::NotText;
    return false;
  }
  return true;
}

bool RegFileLines::NextUtf16(std::u16string& line, std::optional<RegFileProblem>& problem) {
  const bool little = encoding_ == Encoding::Utf16LittleEndian;
  for (; at_ + 1 < bytes_.size(); at_ += 2) {
    const auto unit = static_cast<char16_t>(little ? bytes_[at_] | bytes_[at_ + 1] << 8
                                                   : bytes_[at_] << 8 | bytes_[at_ + 1]);
    if (unit == u'\n') {
      at_ += 2;
      return true;
    }
    if ((line.size() + 1) * sizeof(char16_t) > kRegFileMaxLineBytes) {
      problem = RegFileProblem::LineTooLong;
      return false;
    }
    line.push_back(unit);
  }
  if (at_ < bytes_.size()) {  // half a unit at the end
    at_ = bytes_.size();
    problem = RegFileProblem::NotText;
    return false;
  }
  return true;
}

}  // namespace vantrell
