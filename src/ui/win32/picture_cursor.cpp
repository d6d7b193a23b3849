#include "ui/win32/picture_cursor.h"

#include <functional>

#include "graphics/win32/gdi.h"
#include "ui/dpi_scaling.h"
#include "ui/picture_scale.h"
#include "ui/win32/application.h"

namespace vantrell {

namespace {

// The width the resource is drawn at. LoadCursor would not tell: it sizes a cursor to the
// system's scale (Wine at 144 dpi hands out the 32-pixel cursor stretched to 48).
int DrawnWidth(HINSTANCE module, int id) {
  const OwnedCursor cursor(static_cast<HCURSOR>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, 0)));
  if (!cursor) return 0;
  ICONINFO info{};
  if (!GetIconInfo(cursor.Get(), &info)) return 0;
  // The info's bitmaps are copies made for the caller.
  const GdiObject<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
  BITMAP size{};
  GetObjectA(mask.Get(), sizeof size, &size);
  return size.bmWidth;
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
