#include "graphics/png/image_decoder.h"

#include <cstring>
#include <memory>

#include "graphics/png/adam7.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/idat_reader.h"
#include "graphics/png/pixel_format.h"
#include "graphics/png/png_errors.h"
#include "graphics/png/row_conversion.h"
#include "graphics/png/unfilter.h"

namespace vantrell {

namespace {

void FillGreyRamp(TPngChunkIHDR& header, const GammaTables& gamma) {
  unsigned last = (1u << header.StoredBitsPerPixel()) - 1;
  for (unsigned n = 0; n <= last; ++n) {
    std::uint8_t level = gamma.gamma[n * 255 / last];
    header.Description().colors[n] = {level, level, level, 0};
  }
}

// The two row buffers, each a filter-type byte and one raw row: the current row and the
// one above it.
class RowPair {
 public:
  explicit RowPair(std::size_t bytes)
      : bytes_(bytes), current_(new std::uint8_t[bytes]()), previous_(new std::uint8_t[bytes]()) {}
  std::uint8_t* Current() { return current_.get(); }
  const std::uint8_t* Previous() const { return previous_.get(); }
  void Swap() { current_.swap(previous_); }
  void ClearPrevious() { std::memset(previous_.get(), 0, bytes_); }

 private:
  std::size_t bytes_;
  std::unique_ptr<std::uint8_t[]> current_;
  std::unique_ptr<std::uint8_t[]> previous_;
};

class Decoder {
 public:
  Decoder(TPngChunkIHDR& header, const GammaTables& gamma, Stream& stream, std::uint32_t length)
      : header_(header),
        gamma_(gamma),
        values_(header.Values()),
        layout_(RowLayout(values_.colourType, values_.bitDepth, values_.width)),
        reader_(stream, length),
        rows_(layout_.rawRowSize + 1),
        unfilter_(SelectUnfilter(layout_.filterStep)),
        convert_(SelectRowRoutine(values_.colourType, values_.bitDepth, values_.interlaceMethod != 0,
                                  gamma.GammaIsIdentity())) {}

  void Run() {
    if (values_.interlaceMethod == 0) {
      DecodeProgressive();
    } else {
      for (const Adam7Pass& pass : kAdam7Passes) {
        if (!DecodePass(pass)) break;
      }
    }
    reader_.Finish();
  }

 private:
  // Inflates, unfilters and converts one row; false when the stream has ended.
  bool DecodeRow(std::uint32_t y, std::size_t rawRowSize, const Adam7Pass& pass, std::uint32_t count) {
    if (reader_.Read(rows_.Current(), rawRowSize + 1) == 0) return false;
    unfilter_(rows_.Current(), rows_.Previous(), rawRowSize);
    RowTarget target{header_.StoreRow(y), header_.AlphaRow(y), count, pass.startColumn, pass.columnStep,
                     rawRowSize, gamma_.gamma};
    convert_(rows_.Current() + 1, target);
    rows_.Swap();
    return true;
  }

  void DecodeProgressive() {
    const Adam7Pass whole{0, 0, 1, 1};
    for (std::uint32_t y = 0; y < values_.height; ++y) {
      if (!DecodeRow(y, layout_.rawRowSize, whole, values_.width)) return;
    }
  }

  // False when the stream has ended, so that no later pass reads.
  bool DecodePass(const Adam7Pass& pass) {
    std::uint32_t width = pass.Width(values_.width);
    std::size_t rawRowSize = RowLayout(values_.colourType, values_.bitDepth, width).rawRowSize;
    if (rawRowSize == 0) return true;  // a pass with no columns has no rows
    rows_.ClearPrevious();
    for (std::uint32_t y = pass.startRow; y < values_.height; y += pass.rowStep) {
      if (!DecodeRow(y, rawRowSize, pass, width)) return false;
    }
    return true;
  }

  TPngChunkIHDR& header_;
  const GammaTables& gamma_;
  PngHeaderValues values_;
  PngRowLayout layout_;
  IdatReader reader_;
  RowPair rows_;
  UnfilterRoutine unfilter_;
  RowRoutine convert_;  // the interlaced routine serves all seven passes
};

}  // namespace

void DecodeImageData(TPngChunkIHDR& header, const GammaTables& gamma, Stream& stream, std::uint32_t length) {
  const PngHeaderValues& values = header.Values();
  // The header reader refuses these; a header set up by other means is checked here too.
  if (values.width == 0 || values.height == 0 || !IsAllowedPixelFormat(values.colourType, values.bitDepth)) {
    throw EPngInvalidIHDR();
  }
  if (values.colourType == kGreyscale || values.colourType == kGreyscaleAlpha) FillGreyRamp(header, gamma);
  Decoder(header, gamma, stream, length).Run();
}

}  // namespace vantrell
