// Text beyond any one ANSI code page in the main window's fields: the program runs its ANSI
// calls in UTF-8, typed letters count as characters against a field's limit, and a file chosen
// in the real file-open dialog from a folder so named arrives whole.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/win32/message_dialog.h"
#include "win/support/dialog_replies.h"
#include "win/controls/field_fixture.h"
#include "win/support/clipboard.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

const std::string kCyrillicZhe = "\xD0\x96";  // Ж

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Types `text` as a keyboard of its script would, one UTF-16 unit at a time.
void TypeUnicode(const std::wstring& text) {
  for (wchar_t unit : text) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      key.ki.wScan = unit;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    test::PumpMessages();
  }
}

TEST(ProgramCodePageTest, TheManifestRunsEveryAnsiCallInUtf8) { EXPECT_EQ(GetACP(), UINT{CP_UTF8}); }

class NonLatinFieldsTest : public test::MainWindowFieldsTest {
 protected:
  test::ScratchFolder scratch_;
};

TEST_F(NonLatinFieldsTest, TypedCyrillicLettersCountAsCharactersAgainstTheNameFieldsLimit) {
  FocusField(Edt1());
  TypeUnicode(std::wstring(260, L'\x0416'));
  EXPECT_EQ(Edt1().Text(), Repeat(kCyrillicZhe, 255));
}

TEST_F(NonLatinFieldsTest, AFileChosenFromAFolderNamedInAnyScriptArrivesWhole) {
  // Cyrillic, Greek, CJK and an emoji; and a folder whose path passes 260 bytes in UTF-8
  // while it holds far fewer characters.
  const std::string folders[] = {"\xD0\x94\xD0\xB0\xCE\xA9\xE5\xB7\xA5\xF0\x9F\x98\x80", Repeat(kCyrillicZhe, 120)};
  for (const std::string& folder : folders) {
    scratch_.MakeFolder(folder);
    const std::string file = scratch_.MakeFile(folder + "\\\xCE\xB6\xCE\xB7\xCF\x84\xCE\xB1.exe");  // ζητα.exe
    test::RunDialog([&] { ClickButton(Edt2()); }, test::IsFileDialog, [](HWND) {},
                    [&](HWND dialog) { return test::ChooseInFileDialog(dialog, file); });
    EXPECT_EQ(Edt2().Text(), file) << file.size() << " bytes";
  }
}

using NonLatinClipboardTest = test::WindowFixture;

TEST_F(NonLatinClipboardTest, CtrlCInAMessageDialogCopiesItsTextInUtf8AndInUtf16) {
  const std::string message = "\xD0\x9D\xD0\xB5\xD1\x82 \xE8\xA8\x88\xE7\xAE\x97.exe \xF0\x9F\x98\x80";  // Нет 計算.exe 😀
  const std::wstring wideMessage = L"\x041D\x0435\x0442 \x8A08\x7B97.exe \xD83D\xDE00";
  test::AskAndInspect(message, MessageDialogType::Information, test::kOk, test::Reply::Enter, [](HWND dialog) {
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::memcpy(held, saved, sizeof held);
    held[VK_CONTROL] = 0x80;
    SetKeyboardState(held);
    SendMessageW(dialog, WM_KEYDOWN, 'C', 1);
    SetKeyboardState(saved);
  });
  const std::string text = test::ClipboardText().value_or("");
  EXPECT_NE(text.find(message), std::string::npos) << text;
  EXPECT_NE(test::ClipboardWideText().value_or(L"").find(wideMessage), std::wstring::npos);
}

}  // namespace
}  // namespace vantrell
