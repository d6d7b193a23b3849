#include "support/main_window.h"

#include <windows.h>
#include <ole2.h>

#include "controls/win32/kit_controls.h"
#include "ui/win32/application.h"

namespace vantrell::bench {

void StartApplication() {
  OleInitialize(nullptr);
  Application& application = Application::Instance();
  application.Initialize(GetModuleHandleA(nullptr));
  application.SetTitle("Vantrell");
  RegisterKitControls(application.ModuleHandle());
}

void EndApplication() { OleUninitialize(); }

std::unique_ptr<TForm1> OpenMainWindow(RegistryApi& registry, std::optional<FileLookup> files) {
  auto form = std::make_unique<TForm1>(registry, std::move(files));
  form->Create();
  form->Show();
  Application::Instance().ProcessMessages();
  return form;
}

}  // namespace vantrell::bench
