#include "graphics/png/picture.h"

#include <cstring>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/byte_order.h"
#include "graphics/png/chunk_registry.h"
#include "graphics/png/chunk_trns.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace

TPngPicture::TPngPicture() : chunks_(this) {}

TPngPicture::~TPngPicture() { Clear(); }

void TPngPicture::Clear() {
  gamma_.Reset();
  chunks_.SetSize(0);
  textInflater_ = TextInflater();
}

void TPngPicture::LoadFromStream(Stream& stream) {
  Clear();
  std::uint8_t signature[8] = {};
  if (stream.Read(signature, 8) != 8 || std::memcmp(signature, kSignature, 8) != 0) {
    throw EPngInvalidFileHeader();
  }
  int kept = 0;
  bool imageDataRead = false;
  for (;;) {
    ++kept;
    std::uint8_t number[4] = {};
    std::size_t got = stream.Read(number, 4);
    if (got == 0) throw EPngUnexpectedEnd();
    std::uint32_t length = ReadBigEndian32(number);
    ChunkType type{};
    stream.Read(type.data(), 4);
    if (kept == 1 && type != kChunkIHDR) throw EPngIHDRNotFirst();

    // Chromaticities are not used, and the image data is read once, from its first chunk.
    if (type == kChunkcHRM || (type == kChunkIDAT && imageDataRead)) {
      --kept;
      stream.Skip(static_cast<std::uint64_t>(length) + 4);
      continue;
    }
    TPngChunk& chunk = chunks_.Add(CreateChunk(type, *this));
    bool loaded = chunk.LoadFromStream(stream, type, length);
    if (type == kChunkIDAT) imageDataRead = true;
    if (!loaded || type == kChunkIEND) break;
  }
  if (!imageDataRead) throw EPngNoImageData();
}

void TPngPicture::SaveToStream(Stream& stream) {
  stream.Write(kSignature, sizeof kSignature);
  for (std::size_t i = 0; i < chunks_.Count(); ++i) {
    if (TPngChunk* chunk = chunks_.Item(i)) chunk->SaveToStream(stream);
  }
}

void TPngPicture::Assign(const TPngPicture* source) {
  if (source == this) return;
  if (!source) {
    Clear();
    return;
  }
  interlaceMethod_ = source->interlaceMethod_;
  SetMaxIdatSize(source->maxIdatSize_);
  compressionLevel_ = source->compressionLevel_;
  filters_ = source->filters_;
  Clear();
  // The copy keeps the source's gamma, so that it answers and saves the same pixels.
  gamma_ = source->gamma_;
  const TPngList& from = source->chunks_;
  chunks_.SetSize(from.Count());
  for (std::size_t i = 0; i < from.Count(); ++i) {
    const TPngChunk* original = from.Item(i);
    if (!original) continue;
    chunks_.SetItem(i, original->NewOfSameClass(*this));
    chunks_.Item(i)->Assign(*original);
  }
}

bool TPngPicture::HeaderPresent() const {
  return chunks_.Count() != 0 && dynamic_cast<TPngChunkIHDR*>(chunks_.Item(0)) != nullptr;
}

TPngChunkIHDR& TPngPicture::Header() const {
  auto* header = chunks_.Count() != 0 ? dynamic_cast<TPngChunkIHDR*>(chunks_.Item(0)) : nullptr;
  if (!header) throw EPngHeaderNotPresent();
  return *header;
}

std::uint32_t TPngPicture::Width() const { return HeaderPresent() ? Header().Width() : 0; }

std::uint32_t TPngPicture::Height() const { return HeaderPresent() ? Header().Height() : 0; }

PngTransparency TPngPicture::TransparencyMode() const {
  const TPngChunkIHDR& header = Header();
  const TPngChunktRNS* trns = chunks_.ItemOfClass<TPngChunktRNS>();
  switch (header.ColourType()) {
    case kGreyscale:
    case kRgb: return trns ? PngTransparency::KeyColour : PngTransparency::Opaque;
    case kPalette:
      if (!trns) return PngTransparency::Opaque;
      return trns->BitTransparency() ? PngTransparency::KeyColour : PngTransparency::PerPixel;
    case kGreyscaleAlpha:
    case kRgbAlpha: return PngTransparency::PerPixel;
    default: return PngTransparency::Opaque;
  }
}

std::uint32_t TPngPicture::KeyColour() const {
  const TPngChunkIHDR& header = Header();
  const TPngChunktRNS* trns = chunks_.ItemOfClass<TPngChunktRNS>();
  if (!trns) return 0;
  // The tRNS values as read: the low-order byte of each 16-bit sample.
  const std::uint8_t* table = trns->AlphaTable();
  switch (header.ColourType()) {
    case kGreyscale: return table[1] * 0x010101u;
    case kRgb: return table[1] | table[3] << 8 | static_cast<std::uint32_t>(table[5]) << 16;
    case kPalette:
      for (int i = 0; i < 256; ++i) {
        if (table[i] == 0) {
          const RgbQuad& entry = header.Description().colors[i];
          return entry.red | entry.green << 8 | static_cast<std::uint32_t>(entry.blue) << 16;
        }
      }
      return 0;
    default: return 0;
  }
}

PngRowLayout TPngPicture::RowLayout() const {
  if (!HeaderPresent()) return {};
  const TPngChunkIHDR& header = Header();
  return vantrell::RowLayout(header.ColourType(), header.BitDepth(), header.Width());
}

}  // namespace vantrell
