#include "platform/registry_name_case.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vantrell {

namespace {

// Lower-case letters from first to last and the distance to their upper case. With step 2 the
// run alternates: every second unit from first is lower case, the one before it its partner.
struct CaseRun {
  char16_t first;
  char16_t last;
  int toUpper;
  int step;
};

constexpr int kOne = 1;
constexpr int kPairs = 2;

// In unit order, so that a lookup can stop at the first run that ends at or after the unit.
constexpr std::array kLowerCaseRuns = {
    CaseRun{0x0061, 0x007A, -0x20, kOne},     // a-z
    CaseRun{0x00E0, 0x00F6, -0x20, kOne},     // à-ö
    CaseRun{0x00F8, 0x00FE, -0x20, kOne},     // ø-þ
    CaseRun{0x00FF, 0x00FF, 0x79, kOne},      // ÿ: Ÿ
    CaseRun{0x0101, 0x012F, -1, kPairs},      // Latin Extended-A: ā ... į
    CaseRun{0x0133, 0x0137, -1, kPairs},      // ĳ ĵ ķ
    CaseRun{0x013A, 0x0148, -1, kPairs},      // ĺ ... ň
    CaseRun{0x014B, 0x0177, -1, kPairs},      // ŋ ... ŷ
    CaseRun{0x017A, 0x017E, -1, kPairs},      // ź ż ž
    CaseRun{0x0180, 0x0180, 0xC3, kOne},      // Latin Extended-B: ƀ: Ƀ
    CaseRun{0x0183, 0x0185, -1, kPairs},      // ƃ ƅ
    CaseRun{0x0188, 0x0188, -1, kOne},        // ƈ
    CaseRun{0x018C, 0x018C, -1, kOne},        // ƌ
    CaseRun{0x0192, 0x0192, -1, kOne},        // ƒ
    CaseRun{0x0195, 0x0195, 0x61, kOne},      // ƕ: Ƕ
    CaseRun{0x0199, 0x0199, -1, kOne},        // ƙ
    CaseRun{0x019A, 0x019A, 0xA3, kOne},      // ƚ: Ƚ
    CaseRun{0x019E, 0x019E, 0x82, kOne},      // ƞ: Ƞ
    CaseRun{0x01A1, 0x01A5, -1, kPairs},      // ơ ƣ ƥ
    CaseRun{0x01A8, 0x01A8, -1, kOne},        // ƨ
    CaseRun{0x01AD, 0x01AD, -1, kOne},        // ƭ
    CaseRun{0x01B0, 0x01B0, -1, kOne},        // ư
    CaseRun{0x01B4, 0x01B6, -1, kPairs},      // ƴ ƶ
    CaseRun{0x01B9, 0x01B9, -1, kOne},        // ƹ
    CaseRun{0x01BD, 0x01BD, -1, kOne},        // ƽ
    CaseRun{0x01BF, 0x01BF, 0x38, kOne},      // ƿ: Ƿ
    CaseRun{0x01C6, 0x01C6, -2, kOne},        // ǆ: Ǆ
    CaseRun{0x01C9, 0x01C9, -2, kOne},        // ǉ: Ǉ
    CaseRun{0x01CC, 0x01CC, -2, kOne},        // ǌ: Ǌ
    CaseRun{0x01CE, 0x01DC, -1, kPairs},      // ǎ ... ǜ
    CaseRun{0x01DD, 0x01DD, -0x4F, kOne},     // ǝ: Ǝ
    CaseRun{0x01DF, 0x01EF, -1, kPairs},      // ǟ ... ǯ
    CaseRun{0x01F3, 0x01F3, -2, kOne},        // ǳ: Ǳ
    CaseRun{0x01F5, 0x01F5, -1, kOne},        // ǵ
    CaseRun{0x01F9, 0x021F, -1, kPairs},      // ǹ ... ȟ (Romanian ș ț among them)
    CaseRun{0x0223, 0x0233, -1, kPairs},      // ȣ ... ȳ
    CaseRun{0x023C, 0x023C, -1, kOne},        // ȼ
    CaseRun{0x023F, 0x0240, 0x2A3F, kOne},    // ȿ ɀ: Ȿ Ɀ
    CaseRun{0x0242, 0x0242, -1, kOne},        // ɂ
    CaseRun{0x0247, 0x024F, -1, kPairs},      // ɇ ... ɏ
    // Phonetic letters whose capitals are in Latin Extended-B or beyond.
    CaseRun{0x0250, 0x0250, 0x2A1F, kOne},    // ɐ: Ɐ
    CaseRun{0x0251, 0x0251, 0x2A1C, kOne},    // ɑ: Ɑ
    CaseRun{0x0252, 0x0252, 0x2A1E, kOne},    // ɒ: Ɒ
    CaseRun{0x0253, 0x0253, -0xD2, kOne},     // ɓ: Ɓ
    CaseRun{0x0254, 0x0254, -0xCE, kOne},     // ɔ: Ɔ
    CaseRun{0x0256, 0x0257, -0xCD, kOne},     // ɖ ɗ: Ɖ Ɗ
    CaseRun{0x0259, 0x0259, -0xCA, kOne},     // ə: Ə
    CaseRun{0x025B, 0x025B, -0xCB, kOne},     // ɛ: Ɛ
    CaseRun{0x025C, 0x025C, 0xA54F, kOne},    // ɜ: Ɜ
    CaseRun{0x0260, 0x0260, -0xCD, kOne},     // ɠ: Ɠ
    CaseRun{0x0261, 0x0261, 0xA54B, kOne},    // ɡ: Ɡ
    CaseRun{0x0263, 0x0263, -0xCF, kOne},     // ɣ: Ɣ
    CaseRun{0x0265, 0x0265, 0xA528, kOne},    // ɥ: Ɥ
    CaseRun{0x0266, 0x0266, 0xA544, kOne},    // ɦ: Ɦ
    CaseRun{0x0268, 0x0268, -0xD1, kOne},     // ɨ: Ɨ
    CaseRun{0x0269, 0x0269, -0xD3, kOne},     // ɩ: Ɩ
    CaseRun{0x026A, 0x026A, 0xA544, kOne},    // ɪ: Ɪ
    CaseRun{0x026B, 0x026B, 0x29F7, kOne},    // ɫ: Ɫ
    CaseRun{0x026C, 0x026C, 0xA541, kOne},    // ɬ: Ɬ
    CaseRun{0x026F, 0x026F, -0xD3, kOne},     // ɯ: Ɯ
    CaseRun{0x0271, 0x0271, 0x29FD, kOne},    // ɱ: Ɱ
    CaseRun{0x0272, 0x0272, -0xD5, kOne},     // ɲ: Ɲ
    CaseRun{0x0275, 0x0275, -0xD6, kOne},     // ɵ: Ɵ
    CaseRun{0x027D, 0x027D, 0x29E7, kOne},    // ɽ: Ɽ
    CaseRun{0x0280, 0x0280, -0xDA, kOne},     // ʀ: Ʀ
    CaseRun{0x0282, 0x0282, 0xA543, kOne},    // ʂ: Ʂ
    CaseRun{0x0283, 0x0283, -0xDA, kOne},     // ʃ: Ʃ
    CaseRun{0x0287, 0x0287, 0xA52A, kOne},    // ʇ: Ʇ
    CaseRun{0x0288, 0x0288, -0xDA, kOne},     // ʈ: Ʈ
    CaseRun{0x0289, 0x0289, -0x45, kOne},     // ʉ: Ʉ
    CaseRun{0x028A, 0x028B, -0xD9, kOne},     // ʊ ʋ: Ʊ Ʋ
    CaseRun{0x028C, 0x028C, -0x47, kOne},     // ʌ: Ʌ
    CaseRun{0x0292, 0x0292, -0xDB, kOne},     // ʒ: Ʒ
    CaseRun{0x029D, 0x029D, 0xA515, kOne},    // ʝ: Ʝ
    CaseRun{0x029E, 0x029E, 0xA512, kOne},    // ʞ: Ʞ
    CaseRun{0x0371, 0x0373, -1, kPairs},      // Greek: ͱ ͳ
    CaseRun{0x0377, 0x0377, -1, kOne},        // ͷ
    CaseRun{0x037B, 0x037D, 0x82, kOne},      // ͻ ͼ ͽ: Ͻ Ͼ Ͽ
    CaseRun{0x03AC, 0x03AC, -0x26, kOne},     // ά: Ά
    CaseRun{0x03AD, 0x03AF, -0x25, kOne},     // έ ή ί
    CaseRun{0x03B1, 0x03C1, -0x20, kOne},     // α-ρ
    CaseRun{0x03C3, 0x03CB, -0x20, kOne},     // σ-ϋ (not final sigma)
    CaseRun{0x03CC, 0x03CC, -0x40, kOne},     // ό: Ό
    CaseRun{0x03CD, 0x03CE, -0x3F, kOne},     // ύ ώ
    CaseRun{0x03D7, 0x03D7, -8, kOne},        // ϗ: Ϗ
    CaseRun{0x03D9, 0x03EF, -1, kPairs},      // ϙ ... ϯ
    CaseRun{0x03F2, 0x03F2, 7, kOne},         // ϲ: Ϲ
    CaseRun{0x03F3, 0x03F3, -0x74, kOne},     // ϳ: Ϳ
    CaseRun{0x03F8, 0x03F8, -1, kOne},        // ϸ
    CaseRun{0x03FB, 0x03FB, -1, kOne},        // ϻ
    CaseRun{0x0430, 0x044F, -0x20, kOne},     // Cyrillic: а-я
    CaseRun{0x0450, 0x045F, -0x50, kOne},     // ѐ-џ
    CaseRun{0x0461, 0x0481, -1, kPairs},      // ѡ ... ҁ
    CaseRun{0x048B, 0x04BF, -1, kPairs},      // ҋ ... ҿ
    CaseRun{0x04C2, 0x04CE, -1, kPairs},      // ӂ ... ӎ
    CaseRun{0x04CF, 0x04CF, -0x0F, kOne},     // ӏ: Ӏ
    CaseRun{0x04D1, 0x052F, -1, kPairs},      // ӑ ... ԯ
    CaseRun{0x0561, 0x0586, -0x30, kOne},     // Armenian: ա-ֆ
    CaseRun{0x1E01, 0x1E95, -1, kPairs},      // Latin Extended Additional: ḁ ... ẕ
    CaseRun{0x1EA1, 0x1EFF, -1, kPairs},      // ạ ... ỿ (Vietnamese)
    CaseRun{0x2C65, 0x2C65, -0x2A2B, kOne},   // ⱥ: Ⱥ
    CaseRun{0x2C66, 0x2C66, -0x2A28, kOne},   // ⱦ: Ⱦ
    CaseRun{0xA641, 0xA66D, -1, kPairs},      // Cyrillic Extended-B: ꙁ ... ꙭ
    CaseRun{0xA681, 0xA69B, -1, kPairs},      // ꚁ ... ꚛ
    CaseRun{0xFF41, 0xFF5A, -0x20, kOne},     // full-width ａ-ｚ
};

constexpr bool RunsAreInUnitOrder() {
  for (std::size_t i = 1; i < kLowerCaseRuns.size(); ++i) {
    if (kLowerCaseRuns[i].first <= kLowerCaseRuns[i - 1].last) return false;
  }
  return true;
}
static_assert(RunsAreInUnitOrder(), "the lookup needs the runs in unit order, apart");

}  // namespace

char16_t FoldRegistryNameUnit(char16_t unit) {
  if (unit < 0x80) {  // most names are ASCII alone
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - 0x20) : unit;
  }
  const auto run = std::lower_bound(kLowerCaseRuns.begin(), kLowerCaseRuns.end(), unit,
                                    [](const CaseRun& r, char16_t u) { return r.last < u; });
  if (run == kLowerCaseRuns.end() || unit < run->first || (unit - run->first) % run->step != 0) {
    return unit;
  }
  return static_cast<char16_t>(unit + run->toUpper);
}

bool SameRegistryName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return x == y || FoldRegistryNameUnit(x) == FoldRegistryNameUnit(y);
         });
}

}  // namespace vantrell
