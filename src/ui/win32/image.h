#pragma once
// Image: a windowless control showing its picture in the rectangle that Stretch,
// Proportional and Center give. The window definition's picture is drawn for 96 dpi; on a
// screen of another scale the image shows the drawing made for that scale, kept as the RCDATA
// resource named by form, control and percentage ("FORM1_IMAGE6_150"), or else the nearest
// larger drawing resized once to the scaled size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/dpi_scaling.h"
#include "ui/win32/control.h"
#include "ui/win32/picture.h"

namespace vantrell {

class Image : public Control {
 public:
  explicit Image(Component* owner);

  TPicture& Picture() { return picture_; }
  bool Stretch() const { return stretch_; }
  bool Proportional() const { return proportional_; }
  bool Center() const { return center_; }
  bool Transparent() const { return transparent_; }
  // Opaque when the picture is not transparent and covers the whole control.
  bool Opaque() const { return opaque_; }
  RECT DestinationRect() const;

  void Paint(HDC dc) override;
  bool SetProperty(const DefProperty& property) override;
  void Loaded() override;
  void DpiChanged() override;

 private:
  void PictureChanged();
  // Shows the picture drawn for the form's scale, unless it already does.
  void TakePictureForDpi();
  // The drawing of the definition's picture for `dpi`: the one made for it or the nearest
  // larger one; null when the program has none but the definition's own.
  std::unique_ptr<TGraphic> DrawingFor(int dpi, const TGraphic& design);

  TPicture picture_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool opaque_ = false;
  std::vector<std::uint8_t> designData_;  // the definition's picture data, drawn for 96 dpi
  int designWidth_ = 0;
  int designHeight_ = 0;
  int pictureDpi_ = kDesignDpi;  // the scale the shown picture is for
};

}  // namespace vantrell
