#pragma once
// Text and what the platform makes of it between UTF-8 and UTF-16 under the UTF-8 code page,
// as Wine 8 converts it (MultiByteToWideChar, WideCharToMultiByte and the registry's ANSI calls
// alike). The host tests hold the program's own conversions to these; a Wine test holds the
// platform's. Left out: a character that breaks off within the last three bytes of its input
// while more bytes follow ("\xE4" "a"), where Wine swallows the rest of the input; Windows
// gives U+FFFD and the rest, as the program's conversion does.
#include <string>

namespace vantrell::contract {

struct TextConversionCase {
  const char* what;
  std::string utf8;
  std::u16string utf16;
};

// Valid text: each form converts to the other.
inline const TextConversionCase kValidTextCases[] = {
    {"empty", "", u""},
    {"ASCII", "notepad.exe", u"notepad.exe"},
    {"Cyrillic", "\xD0\x96\xD1\x83\xD0\xBA", u"\u0416\u0443\u043A"},
    {"CJK", "\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"},
    {"an emoji's surrogate pair", "a\xF0\x9F\x98\x80" "b", u"a\U0001F600b"},
    {"the last code points of each length", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\u007F\u07FF\uFFFF\U0010FFFF"},
    {"U+D7FF and U+E000 beside the surrogates", "\xED\x9F\xBF\xEE\x80\x80", u"\uD7FF\uE000"},
    {"embedded NULs", std::string("a\0\xD0\x96\0", 5), std::u16string(u"a\0\u0416\0", 4)},
};

// Bytes that are not UTF-8 become U+FFFD.
inline const TextConversionCase kInvalidUtf8Cases[] = {
    {"a stray continuation byte", "\x80" "a", u"\uFFFDa"},
    {"two stray continuation bytes", "\xBF\xBF", u"\uFFFD\uFFFD"},
    {"bytes that start nothing", "\xFF\xFE" "a", u"\uFFFD\uFFFDa"},
    {"a two-byte character broken off", "\xC3" "ab", u"\uFFFDab"},
    {"a three-byte character broken off after two", "\xE4\xB8" "ab", u"\uFFFDab"},
    {"a four-byte character broken off after three", "\xF0\x9F\x98" "ab", u"\uFFFDab"},
    {"a character broken off by another", "\xE4\xB8\xE4\xB8\xAD", u"\uFFFD\u4E2D"},
    {"a character broken off at the end", "a\xF0\x9F\x98", u"a\uFFFD"},
    {"an overlong NUL (C0 never leads)", "\xC0\x80" "a", u"\uFFFD\uFFFDa"},
    {"an overlong three-byte form", "\xE0\x80\x80" "a", u"\uFFFD\uFFFDa"},
    {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
    {"an encoded high surrogate", "\xED\xA0\x80" "a", u"\uFFFD\uFFFDa"},
    {"an encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD"},
    {"a code point beyond U+10FFFF", "\xF4\x90\x80\x80" "a", u"\uFFFD\uFFFD\uFFFDa"},
    {"a lead byte beyond F4", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a five-byte form", "\xF8\x88\x80\x80\x80" "a", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDa"},
    {"an extra continuation byte", "\xF0\x9F\x98\x80\x80", u"\U0001F600\uFFFD"},
};

// UTF-16 units without their partner become U+FFFD (EF BF BD).
inline const TextConversionCase kLoneSurrogateCases[] = {
    {"a lone high surrogate", "a\xEF\xBF\xBD" "b", std::u16string(u"a") + char16_t(0xD800) + u"b"},
    {"a lone low surrogate", "a\xEF\xBF\xBD" "b", std::u16string(u"a") + char16_t(0xDC00) + u"b"},
    {"a high surrogate at the end", "a\xEF\xBF\xBD", std::u16string(u"a") + char16_t(0xDBFF)},
    {"a pair the wrong way round", "\xEF\xBF\xBD\xEF\xBF\xBD", std::u16string{char16_t(0xDC00), char16_t(0xD800)}},
    {"two high surrogates, then a pair", "\xEF\xBF\xBD\xF0\x9F\x98\x80",
     std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)}},
};

}  // namespace vantrell::contract
