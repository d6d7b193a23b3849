#include "graphics/png/chunk_idat.h"

#include <new>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/image_decoder.h"
#include "graphics/png/image_encoder.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

bool TPngChunkIDAT::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  try {
    DecodeImageData(OwnerHeader(), Owner().Gamma(), stream, length);
  } catch (const std::bad_alloc&) {
    throw EPngOutMemory();
  }
  return true;
}

bool TPngChunkIDAT::SaveToStream(Stream& stream) {
  try {
    EncodeImageData(Owner(), OwnerHeader(), stream);
  } catch (const std::bad_alloc&) {
    throw EPngOutMemory();
  }
  return true;
}

}  // namespace vantrell
