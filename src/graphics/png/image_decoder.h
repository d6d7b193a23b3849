#pragma once
// Decoding the image data into the header's pixel store: inflate, unfilter and convert row
// by row, progressive or Adam7, holding only two rows and the inflate input besides.
#include <cstdint>

#include "graphics/png/gamma.h"
#include "graphics/png/stream.h"

namespace vantrell {

class TPngChunkIHDR;

// The stream is at the first IDAT chunk's data; it is left after the CRC of the last IDAT
// chunk used. Ends quietly when the stream itself ends inside the image data.
void DecodeImageData(TPngChunkIHDR& header, const GammaTables& gamma, Stream& stream, std::uint32_t length);

}  // namespace vantrell
