// The chunk loop: which inputs fail with which error, what is kept, skipped and dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "graphics/png/chunk_ihdr.h"
#include "host/graphics/png/png_test_util.h"

namespace vantrell::test {
namespace {

// A valid 2 x 2 8-bit RGB image's compressed data.
Bytes SmallImageData() { return Zlib(FilteredImageData(RandomImage(2, 2, 8, 2, 1), false)); }

Bytes WithData(PngBuilder png) { return png.ImageData(SmallImageData()).End(); }

Bytes Truncated(Bytes bytes, std::size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

Bytes RawChunkHead(std::uint32_t length, const std::string& type) {
  Bytes head = BigEndian32(length);
  head.insert(head.end(), type.begin(), type.end());
  return head;
}

struct ErrorCase {
  const char* name;
  Bytes bytes;
  const char* error;
  std::size_t chunksKept;
};

TEST(PngChunkLoop, RefusesBrokenFilesWithTheirErrorAndKeepsTheChunksReadSoFar) {
  Bytes header = IhdrData(2, 2, 8, 2);
  Bytes shortHeader(header.begin(), header.begin() + 12);
  Bytes rgbRows = FilteredImageData(RandomImage(2, 2, 8, 2, 1), false);
  Bytes damagedCheck = Zlib(rgbRows);
  damagedCheck.back() ^= 0x55;
  Bytes earlyEnd = Zlib(Bytes(rgbRows.begin(), rgbRows.begin() + 7));
  Bytes smallData = SmallImageData();
  Bytes firstHalf(smallData.begin(), smallData.begin() + 6);

  ErrorCase cases[] = {
      {"other signature", Concat({{137, 80, 78, 71, 13, 10, 26, 11}, PngBuilder().Header(2, 2, 8, 2)}),
       "EPngInvalidFileHeader", 0},
      {"short signature", {137, 80, 78}, "EPngInvalidFileHeader", 0},
      {"nothing after signature", Signature(), "EPngUnexpectedEnd", 0},
      {"gAMA first", WithData(PngBuilder().Chunk("gAMA", BigEndian32(45455)).Header(2, 2, 8, 2)), "EPngIHDRNotFirst", 0},
      {"lower-case ihdr", WithData(PngBuilder().Chunk("ihdr", header)), "EPngIHDRNotFirst", 0},
      {"cHRM first", WithData(PngBuilder().Chunk("cHRM", Bytes(32)).Header(2, 2, 8, 2)), "EPngIHDRNotFirst", 0},
      {"no image data", PngBuilder().Header(2, 2, 8, 2).End(), "EPngNoImageData", 2},
      {"header of 12 bytes", WithData(PngBuilder().Chunk("IHDR", shortHeader)), "EPngInvalidIHDR", 1},
      {"width 65536", WithData(PngBuilder().Header(65536, 1, 8, 2)), "EPngSizeExceeds", 1},
      {"height 65536", WithData(PngBuilder().Header(1, 65536, 8, 2)), "EPngSizeExceeds", 1},
      {"width 2^31", WithData(PngBuilder().Header(0x80000000u, 1, 8, 2)), "EPngSizeExceeds", 1},
      {"width 2^32-1", WithData(PngBuilder().Header(0xFFFFFFFFu, 1, 8, 2)), "EPngSizeExceeds", 1},
      {"compression 1", WithData(PngBuilder().Chunk("IHDR", Concat({BigEndian32(2), BigEndian32(2), {8, 2, 1, 0, 0}}))),
       "EPngUnknownCompression", 1},
      {"interlace 2", WithData(PngBuilder().Header(2, 2, 8, 2, 2)), "EPngUnknownInterlace", 1},
      {"width 0", WithData(PngBuilder().Header(0, 2, 8, 2)), "EPngInvalidIHDR", 1},
      {"height 0", WithData(PngBuilder().Header(2, 0, 8, 2)), "EPngInvalidIHDR", 1},
      {"RGB at 4 bits", WithData(PngBuilder().Header(2, 2, 4, 2)), "EPngInvalidIHDR", 1},
      {"palette at 16 bits", WithData(PngBuilder().Header(2, 2, 16, 3)), "EPngInvalidIHDR", 1},
      {"grey at 3 bits", WithData(PngBuilder().Header(2, 2, 3, 0)), "EPngInvalidIHDR", 1},
      {"colour type 1", WithData(PngBuilder().Header(2, 2, 8, 1)), "EPngInvalidIHDR", 1},
      {"colour type 7", WithData(PngBuilder().Header(2, 2, 8, 7)), "EPngInvalidIHDR", 1},
      {"PLTE of 769 bytes", WithData(PngBuilder().Header(2, 2, 8, 3).Chunk("PLTE", Bytes(769))), "EPngInvalidPalette", 2},
      {"PLTE of 771 bytes", WithData(PngBuilder().Header(2, 2, 8, 3).Chunk("PLTE", Bytes(771))), "EPngInvalidPalette", 2},
      {"PLTE of 4 bytes", WithData(PngBuilder().Header(2, 2, 8, 3).Chunk("PLTE", Bytes(4))), "EPngInvalidPalette", 2},
      {"tRNS of 257 bytes", WithData(PngBuilder().Header(2, 2, 8, 3).Chunk("tRNS", Bytes(257))), "EPngInvalidPalette", 2},
      {"data ends before the last row", PngBuilder().Header(2, 2, 8, 2).ImageData(earlyEnd).End(),
       "EPngMissingMultipleIDAT", 2},
      {"data continues in no IDAT", PngBuilder().Header(2, 2, 8, 2).ImageData(firstHalf).Chunk("tEXt", Bytes(4, 'a')).End(),
       "EPngMissingMultipleIDAT", 2},
      {"damaged Adler-32", PngBuilder().Header(2, 2, 8, 2).ImageData(damagedCheck).End(), "EPngZLIBError", 2},
      {"not zlib at all", PngBuilder().Header(2, 2, 8, 2).ImageData(Bytes(20, 0xFF)).End(), "EPngZLIBError", 2},
      {"file ends inside the image data", Truncated(PngBuilder().Header(2, 2, 8, 2).ImageData(SmallImageData()), 10),
       "EPngUnexpectedEnd", 2},
      {"file ends after the image data", PngBuilder().Header(2, 2, 8, 2).ImageData(SmallImageData()),
       "EPngUnexpectedEnd", 2},
      {"chunk longer than the file", Concat({PngBuilder().Header(2, 2, 8, 2), RawChunkHead(0x7FFFFFF0, "tEXt"), Bytes(8)}),
       "EPngUnexpectedEnd", 2},
      {"chunk length above 2^31-1", Concat({PngBuilder().Header(2, 2, 8, 2), RawChunkHead(0xFFFFFFFF, "sBIT"), Bytes(8)}),
       "EPngUnexpectedEnd", 2},
      {"header length beyond the file", Concat({Signature(), RawChunkHead(0x80000000, "IHDR"), Bytes(13)}),
       "EPngUnexpectedEnd", 1},
  };
  for (const ErrorCase& c : cases) {
    TPngPicture picture;
    EXPECT_EQ(LoadError(picture, c.bytes), c.error) << c.name;
    EXPECT_EQ(picture.Chunks().Count(), c.chunksKept) << c.name;
  }
}

TEST(PngChunkLoop, LoadsTheLargestWidthAndHeight) {
  for (auto [width, height] : std::initializer_list<std::pair<std::uint32_t, std::uint32_t>>{{65535, 1}, {1, 65535}}) {
    RawImage image = RandomImage(width, height, 1, 0, 4);
    TPngPicture picture;
    ASSERT_EQ(LoadError(picture, EncodeTestPng(image, false)), "") << width;
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);
    std::uint32_t x = width - 1, y = height - 1;
    bool set = (image.rows[y][x / 8] >> (7 - x % 8)) & 1;
    EXPECT_EQ(picture.GetPixel(static_cast<int>(x), static_cast<int>(y)), set ? 0xFFFFFFu : 0u);
  }
}

TEST(PngChunkLoop, ErrorsCarryTheirExactMessages) {
  struct Case {
    Bytes bytes;
    const char* message;
  } cases[] = {
      {Bytes(8, 0),
       "The file being readed is not a valid \"Portable Network Graphics\" image because it contains an invalid "
       "header. This file may be corruped, try obtaining it again."},
      {Signature(),
       "This \"Portable Network Graphics\" image is invalid because the decoder found an unexpected end of the "
       "file."},
      {PngBuilder().Chunk("gAMA", BigEndian32(1)),
       "This \"Portable Network Graphics\" image is not supported or it might be invalid.\r\n(IHDR chunk is not the "
       "first)"},
      {PngBuilder().Header(2, 2, 8, 2).End(), "This \"Portable Network Graphics\" image contains no data."},
      {PngBuilder().Chunk("IHDR", Bytes(12)),
       "The \"Portable Network Graphics\" image could not be loaded because one of its main piece of data (ihdr) "
       "might be corrupted"},
      {PngBuilder().Header(70000, 2, 8, 2),
       "This \"Portable Network Graphics\" image is not supported because either it's width or height exceeds the "
       "maximum size, which is 65535 pixels length."},
      {PngBuilder().Chunk("IHDR", Concat({BigEndian32(2), BigEndian32(2), {8, 2, 5, 0, 0}})),
       "This \"Portable Network Graphics\" image is encoded with an unknown compression scheme which could not be "
       "decoded."},
      {PngBuilder().Header(2, 2, 8, 2, 9),
       "This \"Portable Network Graphics\" image uses an unknown interlace scheme which could not be decoded."},
      {PngBuilder().Header(2, 2, 8, 3).Chunk("PLTE", Bytes(2)),
       "The \"Portable Network Graphics\" image contains an invalid palette."},
      {PngBuilder().Header(2, 2, 8, 2).ImageData(Zlib(Bytes(3))).End(),
       "This \"Portable Network Graphics\" image is invalid because it has missing image parts."},
      {PngBuilder().Header(2, 2, 8, 2).ImageData({0x78, 0x9C, 0xFF, 0xFF, 0xFF}).End(),
       "Could not decompress the image because it contains invalid compressed data.\r\n Description: data error "
       "(-3)"},
  };
  for (const Case& c : cases) {
    TPngPicture picture;
    std::string message;
    LoadError(picture, c.bytes, &message);
    EXPECT_EQ(message, c.message);
  }
  EXPECT_STREQ(EPngOutMemory().what(),
               "Some operation could not be performed because the system is out of resources. Close some windows "
               "and try again.");
  EXPECT_STREQ(EPngHeaderNotPresent().what(),
               "This operation is not valid because the current image contains no valid header.");
  EXPECT_STREQ(EPngZLIBError(-6).what(),
               "Could not decompress the image because it contains invalid compressed data.\r\n Description: "
               "incompatible version (-6)");
}

TEST(PngChunkLoop, SkipsChromaticitiesAndImageDataThatComesAgainLater) {
  Bytes data = SmallImageData();
  Bytes bytes = PngBuilder()
                    .Header(2, 2, 8, 2)
                    .Chunk("cHRM", Bytes(32, 1))
                    .ImageData(data, 3)
                    .Chunk("tEXt", Bytes{'a', 0, 'b'})
                    .Chunk("IDAT", Bytes(5, 0xEE))  // would be damaged data, were it read
                    .Chunk("cHRM", Bytes(32, 2))
                    .End();
  TPngPicture picture;
  ASSERT_EQ(LoadError(picture, bytes), "");
  EXPECT_EQ(ChunkTypes(picture), "IHDR IDAT tEXt IEND");
}

TEST(PngChunkLoop, TakesChunkTypesByteForByteAndKeepsUnknownChunksRaw) {
  // "iEND" is not IEND: the loop goes on to the real one. "Plte" is an unknown chunk.
  Bytes bytes = PngBuilder()
                    .Header(2, 2, 8, 2)
                    .Chunk("Plte", Bytes(6, 9))
                    .ImageData(SmallImageData())
                    .Chunk("iEND", {})
                    .Chunk("sBIT", {8, 7, 6})
                    .End();
  TPngPicture picture;
  ASSERT_EQ(LoadError(picture, bytes), "");
  EXPECT_EQ(ChunkTypes(picture), "IHDR Plte IDAT iEND sBIT IEND");
  const TPngChunk& unknown = *picture.Chunks().Item(4);
  EXPECT_EQ(unknown.ClassChunkType(), ChunkType{});
  ASSERT_EQ(unknown.DataSize(), 3u);
  EXPECT_EQ(Bytes(unknown.Data(), unknown.Data() + 3), (Bytes{8, 7, 6}));
  EXPECT_EQ(picture.Chunks().Item(1)->ClassChunkType(), ChunkType{});
}

TEST(PngChunkLoop, AcceptsWrongChecksumsAndStopsReadingAfterTheEnd) {
  Bytes bytes = PngBuilder().Header(2, 2, 8, 2).Chunk("tIME", Bytes(7, 1)).ImageData(SmallImageData()).End();
  std::size_t end = bytes.size();
  bytes[8 + 8 + 13] ^= 0xFF;   // the header's CRC
  bytes[end - 1] ^= 0xFF;      // the end chunk's CRC
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5});
  MemoryStream stream(bytes);
  TPngPicture picture;
  picture.LoadFromStream(stream);
  EXPECT_EQ(ChunkTypes(picture), "IHDR tIME IDAT IEND");
  EXPECT_EQ(stream.Position(), end);
}

TEST(PngChunkLoop, ReadsTheArtworkIntoItsChunkList) {
  std::filesystem::path art(VANTRELL_ART_DIR);
  for (const char* name : {"about.png", "clear.png", "create.png", "delete.png", "exit.png", "refresh.png"}) {
    std::ifstream in(art / name, std::ios::binary);
    ASSERT_TRUE(in) << "no " << name << " in " << art;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPngPicture picture;
    ASSERT_EQ(LoadError(picture, bytes), "") << name;
    EXPECT_EQ(ChunkTypes(picture), "IHDR sBIT pHYs tEXt tEXt IDAT IEND") << name;
    EXPECT_EQ(picture.TransparencyMode(), PngTransparency::PerPixel) << name;
  }
}

}  // namespace
}  // namespace vantrell::test
