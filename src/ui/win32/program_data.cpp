#include "ui/win32/program_data.h"

#include <windows.h>

#include "ui/win32/application.h"

namespace vantrell {

std::span<const std::uint8_t> ProgramData(const std::string& name) {
  HINSTANCE module = Application::Instance().ModuleHandle();
  HRSRC resource = FindResourceA(module, name.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)};
}

}  // namespace vantrell
