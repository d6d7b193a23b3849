#include "ui/win32/picture_cursor.h"

#include <functional>

#include "ui/dpi_scaling.h"
#include "ui/picture_scale.h"
#include "ui/win32/application.h"

namespace vantrell {

namespace {

// The width the resource is drawn at. LoadCursor would not tell: it sizes a cursor to the
// system's scale (Wine at 144 dpi hands out the 32-pixel cursor stretched to 48).
int DrawnWidth(HINSTANCE module, int id) {
  HANDLE cursor = LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, 0);
  if (!cursor) return 0;
  ICONINFO info{};
  BITMAP mask{};
  if (GetIconInfo(static_cast<HCURSOR>(cursor), &info)) {
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
  DestroyCursor(static_cast<HCURSOR>(cursor));
  return mask.bmWidth;
}

}  // namespace

HCURSOR LoadProgramCursor(int designId, const std::string& name, int dpi) {
  HINSTANCE module = Application::Instance().ModuleHandle();
  if (dpi == kDesignDpi) return LoadCursorA(module, MAKEINTRESOURCEA(designId));
  const int size = ScaleToDpi(DrawnWidth(module, designId), dpi);
  if (size < 1) return nullptr;
  const auto cursorAt = [&](int drawnDpi) {
    const std::string scaled = ScaledPictureName(name, drawnDpi);
    const char* resource = drawnDpi == kDesignDpi ? MAKEINTRESOURCEA(designId) : scaled.c_str();
    return static_cast<HCURSOR>(LoadImageA(module, resource, IMAGE_CURSOR, size, size, 0));
  };
  // LoadImage has given it the size already.
  return FittedDrawing(dpi, cursorAt, std::identity{});
}

}  // namespace vantrell
