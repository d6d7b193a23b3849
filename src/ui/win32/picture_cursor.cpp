#include "ui/win32/picture_cursor.h"

#include "ui/dpi_scaling.h"
#include "ui/picture_scale.h"
#include "ui/win32/application.h"

namespace vantrell {

namespace {

int CursorWidth(HCURSOR cursor) {
  ICONINFO info{};
  if (!GetIconInfo(cursor, &info)) return 0;
  BITMAP mask{};
  GetObjectA(info.hbmMask, sizeof mask, &mask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return mask.bmWidth;
}

}  // namespace

HCURSOR LoadProgramCursor(int designId, const std::string& name, int dpi) {
  HINSTANCE module = Application::Instance().ModuleHandle();
  HCURSOR design = LoadCursorA(module, MAKEINTRESOURCEA(designId));
  if (!design || dpi == kDesignDpi) return design;
  const int size = ScaleToDpi(CursorWidth(design), dpi);
  for (const int drawnDpi : DrawnDpiPreference(dpi)) {
    const std::string scaled = ScaledPictureName(name, drawnDpi);
    const char* resource = drawnDpi == kDesignDpi ? MAKEINTRESOURCEA(designId) : scaled.c_str();
    if (HANDLE cursor = LoadImageA(module, resource, IMAGE_CURSOR, size, size, 0)) return static_cast<HCURSOR>(cursor);
  }
  return design;
}

}  // namespace vantrell
