#pragma once
// Pictures: TGraphic is what can be drawn into a rectangle of a device context; TPicture is
// the container an image control owns; the picture class registry turns the class name
// stored in a window definition's picture data into a TGraphic.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vantrell {

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual void Draw(HDC dc, const RECT& rect) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  virtual bool Transparent() const = 0;
  // Reads the class's own data, as stored after the class name in picture data.
  virtual void LoadFromData(std::span<const std::uint8_t> data) = 0;
  // Another picture of this class, read from a file of the class's format (a PNG file, a
  // bitmap file): the form in which the drawings for other scales are kept.
  virtual std::unique_ptr<TGraphic> FromFile(std::span<const std::uint8_t> file) const = 0;
  // A copy resized once to width x height, for a screen no drawing was made for.
  virtual std::unique_ptr<TGraphic> Resized(int width, int height) const = 0;
  // The base transparent flag that image controls set; a class may ignore it.
  void SetTransparentFlag(bool transparent) { transparentFlag_ = transparent; }
  bool TransparentFlag() const { return transparentFlag_; }

 private:
  bool transparentFlag_ = false;
};

using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

// The process-wide picture class registry; looked up from the newest entry back,
// comparing class names exactly.
class PictureFormats {
 public:
  static PictureFormats& Instance();
  void Register(const std::string& extension, const std::string& description, const std::string& className,
                GraphicFactory factory);
  // Null when no entry has that class name.
  const GraphicFactory* Find(const std::string& className) const;

 private:
  struct Entry {
    std::string extension;
    std::string description;
    std::string className;
    GraphicFactory factory;
  };
  std::vector<Entry> entries_;
};

class TPicture {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  // Hands the graphic over and leaves the picture empty, without a change notice: for a
  // caller that sets another one next.
  std::unique_ptr<TGraphic> TakeGraphic() { return std::move(graphic_); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // Reads picture data: class-name length, class name, then the class's own data. A class
  // nobody registered leaves the picture empty; a failing load keeps the previous picture
  // and lets the error travel on.
  void ReadData(std::span<const std::uint8_t> data);

  std::function<void()> OnChange;

 private:
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace vantrell
