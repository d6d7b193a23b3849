// Caption mnemonics: which character a caption marks with "&", and which keys reach it.
#include "ui/mnemonic.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

TEST(MnemonicTest, TheCharacterAfterTheFirstSingleAmpersand) {
  const struct {
    const char* caption;
    char mnemonic;
  } kCases[] = {
      {"&Executable Path:", 'E'},
      {"Path for &Dependancy Files", 'D'},
      {"Save && &Quit", 'Q'},   // "&&" is a plain ampersand, the next single one counts
      {"Tom && Jerry", 0},      // only plain ampersands
      {"&&&x", 'x'},
      {"&a and &b", 'a'},       // the first one wins
      {"Trailing &", 0},        // nothing follows it
      {"No mnemonic", 0},
      {"", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic);
  }
}

TEST(MnemonicTest, LettersMatchInEitherCaseOtherKeysExactly) {
  const struct {
    char key;
    const char* caption;
    bool matches;
  } kCases[] = {
      {'e', "&Executable Path:", true}, {'E', "&Executable Path:", true}, {'x', "&Executable Path:", false},
      {'E', "&executable", true},       {'1', "Field &1", true},          {'2', "Field &1", false},
      {'&', "Tom && Jerry", false},     {0, "Trailing &", false},         {'q', "Save && &Quit", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(1, c.key) + " in " + c.caption);
    EXPECT_EQ(IsMnemonic(c.key, c.caption), c.matches);
  }
}

}  // namespace
}  // namespace vantrell
