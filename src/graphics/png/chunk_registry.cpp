#include "graphics/png/chunk_registry.h"

#include "graphics/png/chunk_gama.h"
#include "graphics/png/chunk_idat.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_plte.h"
#include "graphics/png/chunk_text.h"
#include "graphics/png/chunk_time.h"
#include "graphics/png/chunk_trns.h"

namespace vantrell {

namespace {

template <class Chunk>
std::unique_ptr<TPngChunk> Make(TPngPicture& owner) {
  return std::make_unique<Chunk>(owner);
}

template <class Chunk>
ChunkClass Entry() {
  return {Chunk::ClassType(), &Make<Chunk>};
}

std::vector<ChunkClass>& Registry() {
  static std::vector<ChunkClass> classes = {
      Entry<TPngChunkIEND>(), Entry<TPngChunkIHDR>(), Entry<TPngChunkIDAT>(),
      Entry<TPngChunkPLTE>(), Entry<TPngChunkgAMA>(), Entry<TPngChunktRNS>(),
      Entry<TPngChunktIME>(), Entry<TPngChunkTEXT>(), Entry<TPngChunkzTXT>(),
  };
  return classes;
}

}  // namespace

const std::vector<ChunkClass>& ChunkClasses() { return Registry(); }

void RegisterChunkClass(const ChunkType& type, ChunkFactory create) { Registry().push_back({type, create}); }

std::unique_ptr<TPngChunk> CreateChunk(const ChunkType& type, TPngPicture& owner) {
  std::unique_ptr<TPngChunk> chunk;
  for (const ChunkClass& entry : Registry()) {
    if (entry.type == type) {
      chunk = entry.create(owner);
      break;
    }
  }
  if (!chunk) chunk = std::make_unique<TPngChunk>(owner);
  chunk->SetType(type);
  return chunk;
}

}  // namespace vantrell
