#include "store/reg_file_parser.h"

#include <string>
#include <string_view>

#include "platform/registry_api.h"
#include "store/reg_file_lines.h"
#include "store/reg_file_value_text.h"

namespace vantrell {

namespace {

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : lines_(bytes) {}

  RegFile Parse() {
    RegFile file;
    const std::optional<RegFileRefusal> refusal = ReadAll(file);
    if (refusal) file = RegFile{{}, refusal};
    return file;
  }

 private:
  std::optional<RegFileRefusal> ReadAll(RegFile& file) {
    std::u16string line;
    if (!NextLine(line)) return Refusal(problem_.value_or(RegFileProblem::NoHeader));
    const std::u16string_view header = Trim(line);
    if (header == u"REGEDIT4") {
      ansiText_ = true;
    } else if (header != u"Windows Registry Editor Version 5.00") {
      return Refusal(RegFileProblem::NoHeader);
    }
    while (NextLine(line)) {
      const std::u16string_view text = Trim(line);
      if (text.empty() || text.front() == u';') continue;
      std::optional<RegFileProblem> problem;
      if (text.front() == u'[') {
        problem = ReadKey(text, file);
      } else if (text.front() == u'"' || text.front() == u'@') {
        problem = ReadValue(std::u16string(text), file);
      } else {
        problem = RegFileProblem::Unreadable;
      }
      if (problem) return Refusal(*problem);
    }
    if (problem_) return Refusal(*problem_);
    return std::nullopt;
  }

  bool NextLine(std::u16string& line) {
    if (!lines_.Next(line, number_, problem_)) return false;
    // The registry's calls end a name at a NUL: one inside would name another key or value.
    if (line.find(u'\0') == std::u16string::npos) return true;
    problem_ = RegFileProblem::Unreadable;
    return false;
  }

  RegFileRefusal Refusal(RegFileProblem problem) const { return {problem, number_}; }

  std::optional<RegFileProblem> ReadKey(std::u16string_view text, RegFile& file) {
    if (text.size() < 2 || text.back() != u']') return RegFileProblem::Unreadable;
    if (file.keys.size() == kRegFileMaxKeys) return RegFileProblem::TooManyKeys;
    RegFileKey& key = file.keys.emplace_back();
    key.line = number_;
    std::u16string_view path = text.substr(1, text.size() - 2);
    if (!path.empty() && path.front() == u'-') {
      key.remove = true;
      path.remove_prefix(1);
    }
    key.path = path;
    return std::nullopt;
  }

  std::optional<RegFileProblem> ReadValue(std::u16string text, RegFile& file) {
    const std::size_t first = number_;
    if (std::optional<RegFileProblem> joined = JoinContinuations(text)) return joined;
    if (file.keys.empty()) return RegFileProblem::ValueOutsideKey;
    if (file.keys.back().remove) return RegFileProblem::ValueOfDeletedKey;
    RegFileValue value;
    value.line = first;
    std::size_t used = 1;
    if (text.front() == u'"') {
      std::optional<std::u16string> name = ReadQuoted(text, used);
      if (!name) return RegFileProblem::BadString;
      if (name->size() > reg::kMaxValueNameLength) return RegFileProblem::ValueNameTooLong;
      value.name = std::move(*name);
    }
    const std::u16string_view rest = Trim(std::u16string_view(text).substr(used));
    if (rest.empty() || rest.front() != u'=') return RegFileProblem::Unreadable;
    if (std::optional<RegFileProblem> problem = ReadValueData(rest.substr(1), ansiText_, value)) return problem;
    file.keys.back().values.push_back(std::move(value));
    return std::nullopt;
  }

  // A value line ending in '\' goes on at the first character that is not blank of the next.
  std::optional<RegFileProblem> JoinContinuations(std::u16string& text) {
    std::u16string next;
    while (!text.empty() && text.back() == u'\\') {
      text.pop_back();
      if (!NextLine(next)) return problem_.value_or(RegFileProblem::ContinuationAtEnd);
      const std::u16string_view more = Trim(next);
      if ((text.size() + more.size()) * sizeof(char16_t) > kRegFileMaxLineBytes) return RegFileProblem::LineTooLong;
      text.append(more);
    }
    return std::nullopt;
  }

  RegFileLines lines_;
  std::size_t number_ = 0;
  std::optional<RegFileProblem> problem_;
  bool ansiText_ = false;
};

}  // namespace

RegFile ParseRegFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kRegFileMaxBytes) return RegFile{{}, RegFileRefusal{RegFileProblem::TooLarge, 0}};
  return Parser(bytes).Parse();
}

}  // namespace vantrell
