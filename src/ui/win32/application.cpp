#include "ui/win32/application.h"

#include "platform/exception.h"
#include "ui/win32/form.h"
#include "ui/win32/key_commands.h"
#include "ui/win32/picture_cursor.h"

namespace vantrell {

namespace {

constexpr char kApplicationWindowClass[] = "VantrellApplication";
constexpr int kHandPointCursorResource = 32761;
constexpr char kHandPointCursorName[] = "HANDPOINT";  // of its drawings for other scales

}  // namespace

Application& Application::Instance() {
  static Application application;
  return application;
}

void Application::Initialize(HINSTANCE module) { module_ = module; }

HWND Application::Handle() {
  if (!handle_) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = module_;
    windowClass.lpszClassName = kApplicationWindowClass;
    RegisterClassExA(&windowClass);
    handle_ = CreateWindowExA(WS_EX_TOOLWINDOW, kApplicationWindowClass, title_.c_str(), WS_POPUP, 0, 0, 0, 0,
                              nullptr, nullptr, module_, nullptr);
  }
  return handle_;
}

HWND Application::DialogOwner() {
  HWND active = GetActiveWindow();
  if (active && active != handle_ && IsWindowVisible(active)) return active;
  Form* main = MainForm();
  return main && main->HandleAllocated() ? main->Handle() : nullptr;
}

Form& Application::AddForm(std::unique_ptr<Form> form) {
  forms_.push_back(std::move(form));
  return *forms_.back();
}

void Application::DestroyForms() {
  while (!forms_.empty()) forms_.pop_back();
  if (handle_) {
    DestroyWindow(handle_);
    handle_ = nullptr;
  }
}

void Application::DispatchOne(MSG& message) {
  if (keyCommands_ && keyCommands_->Translate(message)) return;
  // Tab and the arrow keys move between the controls of the active form.
  HWND active = GetActiveWindow();
  if (active && IsDialogMessageW(active, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Messages are taken in UTF-16, so that a typed character of any script reaches the edit
// fields (UTF-16 windows) whole; windows of ANSI classes get them converted on dispatch.
bool Application::ProcessMessage() {
  MSG message;
  BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    PostQuitMessage(0);
    return false;
  }
  DispatchOne(message);
  return true;
}

void Application::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchOne(message);
  }
}

void Application::Run(const std::function<void()>& whenShown) {
  if (Form* main = MainForm()) {
    main->Show();
    // Painted before the rest of start-up runs, which would otherwise keep it blank meanwhile.
    RedrawWindow(main->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  if (whenShown) whenShown();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchOne(message);
}

void Application::HandleException(std::exception_ptr error) {
  std::string text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "Unknown error";
  }
  if (errorBox_) {
    errorBox_(*this, text);
  } else {
    MessageBoxA(DialogOwner(), text.c_str(), title_.c_str(), MB_ICONSTOP | MB_OK);
  }
}

HCURSOR Application::CursorHandle(int cursor, int dpi) {
  auto found = cursors_.find({cursor, dpi});
  if (found != cursors_.end()) return found->second;
  HCURSOR handle = nullptr;
  switch (cursor) {
    case crHandPoint:
      handle = LoadProgramCursor(kHandPointCursorResource, kHandPointCursorName, dpi);
      break;
    case crIBeam:
      handle = LoadCursorA(nullptr, IDC_IBEAM);
      break;
  }
  if (!handle) handle = LoadCursorA(nullptr, IDC_ARROW);
  cursors_[{cursor, dpi}] = handle;
  return handle;
}

}  // namespace vantrell
