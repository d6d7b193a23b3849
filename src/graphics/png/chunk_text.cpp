#include "graphics/png/chunk_text.h"

#include <cstring>
#include <optional>
#include <utility>

#include "graphics/png/picture.h"

namespace vantrell {

namespace {

constexpr std::uint8_t kCompressionDeflate = 0;

}  // namespace

void TPngChunkTEXT::Assign(const TPngChunk& source) {
  if (const auto* text = dynamic_cast<const TPngChunkTEXT*>(&source)) {
    keyword_ = text->keyword_;
    text_ = text->text_;
  }
}

std::uint32_t TPngChunkTEXT::ReadKeyword() {
  const char* data = reinterpret_cast<const char*>(Data());
  const void* nul = std::memchr(data, 0, DataSize());
  std::uint32_t length = nul ? static_cast<std::uint32_t>(static_cast<const char*>(nul) - data) : DataSize();
  keyword_.assign(data, length);
  return nul ? length + 1 : length;
}

bool TPngChunkTEXT::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() >= 3) {
    std::uint32_t start = ReadKeyword();
    text_.assign(reinterpret_cast<const char*>(Data()) + start, DataSize() - start);
  }
  return true;
}

void TPngChunkTEXT::WriteKeywordAnd(const std::string& body, std::size_t prefixBytes,
                                    const std::uint8_t* prefix) {
  std::size_t size = keyword_.size() + 1 + prefixBytes + body.size();
  ResizeData(static_cast<std::uint32_t>(size));
  std::uint8_t* data = Data();
  std::memcpy(data, keyword_.data(), keyword_.size());
  data += keyword_.size();
  *data++ = 0;
  if (prefixBytes != 0) std::memcpy(data, prefix, prefixBytes);
  data += prefixBytes;
  if (!body.empty()) std::memcpy(data, body.data(), body.size());
}

bool TPngChunkTEXT::SaveToStream(Stream& stream) {
  WriteKeywordAnd(text_, 0, nullptr);
  return WriteData(stream);
}

bool TPngChunkzTXT::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() >= 4) {
    std::uint32_t method = ReadKeyword();
    SetText(std::string());
    if (method < DataSize() && Data()[method] == kCompressionDeflate) {
      std::optional<std::string> text = Owner().TextInflating().Inflate(Data() + method + 1, DataSize() - method - 1);
      if (text) SetText(std::move(*text));
    }
  }
  return true;
}

bool TPngChunkzTXT::SaveToStream(Stream& stream) {
  const std::uint8_t method = kCompressionDeflate;
  // An empty text is saved as one space.
  std::string packed = DeflateText(Text().empty() ? std::string(" ") : Text(), Owner().CompressionLevel());
  WriteKeywordAnd(packed, 1, &method);
  return WriteData(stream);
}

}  // namespace vantrell
