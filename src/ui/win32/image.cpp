#include "ui/win32/image.h"

#include <cstdint>
#include <span>
#include <string>

#include "ui/dpi_scaling.h"
#include "ui/image_destination.h"
#include "ui/picture_scale.h"
#include "ui/property_table.h"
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
  if (!pictureDefined_ || dpi == pictureDpi_) return;
  pictureDpi_ = dpi;
  if (!design_) design_ = picture_.TakeGraphic();  // shown until now
  if (!design_) return;  // of a class nobody registered
  std::unique_ptr<TGraphic> drawing = DrawingFor(dpi);
  // Neither drawn for this scale nor resized: the definition's own picture fits.
  picture_.SetGraphic(drawing ? std::move(drawing) : std::move(design_));
}

std::unique_ptr<TGraphic> Image::DrawingFor(int dpi) {
  const int width = ScaleToDpi(designWidth_, dpi), height = ScaleToDpi(designHeight_, dpi);
  Form* form = ParentForm();
  const std::string name = form && !form->Name().empty() && !Name().empty() ? form->Name() + "_" + Name() : "";
  std::unique_ptr<TGraphic> stored;  // a drawing kept in the program for another scale than 96
  const auto drawingAt = [&](int drawnDpi) -> const TGraphic* {
    if (drawnDpi == kDesignDpi) return design_.get();
    if (name.empty()) return nullptr;
    const std::span<const std::uint8_t> file = ProgramData(ScaledPictureName(name, drawnDpi));
    stored = file.empty() ? nullptr : design_->FromFile(file);
    return stored.get();
  };
  const auto fit = [&](const TGraphic* drawing) {
    // A stored drawing of the size is shown as it is; for the design of the size, null: the
    // caller shows design_ itself.
    return drawing->Width() == width && drawing->Height() == height ? std::move(stored)
                                                                    : drawing->Resized(width, height);
  };
  return FittedDrawing(dpi, drawingAt, fit);
}

bool Image::SetProperty(const DefProperty& property) {
  static const PropertyTable<Image> kProperties{
      {"Picture.Data",
       [](Image& image, const DefProperty& p) {
         if (p.value.kind != DefValue::Kind::Bytes) throw EDefinitionError(p.line, "Picture.Data: bytes expected");
         image.picture_.ReadData(p.value.bytes);
         image.design_.reset();
         image.pictureDefined_ = true;
         image.designWidth_ = image.picture_.Width();
         image.designHeight_ = image.picture_.Height();
         image.pictureDpi_ = kDesignDpi;
       }},
      {"Stretch", Stores(&Image::stretch_, BooleanValue)},
      {"Proportional", Stores(&Image::proportional_, BooleanValue)},
      {"Center", Stores(&Image::center_, BooleanValue)},
      {"Transparent",
       [](Image& image, const DefProperty& p) {
         image.transparent_ = BooleanValue(p);
         image.PictureChanged();
       }},
  };
  return kProperties.Set(*this, property) || Control::SetProperty(property);
}

}  // namespace vantrell
