#include "graphics/png/chunk.h"

#include <cstring>
#include <new>

#include "graphics/png/chunk_io.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

namespace {

// PNG limits chunk lengths to 2^31 - 1.
constexpr std::uint32_t kLargestChunkLength = 0x7FFFFFFF;

}  // namespace

TPngChunk::TPngChunk(TPngPicture& owner, const ChunkType& classType)
    : data_(1, 0), owner_(&owner), type_(classType) {}

void TPngChunk::Assign(const TPngChunk& source) { CopyChunk(source); }

bool TPngChunk::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  return ReadData(stream, length);
}

bool TPngChunk::SaveToStream(Stream& stream) { return WriteData(stream); }

std::unique_ptr<TPngChunk> TPngChunk::NewOfSameClass(TPngPicture& owner) const {
  return std::make_unique<TPngChunk>(owner);
}

void TPngChunk::ResizeData(std::uint32_t size) {
  try {
    data_.resize(static_cast<std::size_t>(size) + 1);
  } catch (const std::bad_alloc&) {
    throw EPngOutMemory();
  }
  dataSize_ = size;
}

TPngChunkIHDR& TPngChunk::OwnerHeader() const { return owner_->Header(); }

void TPngChunk::CopyChunk(const TPngChunk& source) {
  type_ = source.type_;
  ResizeData(source.dataSize_);
  std::memcpy(data_.data(), source.data_.data(), dataSize_);
}

bool TPngChunk::ReadData(Stream& stream, std::uint32_t length) {
  // The buffer gets the declared size before it is read, so a length that the stream
  // cannot hold is refused here instead of allocating for data that is not there.
  if (length > kLargestChunkLength || length > stream.Remaining()) throw EPngUnexpectedEnd();
  ResizeData(length);
  if (length != 0) stream.Read(data_.data(), length);
  ReadNumber(stream);  // the CRC, not verified
  return true;
}

bool TPngChunk::WriteData(Stream& stream) const {
  WriteChunk(stream, type_, data_.data(), dataSize_);
  return true;
}

}  // namespace vantrell
