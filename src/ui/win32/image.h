#pragma once
// Image: a windowless control showing its picture in the rectangle that Stretch,
// Proportional and Center give. The window definition's picture is drawn for 96 dpi; on a
// screen of another scale the image shows the drawing made for that scale, kept as the RCDATA
// resource named by form, control and percentage ("FORM1_IMAGE6_150"), or else the nearest
// larger drawing resized once to the scaled size.
#include <memory>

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
  // The definition's picture as a screen of `dpi` shows it: the drawing made for that scale or
  // the nearest larger one, resized when it was not drawn at the size; null when the
  // definition's own picture fits as it is.
  std::unique_ptr<TGraphic> DrawingFor(int dpi);

  TPicture picture_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool opaque_ = false;
  bool pictureDefined_ = false;  // the definition gave a picture, drawn for 96 dpi
  // That picture, decoded once and kept while another drawing of it is shown: it tells the
  // class and the designed size of the others.
  std::unique_ptr<TGraphic> design_;
  int designWidth_ = 0;
  int designHeight_ = 0;
  int pictureDpi_ = kDesignDpi;  // the scale the shown picture is for
};

}  // namespace vantrell
