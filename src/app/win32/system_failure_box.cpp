#include "app/win32/system_failure_box.h"

#include <memory>

#include "app/system_failure_text.h"
#include "app/win32/message_dialog.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

struct LocalMemoryFree {
  void operator()(wchar_t* text) const { LocalFree(text); }
};

// The system's own text for a Windows error code; empty when it has none.
std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  const std::unique_ptr<wchar_t, LocalMemoryFree> text(buffer);
  return length == 0 || !text ? "" : AnsiText(text.get());
}

}  // namespace

void ShowSystemFailure(const std::string& what, DWORD code) {
  MessageDlg(SystemFailureText(what, SystemMessage(code), code), MessageDialogType::Error, {true, false});
}

}  // namespace vantrell
