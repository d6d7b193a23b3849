#include "ui/win32/picture.h"

#include <algorithm>
#include <cctype>

#include "platform/exception.h"

namespace vantrell {

namespace {

// Longer class names are cut to what the container keeps.
constexpr std::size_t kMaxClassName = 63;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

PictureFormats& PictureFormats::Instance() {
  static PictureFormats formats;
  return formats;
}

void PictureFormats::Register(const std::string& extension, const std::string& description,
                              const std::string& className, GraphicFactory factory) {
  entries_.push_back({Lower(extension), description, className, std::move(factory)});
}

const GraphicFactory* PictureFormats::Find(const std::string& className) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->className == className) return &it->factory;
  }
  return nullptr;
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (OnChange) OnChange();
}

void TPicture::ReadData(std::span<const std::uint8_t> data) {
  if (data.empty()) throw Exception("Picture data is empty");
  std::size_t length = data[0];
  if (1 + length > data.size()) throw Exception("Picture data is shorter than its class name");
  std::string className(reinterpret_cast<const char*>(data.data() + 1), std::min(length, kMaxClassName));
  std::unique_ptr<TGraphic> graphic;
  if (const GraphicFactory* factory = PictureFormats::Instance().Find(className)) {
    graphic = (*factory)();
    graphic->LoadFromData(data.subspan(1 + length));  // on failure the old picture stays
  }
  SetGraphic(std::move(graphic));
}

}  // namespace vantrell
