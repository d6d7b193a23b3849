#pragma once
// Letter case folded for every script (Latin, Greek, Cyrillic, Armenian, full-width Latin and
// the rest): texts that differ only in case fold to the same text. One character folds to one
// character (the simple folding), so a folded text keeps its characters whole; bytes that are
// not valid UTF-8 are kept as they are.
#include <string>
#include <string_view>

namespace vantrell {

// The code point's folded form; itself when it has none.
char32_t FoldCodePoint(char32_t codePoint);

// Appends the folded form of `utf8` to `out`, which keeps its capacity.
void AppendFolded(std::string_view utf8, std::string& out);

std::string Folded(std::string_view utf8);

}  // namespace vantrell
