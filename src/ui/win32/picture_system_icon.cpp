#include "ui/win32/picture_system_icon.h"

#include <commctrl.h>

#include <map>
#include <utility>

#include "graphics/win32/gdi.h"
#include "platform/win32/system_function.h"

namespace vantrell {

namespace {

SystemFunction<HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*)> loadIconWithScaleDown{
    "comctl32.dll", "LoadIconWithScaleDown", E_NOTIMPL};

HICON LoadSystemIcon(int id, int size) {
  HICON icon = nullptr;
  if (SUCCEEDED(loadIconWithScaleDown(nullptr, MAKEINTRESOURCEW(id), size, size, &icon)) && icon) return icon;
  return static_cast<HICON>(LoadImageA(nullptr, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0));
}

}  // namespace

HICON SystemIconAt(int id, int size) {
  // At the system's own icon size the icon is the one every program shows, as it always was.
  if (size == GetSystemMetrics(SM_CXICON)) return LoadIconA(nullptr, MAKEINTRESOURCEA(id));
  // A few icons at a few sizes: the message dialogs' three at each scale they are shown at.
  static std::map<std::pair<int, int>, OwnedIcon> icons;
  auto found = icons.find({id, size});
  if (found == icons.end()) found = icons.try_emplace({id, size}, LoadSystemIcon(id, size)).first;
  return found->second.Get();
}

}  // namespace vantrell
