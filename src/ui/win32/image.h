#pragma once
// Image: a windowless control showing its picture in the rectangle that Stretch,
// Proportional and Center give.
#include <memory>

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

 private:
  void PictureChanged();

  TPicture picture_;
  bool stretch_ = false;
  bool proportional_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool opaque_ = false;
};

}  // namespace vantrell
