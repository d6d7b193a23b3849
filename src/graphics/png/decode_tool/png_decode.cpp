// png-decode IN.png OUT.rgba
// Decodes a picture and writes it top-down as 8-bit RGBA, or prints the error class and
// message and exits 1.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include "graphics/png/decode_tool/rgba_image.h"
#include "graphics/png/memory_stream.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

int main(int argc, char** argv) {
  using namespace vantrell;
  if (argc != 3) {
    std::cerr << "usage: png-decode IN.png OUT.rgba\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "png-decode: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    MemoryStream stream(std::move(bytes));
    TPngPicture picture;
    picture.LoadFromStream(stream);
    std::size_t size = static_cast<std::size_t>(picture.Width()) * picture.Height() * 4;
    std::unique_ptr<std::uint8_t[]> rgba(new std::uint8_t[size]);  // every byte is written once
    WritePictureRgba(picture, rgba.get());
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(rgba.get()), static_cast<std::streamsize>(size));
    if (!out) {
      std::cerr << "png-decode: cannot write " << argv[2] << "\n";
      return 2;
    }
    std::cout << picture.Width() << "x" << picture.Height() << "\n";
  } catch (const std::exception& error) {
    const char* name = PngErrorClassName(error);
    std::cout << (name ? name : "Exception") << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
