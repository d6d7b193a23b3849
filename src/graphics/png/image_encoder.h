#pragma once
// Writing the pixel store as image data: every row (or every Adam7 pass row, when the
// picture is interlaced) filtered, deflated at the picture's level and split into IDAT
// chunks of at most the picture's maximum IDAT size.
#include "graphics/png/stream.h"

namespace vantrell {

class TPngPicture;
class TPngChunkIHDR;

void EncodeImageData(const TPngPicture& picture, const TPngChunkIHDR& header, Stream& stream);

}  // namespace vantrell
