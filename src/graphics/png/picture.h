#pragma once
// TPngPicture: a PNG image held as its ordered list of chunks. The header chunk owns the
// decoded pixels; the other chunks keep what the file said, so that saving writes the
// chunks back in the order they were read.
#include <cstdint>
#include <memory>

#include "graphics/png/chunk_list.h"
#include "graphics/png/gamma.h"
#include "graphics/png/pixel_format.h"
#include "graphics/png/stream.h"
#include "graphics/png/text_compression.h"

namespace vantrell {

class TPngChunkIHDR;

// The scanline filter types a saved row may use, as a set of bits.
enum PngFilterBits : std::uint8_t {
  kFilterNone = 1 << 0,
  kFilterSub = 1 << 1,
  kFilterUp = 1 << 2,
  kFilterAverage = 1 << 3,
  kFilterPaeth = 1 << 4,
};

enum class PngTransparency { Opaque, KeyColour, PerPixel };

// A platform object built from the picture on request (the logical palette) and dropped
// whenever the header prepares a new pixel store.
class PngCachedObject {
 public:
  virtual ~PngCachedObject() = default;
};

class TPngPicture {
 public:
  TPngPicture();
  ~TPngPicture();
  TPngPicture(const TPngPicture&) = delete;
  TPngPicture& operator=(const TPngPicture&) = delete;

  // Resets both gamma tables to the identity, destroys every chunk and gives the compressed
  // texts of the next load their whole bound again.
  void Clear();
  void LoadFromStream(Stream& stream);
  void SaveToStream(Stream& stream);
  // Copies the source picture (settings and chunks); null clears.
  void Assign(const TPngPicture* source);
  void AssignTo(TPngPicture& destination) const { destination.Assign(this); }

  TPngList& Chunks() { return chunks_; }
  const TPngList& Chunks() const { return chunks_; }
  bool IsEmpty() const { return chunks_.Count() == 0; }
  bool HeaderPresent() const;
  // The first chunk as the header; raises EPngHeaderNotPresent when it is not one.
  TPngChunkIHDR& Header() const;
  std::uint32_t Width() const;   // 0 without a header
  std::uint32_t Height() const;  // 0 without a header

  PngTransparency TransparencyMode() const;
  // 0x00BBGGRR; black when there is no tRNS chunk.
  std::uint32_t KeyColour() const;
  // Raw row size and filter step for the picture's own width; both 0 without a header.
  PngRowLayout RowLayout() const;

  // 0x00BBGGRR colours; outside the image: black, and setting does nothing.
  std::uint32_t GetPixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t colour);

  std::uint8_t Filters() const { return filters_; }
  void SetFilters(std::uint8_t filters) { filters_ = filters; }
  std::uint8_t CompressionLevel() const { return compressionLevel_; }
  void SetCompressionLevel(std::uint8_t level) { compressionLevel_ = level > 9 ? 9 : level; }
  std::int32_t MaxIdatSize() const { return maxIdatSize_; }
  // Values below 65535 store 65535.
  void SetMaxIdatSize(std::int32_t size) { maxIdatSize_ = size < 65535 ? 65535 : size; }
  std::uint8_t InterlaceMethod() const { return interlaceMethod_; }
  void SetInterlaceMethod(std::uint8_t method) { interlaceMethod_ = method; }

  GammaTables& Gamma() { return gamma_; }
  const GammaTables& Gamma() const { return gamma_; }

  // What the compressed text chunks inflate through, so that they share the picture's bound.
  TextInflater& TextInflating() { return textInflater_; }

  PngCachedObject* CachedPalette() const { return cachedPalette_.get(); }
  void SetCachedPalette(std::unique_ptr<PngCachedObject> palette) { cachedPalette_ = std::move(palette); }
  void ReleaseCachedPalette() { cachedPalette_.reset(); }

 private:
  std::unique_ptr<PngCachedObject> cachedPalette_;
  std::uint8_t filters_ = kFilterSub;
  std::uint8_t compressionLevel_ = 7;
  std::int32_t maxIdatSize_ = 65535;
  std::uint8_t interlaceMethod_ = 0;
  TPngList chunks_;
  GammaTables gamma_;
  TextInflater textInflater_;
};

}  // namespace vantrell
