#include "app/win32/program.h"

#include <memory>
#include <utility>

#include "app/win32/about_box.h"
#include "app/win32/error_box.h"
#include "app/win32/main_form.h"
#include "app/win32/system_file_lookup.h"
#include "controls/win32/kit_controls.h"
#include "graphics/win32/dib_surface.h"
#include "platform/win32/ole_functions.h"
#include "platform/win32/win32_registry.h"

namespace vantrell {

namespace {

// The directory field makes a folder of the user's choice the working directory: never
// let a DLL be found there (or beside any other untrusted path).
void RestrictDllSearch() {
  SetDllDirectoryA("");
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  if (auto set = reinterpret_cast<SetDefaultDllDirectoriesFn>(
          reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))) {
    set(LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
}

// The thread's OLE apartment, from when it is entered until the program ends.
class OleApartment {
 public:
  OleApartment() = default;
  ~OleApartment() {
    if (entered_) ole32::OleUninitialize();
  }
  OleApartment(const OleApartment&) = delete;
  OleApartment& operator=(const OleApartment&) = delete;

  void Enter() { entered_ = SUCCEEDED(ole32::OleInitialize(nullptr)); }

 private:
  bool entered_ = false;
};

}  // namespace

Application& SetUpApplication(HINSTANCE instance, Application::ErrorBox errorBox) {
  RestrictDllSearch();
  Application& application = Application::Instance();
  application.Initialize(instance);
  application.SetMainFormOnTaskBar(true);
  application.SetTitle("Vantrell");
  application.SetErrorBox(std::move(errorBox));
  // Decoded pictures live in DIB sections, so GDI reads the decoder's own bytes; for the
  // rest of the process.
  static const SurfaceFactoryScope dibSurfaces = UseDibSurfaces();
  RegisterKitControls(instance);
  return application;
}

int RunProgram(HINSTANCE instance, const WindowStart& start) {
  Application& application = SetUpApplication(instance, ShowErrorBox);
  Win32RegistryApi registry;
  // The GUI thread is an apartment-threaded COM apartment for the program's life.
  OleApartment apartment;
  int status = 0;
  try {
    auto& main =
        static_cast<TForm1&>(application.AddForm(std::make_unique<TForm1>(registry, SystemFileLookup())));
    main.StartOnView(start.view);
    main.Create();
    // Created once, hidden; the About picture shows it as often as asked.
    auto& about = static_cast<TAboutBox&>(application.AddForm(std::make_unique<TAboutBox>()));
    main.SetAboutBox(about);
    // The About box's window and OLE (three DLLs) wait until the main window is on screen:
    // it needs neither, and both are there before the first message is handled.
    application.Run([&] {
      about.Create();
      apartment.Enter();
      // As Ctrl+K connects: a computer that cannot be reached is said, and this one stays shown.
      if (start.computer) main.ConnectTo(*start.computer);
    });
  } catch (...) {
    application.HandleException(std::current_exception());
    status = 1;
  }
  application.DestroyForms();
  return status;
}

}  // namespace vantrell
