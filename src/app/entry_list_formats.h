#pragma once
// The list command's output: an aligned table with a header, CSV with a header row (quoted as
// RFC 4180 says, lines ending CR LF), or a JSON array of one object per entry. All UTF-8.
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line_arguments.h"
#include "app/listed_entries.h"

namespace vantrell {

std::string FormatEntries(const std::vector<ListedEntry>& entries, AppPathsView view, ListFormat format);

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view text);

// A JSON string literal: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

}  // namespace vantrell
