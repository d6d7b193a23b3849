#pragma once
// The right-hand side of a registry file's value line, and its quoted names: "text" with a
// backslash or quote escaped by a backslash (and \n, \r for line breaks), dword:XXXXXXXX,
// hex:xx,xx and hex(N):xx,xx, or - to delete the value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/reg_file.h"

namespace vantrell {

// Reads the quoted text that `text` starts with, unescaped, and how many units it took with
// its quotes; nothing when it does not end on the line or holds another escape.
std::optional<std::u16string> ReadQuoted(std::u16string_view text, std::size_t& used);

// Fills value's remove, type and data from the text after '=', which has no continuation left
// in it. `ansiText` is for the files headed REGEDIT4, whose hex text values hold ANSI bytes,
// made UTF-16 here as the registry stores them. The problem when it is none of the forms.
std::optional<RegFileProblem> ReadValueData(std::u16string_view text, bool ansiText, RegFileValue& value);

}  // namespace vantrell
