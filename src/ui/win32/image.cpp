#include "ui/win32/image.h"

#include "ui/dpi_scaling.h"
#include "ui/image_destination.h"
#include "ui/picture_scale.h"
#include "ui/property_values.h"
#include "ui/win32/form.h"
#include "ui/win32/program_data.h"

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

void Image::Loaded() {
  Control::Loaded();
  TakePictureForDpi();
}

void Image::DpiChanged() { TakePictureForDpi(); }

void Image::TakePictureForDpi() {
  const int dpi = Dpi();
  if (designData_.empty() || dpi == pictureDpi_) return;
  // The definition's own picture first: it is the 96-dpi drawing and tells the class and the
  // designed size of the others.
  picture_.ReadData(designData_);
  pictureDpi_ = dpi;
  const TGraphic* design = picture_.Graphic();
  if (dpi == kDesignDpi || !design) return;
  std::unique_ptr<TGraphic> drawing = DrawingFor(dpi, *design);
  const TGraphic& source = drawing ? *drawing : *design;
  const int width = ScaleToDpi(designWidth_, dpi), height = ScaleToDpi(designHeight_, dpi);
  if (source.Width() != width || source.Height() != height) drawing = source.Resized(width, height);
  // Neither drawn for this scale nor resized: the definition's own picture already fits.
  if (drawing) picture_.SetGraphic(std::move(drawing));
}

std::unique_ptr<TGraphic> Image::DrawingFor(int dpi, const TGraphic& design) {
  Form* form = ParentForm();
  if (!form || form->Name().empty() || Name().empty()) return nullptr;
  const std::string name = form->Name() + "_" + Name();
  for (const int drawnDpi : DrawnDpiPreference(dpi)) {
    if (drawnDpi == kDesignDpi) break;  // the definition's own
    const std::span<const std::uint8_t> file = ProgramData(ScaledPictureName(name, drawnDpi));
    if (!file.empty()) return design.FromFile(file);
  }
  return nullptr;
}

bool Image::SetProperty(const DefProperty& property) {
  const std::string& name = property.name;
  if (name == "Picture.Data") {
    if (property.value.kind != DefValue::Kind::Bytes) throw EDefinitionError(property.line, "Picture.Data: bytes expected");
    picture_.ReadData(property.value.bytes);
    designData_ = property.value.bytes;
    designWidth_ = picture_.Width();
    designHeight_ = picture_.Height();
    pictureDpi_ = kDesignDpi;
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
