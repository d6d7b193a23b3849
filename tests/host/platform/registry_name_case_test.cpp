#include "platform/registry_name_case.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

struct NamePair {
  const char* what;
  std::u16string a;
  std::u16string b;
};

TEST(RegistryNameCase, PairedLettersMatchInEitherCase) {
  const NamePair cases[] = {
      {"ASCII", u"NOTEPAD.EXE", u"notepad.exe"},
      {"Latin-1", u"\u00C0\u00C9\u00D8\u00DE\u0178", u"\u00E0\u00E9\u00F8\u00FE\u00FF"},
      {"Latin Extended-A", u"\u0100\u0141\u0152\u017D", u"\u0101\u0142\u0153\u017E"},
      {"Latin Extended-B", u"\u0218\u021A\u01C4\u0181\u018F", u"\u0219\u021B\u01C6\u0253\u0259"},
      {"Vietnamese", u"\u1EA0\u1EF8", u"\u1EA1\u1EF9"},
      {"Greek", u"\u0391\u03A3\u03A9\u0386\u038F\u03CF", u"\u03B1\u03C3\u03C9\u03AC\u03CE\u03D7"},
      {"Cyrillic", u"\u0416\u0423\u041A\u0401\u040F\u04C0\u0460\u0514", u"\u0436\u0443\u043A\u0451\u045F\u04CF\u0461\u0515"},
      {"Armenian", u"\u0531\u0556", u"\u0561\u0586"},
      {"full-width", u"\uFF21\uFF3A", u"\uFF41\uFF5A"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SameRegistryName(c.a, c.b)) << c.what;
    EXPECT_TRUE(SameRegistryName(c.b, c.a)) << c.what;
  }
}

TEST(RegistryNameCase, LettersThatAreNoSimplePairStayApart) {
  const NamePair cases[] = {
      {"final sigma", u"\u03A3", u"\u03C2"},   {"micro sign", u"\u039C", u"\u00B5"},
      {"dotless i", u"I", u"\u0131"},          {"dotted capital I", u"\u0130", u"i"},
      {"long s", u"S", u"\u017F"},             {"title-case digraph", u"\u01C5", u"\u01C6"},
      {"Kelvin sign", u"K", u"\u212A"},        {"Ohm sign", u"\u03A9", u"\u2126"},
      {"sharp s", u"\u1E9E", u"\u00DF"},       {"other letters", u"\u0416", u"\u0417"},
      {"other lengths", u"ab", u"abc"},        {"punctuation", u"_", u"?"},
      {"two lone surrogates", std::u16string(1, char16_t(0xD800)), std::u16string(1, char16_t(0xDC00))},
  };
  for (const auto& c : cases) EXPECT_FALSE(SameRegistryName(c.a, c.b)) << c.what;
}

TEST(RegistryNameCase, AUnitFoldsToItsUpperCaseOrStaysAsItIs) {
  EXPECT_EQ(FoldRegistryNameUnit(u'z'), u'Z');
  EXPECT_EQ(FoldRegistryNameUnit(u'\u044F'), u'\u042F');
  EXPECT_EQ(FoldRegistryNameUnit(u'\u042F'), u'\u042F');
  EXPECT_EQ(FoldRegistryNameUnit(u'\u0101'), u'\u0100');
  EXPECT_EQ(FoldRegistryNameUnit(u'\u0100'), u'\u0100');  // the other half of an alternating run
  EXPECT_EQ(FoldRegistryNameUnit(u'_'), u'_');
  EXPECT_EQ(FoldRegistryNameUnit(char16_t(0xD800)), char16_t(0xD800));
}

}  // namespace
}  // namespace vantrell
