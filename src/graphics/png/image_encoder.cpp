#include "graphics/png/image_encoder.h"

#include <cstring>
#include <memory>

#include "graphics/png/adam7.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/idat_writer.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"
#include "graphics/png/row_extraction.h"
#include "graphics/png/row_filter.h"

namespace vantrell {

namespace {

class Encoder {
 public:
  Encoder(const TPngPicture& picture, const TPngChunkIHDR& header, Stream& stream,
          std::uint8_t bitDepth, ExtractRoutine extract)
      : picture_(picture),
        header_(header),
        values_(header.Values()),
        bitDepth_(bitDepth),
        extract_(extract),
        layout_(RowLayout(values_.colourType, bitDepth, values_.width)),
        raw_(new std::uint8_t[layout_.rawRowSize]),
        above_(new std::uint8_t[layout_.rawRowSize]),
        filter_(picture.Filters(), layout_.filterStep, layout_.rawRowSize),
        writer_(stream, picture.CompressionLevel(), static_cast<std::uint32_t>(picture.MaxIdatSize()),
                static_cast<std::uint64_t>(layout_.rawRowSize + 1) * values_.height) {}

  void Run() {
    if (picture_.InterlaceMethod() == 0) {
      WritePass({0, 0, 1, 1});
    } else {
      for (const Adam7Pass& pass : kAdam7Passes) WritePass(pass);
    }
    writer_.Finish();
  }

 private:
  void WritePass(const Adam7Pass& pass) {
    std::uint32_t width = pass.Width(values_.width);
    std::size_t rawRowSize = RowLayout(values_.colourType, bitDepth_, width).rawRowSize;
    if (rawRowSize == 0) return;
    std::memset(above_.get(), 0, rawRowSize);
    for (std::uint32_t y = pass.startRow; y < values_.height; y += pass.rowStep) {
      std::memset(raw_.get(), 0, rawRowSize);
      RowSource source{header_.StoreRow(y), header_.AlphaRow(y), width, pass.startColumn, pass.columnStep,
                       rawRowSize, picture_.Gamma().inverse};
      extract_(raw_.get(), source);
      writer_.Write(filter_.Filter(raw_.get(), above_.get(), rawRowSize), rawRowSize + 1);
      raw_.swap(above_);
    }
  }

  const TPngPicture& picture_;
  const TPngChunkIHDR& header_;
  PngHeaderValues values_;
  std::uint8_t bitDepth_;
  ExtractRoutine extract_;
  PngRowLayout layout_;
  std::unique_ptr<std::uint8_t[]> raw_;
  std::unique_ptr<std::uint8_t[]> above_;
  RowFilter filter_;
  IdatWriter writer_;
};

}  // namespace

void EncodeImageData(const TPngPicture& picture, const TPngChunkIHDR& header, Stream& stream) {
  const PngHeaderValues& values = header.Values();
  // The store holds two-bit images at four bits, and the header is saved so.
  std::uint8_t bitDepth = values.bitDepth == 2 ? 4 : values.bitDepth;
  ExtractRoutine extract = SelectExtractRoutine(values.colourType, bitDepth);
  if (!extract || values.width == 0 || values.height == 0 || !header.Surface()) throw EPngInvalidIHDR();
  Encoder(picture, header, stream, bitDepth, extract).Run();
}

}  // namespace vantrell
