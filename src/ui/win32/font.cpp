#include "ui/win32/font.h"

#include <cstring>

namespace vantrell {

void Font::SetAttributes(const FontAttributes& attributes) {
  if (attributes == attributes_) return;
  attributes_ = attributes;
  handle_.Reset();
}

bool Font::SetDpi(int dpi) {
  if (dpi == dpi_) return false;
  dpi_ = dpi;
  handle_.Reset();
  return true;
}

HFONT Font::Handle() const {
  if (!handle_) {
    LOGFONTA logFont{};
    logFont.lfHeight = ScaleToDpi(attributes_.height, dpi_);
    logFont.lfWeight = (attributes_.style & fsBold) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (attributes_.style & fsItalic) ? 1 : 0;
    logFont.lfUnderline = (attributes_.style & fsUnderline) ? 1 : 0;
    logFont.lfStrikeOut = (attributes_.style & fsStrikeOut) ? 1 : 0;
    logFont.lfCharSet = static_cast<BYTE>(attributes_.charset);
    logFont.lfQuality = DEFAULT_QUALITY;
    std::strncpy(logFont.lfFaceName, attributes_.name.c_str(), LF_FACESIZE - 1);
    handle_.Reset(CreateFontIndirectA(&logFont));
  }
  return handle_.Get();
}

}  // namespace vantrell
