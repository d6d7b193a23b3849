#pragma once
// The process-wide, ordered list of chunk classes: which class reads which chunk type.
// It holds IEND, IHDR, IDAT, PLTE, gAMA, tRNS, tIME, tEXt and zTXt, in that order, from its
// first use on; any other type is read by the generic chunk.
#include <memory>
#include <vector>

#include "graphics/png/chunk.h"

namespace vantrell {

using ChunkFactory = std::unique_ptr<TPngChunk> (*)(TPngPicture& owner);

struct ChunkClass {
  ChunkType type;
  ChunkFactory create;
};

const std::vector<ChunkClass>& ChunkClasses();
void RegisterChunkClass(const ChunkType& type, ChunkFactory create);

// A chunk of the first registered class for the type, or a generic chunk; its type is set.
std::unique_ptr<TPngChunk> CreateChunk(const ChunkType& type, TPngPicture& owner);

}  // namespace vantrell
