#pragma once
// A decoded picture read back as 8-bit RGBA, top-down: the colour table applied to palette
// and grey stores, A from the alpha plane (255 where there is none).
#include <cstdint>
#include <vector>

namespace vantrell {

class TPngPicture;

// Writes width x height x 4 bytes at out, every byte once.
void WritePictureRgba(const TPngPicture& picture, std::uint8_t* out);

std::vector<std::uint8_t> PictureToRgba(const TPngPicture& picture);

}  // namespace vantrell
