#pragma once
// The errors of the PNG picture. Each is its own class derived directly from Exception and
// carries only its message, so that the error box shows exactly that text.
#include <exception>
#include <string>

#include "platform/exception.h"

namespace vantrell {

class EPngOutMemory : public Exception {
 public:
  EPngOutMemory();
};

// The general PNG error; its message says which operation was refused.
class EPngError : public Exception {
 public:
  explicit EPngError(const std::string& message) : Exception(message) {}
};
extern const char* const kPngNoSuchPaletteEntry;
extern const char* const kPngChunksNotCompatible;
extern const char* const kPngCannotResize;

class EPngUnexpectedEnd : public Exception {
 public:
  EPngUnexpectedEnd();
};

class EPngInvalidIHDR : public Exception {
 public:
  EPngInvalidIHDR();
};

class EPngMissingMultipleIDAT : public Exception {
 public:
  EPngMissingMultipleIDAT();
};

// Inflating the image data failed; the message ends with the description of zlib's code.
class EPngZLIBError : public Exception {
 public:
  explicit EPngZLIBError(int zlibResult);
};

class EPngInvalidPalette : public Exception {
 public:
  EPngInvalidPalette();
};

class EPngInvalidFileHeader : public Exception {
 public:
  EPngInvalidFileHeader();
};

class EPngIHDRNotFirst : public Exception {
 public:
  EPngIHDRNotFirst();
};

class EPngSizeExceeds : public Exception {
 public:
  EPngSizeExceeds();
};

class EPngUnknownCompression : public Exception {
 public:
  EPngUnknownCompression();
};

class EPngUnknownInterlace : public Exception {
 public:
  EPngUnknownInterlace();
};

class EPngNoImageData : public Exception {
 public:
  EPngNoImageData();
};

class EPngHeaderNotPresent : public Exception {
 public:
  EPngHeaderNotPresent();
};

// The class name of a PNG error ("EPngInvalidPalette"), or null for any other exception.
const char* PngErrorClassName(const std::exception& error);

}  // namespace vantrell
