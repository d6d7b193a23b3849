// The platform's own UTF-8 conversions against the cases the program's conversions are held
// to on the host, so that both convert alike.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "contract/text_conversion_cases.h"
#include "platform/utf16_text.h"

namespace vantrell::contract {
namespace {

std::u16string PlatformUtf16(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return std::u16string(wide.begin(), wide.end());
}

std::string PlatformUtf8(const std::u16string& utf16) {
  if (utf16.empty()) return {};
  const std::wstring wide(utf16.begin(), utf16.end());
  const int size = static_cast<int>(wide.size());
  std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

TEST(PlatformTextConversion, ValidTextConvertsBothWaysUnchanged) {
  for (const auto& c : kValidTextCases) {
    EXPECT_EQ(PlatformUtf16(c.utf8), c.utf16) << c.what;
    EXPECT_EQ(PlatformUtf8(c.utf16), c.utf8) << c.what;
  }
}

TEST(PlatformTextConversion, BytesThatAreNotUtf8BecomeWhatTheProgramMakesOfThem) {
  for (const auto& c : kInvalidUtf8Cases) {
    EXPECT_EQ(PlatformUtf16(c.utf8), c.utf16) << c.what;
    EXPECT_EQ(PlatformUtf16(c.utf8), Utf16FromUtf8(c.utf8)) << c.what;
  }
}

TEST(PlatformTextConversion, LoneSurrogatesBecomeWhatTheProgramMakesOfThem) {
  for (const auto& c : kLoneSurrogateCases) {
    EXPECT_EQ(PlatformUtf8(c.utf16), c.utf8) << c.what;
    EXPECT_EQ(PlatformUtf8(c.utf16), Utf8FromUtf16(c.utf16)) << c.what;
  }
}

}  // namespace
}  // namespace vantrell::contract
