#pragma once
// The Picture.Data blocks of the window definitions: built from the art files, written into
// the definitions' text and checked against it. A block holds the class-name length byte, the
// class name and the picture's own data (a PNG file; for TBitmap a 4-byte little-endian length
// and a bitmap file).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"

namespace vantrell::art {

Bytes PngPictureBlock(const Bytes& png);
Bytes BitmapPictureBlock(const Bytes& bmp);

enum class PictureClass { kPng, kBitmap };

struct PictureBinding {
  std::string form;      // file name in the forms folder
  std::string object;    // image object whose Picture.Data is generated
  std::string art_file;  // file name in art/
  PictureClass picture_class;
};

// The image objects of the two windows and the art each shows.
const std::vector<PictureBinding>& PictureBindings();

// The block of `object`'s own Picture.Data property in a window definition; nothing when the
// object has none. Throws when there is no such object or the block is malformed.
std::optional<Bytes> ReadPictureData(const std::string& form_text, std::string_view object);

// The definition with `object`'s Picture.Data replaced by `block` (added as the object's last
// property when it has none), everything else unchanged. Throws when there is no such object.
std::string WritePictureData(const std::string& form_text, std::string_view object, const Bytes& block);

struct FormReport {
  std::vector<std::string> changed;  // "form: object" of every block that differed
  std::vector<std::string> skipped;  // forms that do not exist (yet)
};

// Brings every bound block in `forms_folder` up to date with the files in `art_folder`, or with
// `check_only` only reports what differs.
FormReport UpdateForms(const std::string& forms_folder, const std::string& art_folder, bool check_only);

}  // namespace vantrell::art
