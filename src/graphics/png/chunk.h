#pragma once
// A chunk of a PNG picture. TPngChunk itself is the generic chunk that keeps any chunk type
// it is not taught as raw data; the typed chunks derive from it.
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/png/chunk_type.h"
#include "graphics/png/stream.h"

namespace vantrell {

class TPngPicture;
class TPngChunkIHDR;

class TPngChunk {
 public:
  explicit TPngChunk(TPngPicture& owner) : TPngChunk(owner, ChunkType{}) {}
  virtual ~TPngChunk() = default;
  TPngChunk(const TPngChunk&) = delete;
  TPngChunk& operator=(const TPngChunk&) = delete;

  // The chunk type the class handles: none (all zero bytes) for the generic chunk.
  static ChunkType ClassType() { return {}; }
  virtual ChunkType ClassChunkType() const { return ClassType(); }

  // Copies type and data from any chunk; typed chunks copy their own fields.
  virtual void Assign(const TPngChunk& source);
  // The stream is at the chunk's data; answers success. Reads data and CRC.
  virtual bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length);
  // Writes the whole chunk; typed chunks rebuild their data from their fields first.
  virtual bool SaveToStream(Stream& stream);
  // A new, empty chunk of exactly this chunk's class.
  virtual std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const;

  // Sets the data size; the buffer always keeps one byte more than the size.
  void ResizeData(std::uint32_t size);
  std::uint8_t* Data() { return data_.data(); }
  const std::uint8_t* Data() const { return data_.data(); }
  std::uint32_t DataSize() const { return dataSize_; }

  TPngPicture& Owner() const { return *owner_; }
  const ChunkType& Type() const { return type_; }
  void SetType(const ChunkType& type) { type_ = type; }

  // The owner's first chunk as the header; raises EPngHeaderNotPresent when it is not one.
  TPngChunkIHDR& OwnerHeader() const;

 protected:
  TPngChunk(TPngPicture& owner, const ChunkType& classType);

  void CopyChunk(const TPngChunk& source);
  // The generic read: data of the declared length, then the CRC, which is dropped.
  bool ReadData(Stream& stream, std::uint32_t length);
  bool WriteData(Stream& stream) const;

 private:
  std::vector<std::uint8_t> data_;
  std::uint32_t dataSize_ = 0;
  TPngPicture* owner_;
  ChunkType type_;
};

// What every typed chunk class has: the chunk type it handles, and making another of its
// own kind. Derived is the class itself; Base the class it extends.
template <class Derived, ChunkType kType, class Base = TPngChunk>
class TPngTypedChunk : public Base {
 public:
  explicit TPngTypedChunk(TPngPicture& owner) : Base(owner, kType) {}
  static ChunkType ClassType() { return kType; }
  ChunkType ClassChunkType() const override { return kType; }
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<Derived>(owner);
  }

 protected:
  TPngTypedChunk(TPngPicture& owner, const ChunkType& classType) : Base(owner, classType) {}
};

class TPngChunkIEND : public TPngTypedChunk<TPngChunkIEND, kChunkIEND> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
};

}  // namespace vantrell
