#include "load_target.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/png/byte_order.h"
#include "graphics/png/chunk_gama.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/memory_stream.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

namespace vantrell::fuzz {

namespace {

[[noreturn]] void Fail(const char* what, const std::exception* error = nullptr) {
  std::fprintf(stderr, "png fuzz: %s%s%s\n", what, error ? ": " : "", error ? error->what() : "");
  std::abort();
}

// The pixel store and alpha plane every IHDR chunk of the input would make.
std::uint64_t DeclaredStoreBytes(const std::uint8_t* data, std::size_t size) {
  std::uint64_t total = 0;
  for (std::size_t at = 8; at + 8 <= size;) {
    std::uint32_t length = ReadBigEndian32(data + at);
    if (std::memcmp(data + at + 4, "IHDR", 4) == 0 && at + 8 + 13 <= size) {
      std::uint64_t width = ReadBigEndian32(data + at + 8);
      std::uint64_t height = ReadBigEndian32(data + at + 12);
      if (width <= 65535 && height <= 65535) total += width * height * 4 + height * 4;
    }
    at += static_cast<std::size_t>(length) + 12;
    if (length > size) break;
  }
  return total;
}

// Whether both stores hold the same rows, compared a row at a time with memcmp and not a
// pixel at a time. Bits past the last pixel of a packed row carry whatever the file's row
// had there; no pixel shows them, so they are left out.
bool SameRows(const TPngChunkIHDR& one, const TPngChunkIHDR& other) {
  std::uint64_t rowBits = static_cast<std::uint64_t>(one.Width()) * one.StoredBitsPerPixel();
  std::size_t wholeBytes = static_cast<std::size_t>(rowBits / 8);
  auto shownBits = static_cast<std::uint8_t>(0xFF00u >> (rowBits % 8));
  for (std::uint32_t y = 0; y < one.Height(); ++y) {
    const std::uint8_t* a = one.StoreRow(y);
    const std::uint8_t* b = other.StoreRow(y);
    if (std::memcmp(a, b, wholeBytes) != 0) return false;
    if (rowBits % 8 != 0 && ((a[wholeBytes] ^ b[wholeBytes]) & shownBits) != 0) return false;
  }
  return true;
}

// Whether both pictures hold the same image: stored rows, colour table and alpha plane.
bool SameImage(const TPngPicture& one, const TPngPicture& other) {
  const TPngChunkIHDR& a = one.Header();
  const TPngChunkIHDR& b = other.Header();
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.StoredBitsPerPixel() != b.StoredBitsPerPixel()) {
    return false;
  }
  if (!a.Surface() || !b.Surface()) return a.Surface() == b.Surface();
  if (!SameRows(a, b)) return false;
  if (a.HasColourTable() &&
      std::memcmp(a.Description().colors, b.Description().colors, sizeof a.Description().colors) != 0) {
    return false;
  }
  if ((a.AlphaPlane() == nullptr) != (b.AlphaPlane() == nullptr)) return false;
  std::size_t alphaBytes = static_cast<std::size_t>(a.Width()) * a.Height();
  return !a.AlphaPlane() || std::memcmp(a.AlphaPlane(), b.AlphaPlane(), alphaBytes) == 0;
}

}  // namespace

int LoadOneInput(const std::uint8_t* data, std::size_t size) {
  if (DeclaredStoreBytes(data, size) > kLargestStores) return -1;
  TPngPicture picture;
  try {
    MemoryStream stream(data, size);
    picture.LoadFromStream(stream);
  } catch (const std::exception& error) {
    if (!PngErrorClassName(error)) Fail("not a PNG error", &error);
    return 0;
  }
  // What loaded must save, and what it saved must load again with the same pixels (exactly
  // so without gamma, where the inverse table is not one-to-one).
  MemoryStream saved;
  TPngPicture reloaded;
  try {
    picture.SaveToStream(saved);
    saved.Seek(0);
    reloaded.LoadFromStream(saved);
  } catch (const std::exception& error) {
    Fail("a saved picture does not load", &error);
  }
  bool exact = picture.Chunks().ItemOfClass<TPngChunkgAMA>() == nullptr;
  if (exact && !SameImage(picture, reloaded)) Fail("saving changed the pixels");
  picture.TransparencyMode();
  picture.KeyColour();
  picture.SetPixel(0, 0, 0x123456);
  TPngPicture copy;
  copy.Assign(&picture);
  return 0;
}

}  // namespace vantrell::fuzz
