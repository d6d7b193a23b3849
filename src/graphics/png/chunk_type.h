#pragma once
// A chunk type: its four bytes exactly as in the file (letter case matters).
#include <array>
#include <string>

namespace vantrell {

using ChunkType = std::array<char, 4>;

constexpr ChunkType MakeChunkType(const char (&name)[5]) { return {name[0], name[1], name[2], name[3]}; }

inline std::string ChunkTypeName(const ChunkType& type) { return std::string(type.data(), type.size()); }

constexpr ChunkType kChunkIHDR = MakeChunkType("IHDR");
constexpr ChunkType kChunkIDAT = MakeChunkType("IDAT");
constexpr ChunkType kChunkIEND = MakeChunkType("IEND");
constexpr ChunkType kChunkPLTE = MakeChunkType("PLTE");
constexpr ChunkType kChunkgAMA = MakeChunkType("gAMA");
constexpr ChunkType kChunktRNS = MakeChunkType("tRNS");
constexpr ChunkType kChunktIME = MakeChunkType("tIME");
constexpr ChunkType kChunktEXt = MakeChunkType("tEXt");
constexpr ChunkType kChunkzTXt = MakeChunkType("zTXt");
constexpr ChunkType kChunkcHRM = MakeChunkType("cHRM");

}  // namespace vantrell
