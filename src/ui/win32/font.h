#pragma once
// A control's font: its attributes and, created on demand, the GDI font for them.
#include <windows.h>

#include <string>

#include "graphics/win32/gdi.h"
#include "ui/dpi_scaling.h"
#include "ui/win32/colors.h"

namespace vantrell {

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct FontAttributes {
  std::string name = "Tahoma";
  int height = -11;  // character height in pixels at 96 dpi, negative as LOGFONT has it
  unsigned style = 0;
  TColor color = clWindowText;
  int charset = DEFAULT_CHARSET;
  bool operator==(const FontAttributes&) const = default;
};

class Font {
 public:
  Font() = default;
  explicit Font(FontAttributes attributes) : attributes_(std::move(attributes)) {}

  // As designed: the height is the one at 96 dpi whatever the screen's scale.
  const FontAttributes& Attributes() const { return attributes_; }
  void SetAttributes(const FontAttributes& attributes);
  TColor Color() const { return attributes_.color; }
  // The scale the GDI font is made for; true when that changed it.
  bool SetDpi(int dpi);
  int Dpi() const { return dpi_; }

  // The GDI font at the font's scale, created on first use and kept until either changes.
  HFONT Handle() const;

 private:
  FontAttributes attributes_;
  int dpi_ = kDesignDpi;
  mutable GdiObject<HFONT> handle_;
};

}  // namespace vantrell
