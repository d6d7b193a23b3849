#pragma once
// Text chunks: a keyword and a text. tEXt holds the text as it is, zTXt deflated.
#include <string>

#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkTEXT : public TPngChunk {
 public:
  explicit TPngChunkTEXT(TPngPicture& owner) : TPngChunk(owner, ClassType()) {}
  static ChunkType ClassType() { return kChunktEXt; }
  ChunkType ClassChunkType() const override { return ClassType(); }
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<TPngChunkTEXT>(owner);
  }

  const std::string& Keyword() const { return keyword_; }
  void SetKeyword(const std::string& keyword) { keyword_ = keyword; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }

 protected:
  TPngChunkTEXT(TPngPicture& owner, const ChunkType& classType) : TPngChunk(owner, classType) {}
  // Takes the keyword up to the first NUL; answers the offset after that NUL (the data
  // size when there is none).
  std::uint32_t ReadKeyword();
  // Makes the data keyword, NUL, then the body.
  void WriteKeywordAnd(const std::string& body, std::size_t prefixBytes, const std::uint8_t* prefix);

 private:
  std::string keyword_;
  std::string text_;
};

class TPngChunkzTXT : public TPngChunkTEXT {
 public:
  explicit TPngChunkzTXT(TPngPicture& owner) : TPngChunkTEXT(owner, ClassType()) {}
  static ChunkType ClassType() { return kChunkzTXt; }
  ChunkType ClassChunkType() const override { return ClassType(); }
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<TPngChunkzTXT>(owner);
  }
};

}  // namespace vantrell
