#pragma once
// Registry key and value names compare without regard to letter case, one UTF-16 unit at a
// time, as the registry compares them. A lower-case letter stands for its upper-case partner
// where the two are a simple pair, each the other's case: ASCII, Latin-1, Latin Extended-A and
// B (with the phonetic letters paired with them), Latin Extended Additional, Greek, Cyrillic
// (with Extended-B), Armenian and the full-width Latin letters. Letters whose upper case has
// another lower case stay apart, as under Wine: final sigma, the micro sign, dotless i, long s,
// the title-case digraphs and the signs that look like letters (Kelvin, Angstrom, Ohm).
// Other scripts compare as they are, surrogates included; Wine folds some of them too
// (Georgian, Cherokee, Glagolitic, Coptic, Greek Extended, Roman numerals, circled letters).
#include <string_view>

namespace vantrell {

// The unit a name's unit compares as: the upper-case partner of a paired lower-case letter,
// else the unit itself.
char16_t FoldRegistryNameUnit(char16_t unit);

// True when the registry takes a and b for the same name.
bool SameRegistryName(std::u16string_view a, std::u16string_view b);

}  // namespace vantrell
