#include "app/entry_list_formats.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>

#include "platform/utf8_code_points.h"
#include "store/value_placeholder.h"

namespace vantrell {

namespace {

// The list stands in for a value that is not text with a placeholder such as "(REG_DWORD value)".
bool IsPlaceholder(const AppPathRow& row, std::string_view cell) {
  if (row.holdsTextTooLong && cell == kTextTooLongPlaceholder) return true;
  return row.holdsValueThatIsNotText && cell.starts_with('(') && cell.ends_with(" value)");
}

// The type of a cell that shows text; none for a missing value or a placeholder.
std::optional<std::string_view> TextType(const AppPathRow& row, std::string_view cell, bool exists, bool expands) {
  if (!exists || IsPlaceholder(row, cell)) return std::nullopt;
  return expands ? "REG_EXPAND_SZ" : "REG_SZ";
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator) {
  std::string joined;
  for (const auto& word : words) {
    if (!joined.empty()) joined += separator;
    joined += word;
  }
  return joined;
}

std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8At(text, at).length) ++count;
  return count;
}

// Columns wider than this are not padded out for every row: one long path would widen all.
constexpr std::size_t kWidestPaddedColumn = 60;
constexpr std::size_t kColumns = 4;
using TableRow = std::array<std::string, kColumns>;

std::string Table(const std::vector<ListedEntry>& entries, AppPathsView view) {
  std::vector<TableRow> rows{{"Name", "Executable", "Path", "Marks"}};
  rows.reserve(entries.size() + 1);
  for (const auto& entry : entries) {
    rows.push_back({entry.row.name, entry.row.executable, entry.row.dependencyFolder,
                    Joined(MarkWords(entry, view), ",")});
  }
  std::array<std::size_t, kColumns> widths{};
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      widths[c] = std::max(widths[c], std::min(CodePoints(row[c]), kWidestPaddedColumn));
    }
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < kColumns; ++c) {
      line += row[c];
      if (c + 1 < kColumns) line.append(widths[c] + 2 - std::min(CodePoints(row[c]), widths[c]), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

std::string Csv(const std::vector<ListedEntry>& entries, AppPathsView view) {
  std::string out = "name,executable,path,executable_type,path_type,marks\r\n";
  for (const auto& entry : entries) {
    const AppPathRow& row = entry.row;
    const auto fields = {CsvField(row.name), CsvField(row.executable), CsvField(row.dependencyFolder),
                         CsvField(TextType(row, row.executable, !row.executable.empty(), row.executableExpands).value_or("")),
                         CsvField(TextType(row, row.dependencyFolder, row.hasDependencyFolder, row.folderExpands)
                                      .value_or("")),
                         CsvField(Joined(MarkWords(entry, view), " "))};
    std::string line;
    for (const auto& field : fields) {
      if (!line.empty()) line += ',';
      line += field;
    }
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string JsonOrNull(std::optional<std::string_view> text) { return text ? JsonString(*text) : "null"; }

std::string Json(const std::vector<ListedEntry>& entries, AppPathsView view) {
  std::string out = "[";
  for (const auto& entry : entries) {
    const AppPathRow& row = entry.row;
    out += out.size() == 1 ? "\n" : ",\n";
    out += "  {\"name\": " + JsonString(row.name) + ", \"executable\": " + JsonString(row.executable);
    out += ", \"path\": " + JsonOrNull(row.hasDependencyFolder ? std::optional<std::string_view>(row.dependencyFolder)
                                                               : std::nullopt);
    out += ", \"types\": {\"executable\": " + JsonOrNull(TextType(row, row.executable, !row.executable.empty(), row.executableExpands));
    out += ", \"path\": " +
           JsonOrNull(TextType(row, row.dependencyFolder, row.hasDependencyFolder, row.folderExpands)) + "}";
    std::vector<std::string> marks = MarkWords(entry, view);
    for (auto& mark : marks) mark = JsonString(mark);
    out += ", \"marks\": [" + Joined(marks, ", ") + "]}";
  }
  out += entries.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace

std::string FormatEntries(const std::vector<ListedEntry>& entries, AppPathsView view, ListFormat format) {
  switch (format) {
    case ListFormat::Csv:
      return Csv(entries, view);
    case ListFormat::Json:
      return Json(entries, view);
    case ListFormat::Table:
      break;
  }
  return Table(entries, view);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

}  // namespace vantrell
