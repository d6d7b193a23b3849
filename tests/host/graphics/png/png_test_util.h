#pragma once
// Loading test bytes into a picture and naming what went wrong.
#include <string>

#include "graphics/png/memory_stream.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"
#include "host/graphics/png/png_builder.h"

namespace vantrell::test {

// Loads the bytes; answers "" on success, else the error's class name ("EPngNoImageData").
inline std::string LoadError(TPngPicture& picture, const Bytes& bytes, std::string* message = nullptr) {
  MemoryStream stream(bytes);
  try {
    picture.LoadFromStream(stream);
  } catch (const std::exception& error) {
    if (message) *message = error.what();
    const char* name = PngErrorClassName(error);
    return name ? name : std::string("other: ") + error.what();
  }
  return "";
}

inline std::string ChunkTypes(const TPngPicture& picture) {
  std::string types;
  for (std::size_t i = 0; i < picture.Chunks().Count(); ++i) {
    if (!types.empty()) types += ' ';
    types += ChunkTypeName(picture.Chunks().Item(i)->Type());
  }
  return types;
}

inline Bytes SavedBytes(TPngPicture& picture) {
  MemoryStream out;
  picture.SaveToStream(out);
  return out.Bytes();
}

}  // namespace vantrell::test
