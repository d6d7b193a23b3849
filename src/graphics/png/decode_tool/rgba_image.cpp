#include "graphics/png/decode_tool/rgba_image.h"

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/packed_samples.h"
#include "graphics/png/picture.h"
#include "graphics/png/word_access.h"

namespace vantrell {

namespace {

// Every colour-table entry as the RGBA word it becomes, opaque.
struct RgbaTable {
  std::uint32_t words[256];

  explicit RgbaTable(const TPngChunkIHDR& header) {
    for (int i = 0; i < 256; ++i) {
      const RgbQuad& entry = header.Description().colors[i];
      const std::uint8_t rgba[4] = {entry.red, entry.green, entry.blue, 255};
      words[i] = LoadWord<std::uint32_t>(rgba);
    }
  }
};

struct RowSource {
  const std::uint8_t* store;
  const std::uint8_t* alpha;  // null: opaque
  std::uint32_t width;
  const RgbaTable& table;
};

// One row of each store kind; kAlpha: the alpha plane replaces the opaque A.
template <unsigned kBits, bool kAlpha>
void TableRow(const RowSource& row, std::uint8_t* out) {
  for (std::uint32_t x = 0; x < row.width; ++x, out += 4) {
    StoreWord(out, row.table.words[GetPackedSample<kBits>(row.store, x)]);
    if constexpr (kAlpha) out[3] = row.alpha[x];
  }
}

template <bool kAlpha>
void BlueGreenRedRow(const RowSource& row, std::uint8_t* out) {
  const std::uint8_t* in = row.store;
  for (std::uint32_t x = 0; x < row.width; ++x, in += 3, out += 4) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = kAlpha ? row.alpha[x] : 255;
  }
}

using RowWriter = void (*)(const RowSource& row, std::uint8_t* out);

template <bool kAlpha>
RowWriter WriterFor(const TPngChunkIHDR& header) {
  if (!header.HasColourTable()) return &BlueGreenRedRow<kAlpha>;
  switch (header.StoredBitsPerPixel()) {
    case 1: return &TableRow<1, kAlpha>;
    case 4: return &TableRow<4, kAlpha>;
    default: return &TableRow<8, kAlpha>;
  }
}

}  // namespace

void WritePictureRgba(const TPngPicture& picture, std::uint8_t* out) {
  const TPngChunkIHDR& header = picture.Header();
  bool hasAlpha = header.AlphaPlane() != nullptr;
  RowWriter write = hasAlpha ? WriterFor<true>(header) : WriterFor<false>(header);
  RgbaTable table(header);
  std::size_t rowBytes = static_cast<std::size_t>(header.Width()) * 4;
  for (std::uint32_t y = 0; y < header.Height(); ++y, out += rowBytes) {
    write({header.StoreRow(y), hasAlpha ? header.AlphaRow(y) : nullptr, header.Width(), table}, out);
  }
}

std::vector<std::uint8_t> PictureToRgba(const TPngPicture& picture) {
  const TPngChunkIHDR& header = picture.Header();
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(header.Width()) * header.Height() * 4);
  WritePictureRgba(picture, rgba.data());
  return rgba;
}

}  // namespace vantrell
