#pragma once
// Text chunks: a keyword and a text. tEXt holds the text as it is, zTXt deflated.
#include <string>
#include <utility>

#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkTEXT : public TPngTypedChunk<TPngChunkTEXT, kChunktEXt> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;

  const std::string& Keyword() const { return keyword_; }
  void SetKeyword(const std::string& keyword) { keyword_ = keyword; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 protected:
  TPngChunkTEXT(TPngPicture& owner, const ChunkType& classType) : TPngTypedChunk(owner, classType) {}
  // Takes the keyword up to the first NUL; answers the offset after that NUL (the data
  // size when there is none).
  std::uint32_t ReadKeyword();
  // Makes the data keyword, NUL, then the body.
  void WriteKeywordAnd(const std::string& body, std::size_t prefixBytes, const std::uint8_t* prefix);

 private:
  std::string keyword_;
  std::string text_;
};

class TPngChunkzTXT : public TPngTypedChunk<TPngChunkzTXT, kChunkzTXt, TPngChunkTEXT> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
};

}  // namespace vantrell
