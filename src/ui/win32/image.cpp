#include "ui/win32/image.h"

#include "ui/image_destination.h"
#include "ui/property_values.h"

namespace vantrell {

Image::Image(Component* owner) : Control(owner) {
  picture_.OnChange = [this] { PictureChanged(); };
}

RECT Image::DestinationRect() const {
  Bounds b = ImageDestination(picture_.Width(), picture_.Height(), Width(), Height(),
                              {stretch_, proportional_, center_});
  return {b.left, b.top, b.Right(), b.Bottom()};
}

void Image::PictureChanged() {
  TGraphic* graphic = picture_.Graphic();
  if (graphic) graphic->SetTransparentFlag(transparent_);
  Bounds destination = ImageDestination(picture_.Width(), picture_.Height(), Width(), Height(),
                                        {stretch_, proportional_, center_});
  opaque_ = graphic && !graphic->Transparent() && CoversClient(destination, Width(), Height());
  Invalidate();
}

void Image::Paint(HDC dc) {
  TGraphic* graphic = picture_.Graphic();
  if (!graphic || graphic->Empty()) return;
  graphic->Draw(dc, DestinationRect());
}

bool Image::SetProperty(const DefProperty& property) {
  const std::string& name = property.name;
  if (name == "Picture.Data") {
    if (property.value.kind != DefValue::Kind::Bytes) throw EDefinitionError(property.line, "Picture.Data: bytes expected");
    picture_.ReadData(property.value.bytes);
  } else if (name == "Stretch") {
    stretch_ = BooleanValue(property);
  } else if (name == "Proportional") {
    proportional_ = BooleanValue(property);
  } else if (name == "Center") {
    center_ = BooleanValue(property);
  } else if (name == "Transparent") {
    transparent_ = BooleanValue(property);
    PictureChanged();
  } else {
    return Control::SetProperty(property);
  }
  return true;
}

}  // namespace vantrell
