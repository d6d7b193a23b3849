#pragma once
// A control's font: its attributes and, created on demand, the GDI font for them.
#include <windows.h>

#include <memory>
#include <string>

#include "ui/win32/colors.h"

namespace vantrell {

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct FontAttributes {
  std::string name = "Tahoma";
  int height = -11;  // character height in pixels, negative as LOGFONT has it
  unsigned style = 0;
  TColor color = clWindowText;
  int charset = DEFAULT_CHARSET;
  bool operator==(const FontAttributes&) const = default;
};

class Font {
 public:
  Font() = default;
  explicit Font(FontAttributes attributes) : attributes_(std::move(attributes)) {}

  const FontAttributes& Attributes() const { return attributes_; }
  void SetAttributes(const FontAttributes& attributes);
  TColor Color() const { return attributes_.color; }

  // The GDI font, created on first use and kept until the attributes change.
  HFONT Handle() const;

 private:
  FontAttributes attributes_;
  mutable std::shared_ptr<std::remove_pointer_t<HFONT>> handle_;
};

}  // namespace vantrell
