#include "graphics/png/png_errors.h"

#include <zlib.h>

namespace vantrell {

namespace {

std::string ZlibResultDescription(int result) {
  switch (result) {
    case Z_VERSION_ERROR: return "incompatible version (-6)";
    case Z_BUF_ERROR: return "buffer error (-5)";
    case Z_MEM_ERROR: return "insufficient memory (-4)";
    case Z_DATA_ERROR: return "data error (-3)";
    case Z_STREAM_ERROR: return "stream error (-2)";
    case Z_ERRNO: return "file error (-1)";
    default: return "unknown error (" + std::to_string(result) + ")";
  }
}

template <class Error>
bool Is(const std::exception& error) {
  return dynamic_cast<const Error*>(&error) != nullptr;
}

}  // namespace

const char* const kPngNoSuchPaletteEntry = "There is no such palette entry.";
const char* const kPngChunksNotCompatible = "The chunks must be compatible to be assigned.";
const char* const kPngCannotResize =
    "The \"Portable Network Graphics\" image can not be resize by changing width and height "
    "properties. Try assigning the image from a bitmap.";

EPngOutMemory::EPngOutMemory()
    : Exception("Some operation could not be performed because the system is out of resources. "
                "Close some windows and try again.") {}

EPngUnexpectedEnd::EPngUnexpectedEnd()
    : Exception("This \"Portable Network Graphics\" image is invalid because the decoder found an "
                "unexpected end of the file.") {}

EPngInvalidIHDR::EPngInvalidIHDR()
    : Exception("The \"Portable Network Graphics\" image could not be loaded because one of its main "
                "piece of data (ihdr) might be corrupted") {}

EPngMissingMultipleIDAT::EPngMissingMultipleIDAT()
    : Exception("This \"Portable Network Graphics\" image is invalid because it has missing image "
                "parts.") {}

EPngZLIBError::EPngZLIBError(int zlibResult)
    : Exception("Could not decompress the image because it contains invalid compressed data.\r\n"
                " Description: " +
                ZlibResultDescription(zlibResult)) {}

EPngInvalidPalette::EPngInvalidPalette()
    : Exception("The \"Portable Network Graphics\" image contains an invalid palette.") {}

EPngInvalidFileHeader::EPngInvalidFileHeader()
    : Exception("The file being readed is not a valid \"Portable Network Graphics\" image because it "
                "contains an invalid header. This file may be corruped, try obtaining it again.") {}

EPngIHDRNotFirst::EPngIHDRNotFirst()
    : Exception("This \"Portable Network Graphics\" image is not supported or it might be invalid.\r\n"
                "(IHDR chunk is not the first)") {}

EPngSizeExceeds::EPngSizeExceeds()
    : Exception("This \"Portable Network Graphics\" image is not supported because either it's width "
                "or height exceeds the maximum size, which is 65535 pixels length.") {}

EPngUnknownCompression::EPngUnknownCompression()
    : Exception("This \"Portable Network Graphics\" image is encoded with an unknown compression "
                "scheme which could not be decoded.") {}

EPngUnknownInterlace::EPngUnknownInterlace()
    : Exception("This \"Portable Network Graphics\" image uses an unknown interlace scheme which "
                "could not be decoded.") {}

EPngNoImageData::EPngNoImageData()
    : Exception("This \"Portable Network Graphics\" image contains no data.") {}

EPngHeaderNotPresent::EPngHeaderNotPresent()
    : Exception("This operation is not valid because the current image contains no valid header.") {}

const char* PngErrorClassName(const std::exception& error) {
  if (Is<EPngOutMemory>(error)) return "EPngOutMemory";
  if (Is<EPngError>(error)) return "EPngError";
  if (Is<EPngUnexpectedEnd>(error)) return "EPngUnexpectedEnd";
  if (Is<EPngInvalidIHDR>(error)) return "EPngInvalidIHDR";
  if (Is<EPngMissingMultipleIDAT>(error)) return "EPngMissingMultipleIDAT";
  if (Is<EPngZLIBError>(error)) return "EPngZLIBError";
  if (Is<EPngInvalidPalette>(error)) return "EPngInvalidPalette";
  if (Is<EPngInvalidFileHeader>(error)) return "EPngInvalidFileHeader";
  if (Is<EPngIHDRNotFirst>(error)) return "EPngIHDRNotFirst";
  if (Is<EPngSizeExceeds>(error)) return "EPngSizeExceeds";
  if (Is<EPngUnknownCompression>(error)) return "EPngUnknownCompression";
  if (Is<EPngUnknownInterlace>(error)) return "EPngUnknownInterlace";
  if (Is<EPngNoImageData>(error)) return "EPngNoImageData";
  if (Is<EPngHeaderNotPresent>(error)) return "EPngHeaderNotPresent";
  return nullptr;
}

}  // namespace vantrell
