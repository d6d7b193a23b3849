#include "picture_data.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vantrell::art {
namespace {

constexpr size_t kHexDigitsPerLine = 64;
constexpr std::string_view kProperty = "Picture.Data";

Bytes ClassBlock(std::string_view class_name, const Bytes& data) {
  Bytes block;
  block.push_back(uint8_t(class_name.size()));
  PutText(block, class_name);
  block.insert(block.end(), data.begin(), data.end());
  return block;
}

// One line of the text with its position; `text` excludes the line break.
struct Line {
  size_t begin = 0;
  size_t end = 0;        // end of the text
  size_t next = 0;       // start of the following line
  std::string_view text;
};

std::vector<Line> SplitLines(const std::string& s) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < s.size()) {
    size_t eol = s.find('\n', pos);
    const size_t next = eol == std::string::npos ? s.size() : eol + 1;
    if (eol == std::string::npos) eol = s.size();
    size_t end = eol;
    if (end > pos && s[end - 1] == '\r') --end;
    lines.push_back({pos, end, next, std::string_view(s).substr(pos, end - pos)});
    pos = next;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

size_t Indent(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && s[n] == ' ') ++n;
  return n;
}

bool StartsObject(std::string_view trimmed) {
  for (std::string_view word : {"object ", "inherited ", "inline "}) {
    if (trimmed.starts_with(word)) return true;
  }
  return false;
}

bool IsObject(std::string_view trimmed, std::string_view name) {
  if (!StartsObject(trimmed)) return false;
  trimmed = Trim(trimmed.substr(trimmed.find(' ')));
  return trimmed.starts_with(name) && Trim(trimmed.substr(name.size())).starts_with(":");
}

// Where `name`'s own properties are: the object line, and the line that ends them (its first
// child object or its end).
struct ObjectLines {
  size_t header = 0;
  size_t properties_end = 0;
};

ObjectLines FindObject(const std::vector<Line>& lines, std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsObject(Trim(lines[i].text), name)) continue;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      const std::string_view t = Trim(lines[j].text);
      if (t == "end" || StartsObject(t)) return {i, j};
    }
    throw std::runtime_error("object " + std::string(name) + " has no end");
  }
  throw std::runtime_error("no object " + std::string(name));
}

// The property's lines [first, last] within the object's own properties, if it has one.
struct PropertyLines {
  size_t first = 0;
  size_t last = 0;
};

std::optional<PropertyLines> FindProperty(const std::vector<Line>& lines, ObjectLines object) {
  for (size_t i = object.header + 1; i < object.properties_end; ++i) {
    std::string_view t = Trim(lines[i].text);
    if (!t.starts_with(kProperty)) continue;
    t = Trim(t.substr(kProperty.size()));
    if (!t.starts_with("=")) continue;
    for (size_t j = i; j < object.properties_end; ++j) {
      if (lines[j].text.find('}') != std::string_view::npos) return PropertyLines{i, j};
    }
    throw std::runtime_error("Picture.Data block is not closed");
  }
  return std::nullopt;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

Bytes ParseHex(std::string_view digits) {
  Bytes out;
  int high = -1;
  for (const char c : digits) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    const int v = HexValue(c);
    if (v < 0) throw std::runtime_error(std::string("not a hex digit in Picture.Data: ") + c);
    if (high < 0) {
      high = v;
    } else {
      out.push_back(uint8_t(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw std::runtime_error("odd number of hex digits in Picture.Data");
  return out;
}

std::string FormatBlock(const Bytes& block, size_t indent, std::string_view newline) {
  static const char kDigits[] = "0123456789ABCDEF";
  const std::string pad(indent, ' ');
  std::string out = pad + std::string(kProperty) + " = {" + std::string(newline);
  std::string hex;
  for (const uint8_t b : block) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  for (size_t i = 0; i < hex.size(); i += kHexDigitsPerLine) {
    out += pad + "  " + hex.substr(i, kHexDigitsPerLine) + std::string(newline);
  }
  out += pad + "}" + std::string(newline);
  return out;
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

Bytes PngPictureBlock(const Bytes& png) { return ClassBlock("TPngPicture", png); }

Bytes BitmapPictureBlock(const Bytes& bmp) {
  Bytes data;
  PutLe32(data, uint32_t(bmp.size()));
  data.insert(data.end(), bmp.begin(), bmp.end());
  return ClassBlock("TBitmap", data);
}

const std::vector<PictureBinding>& PictureBindings() {
  static const std::vector<PictureBinding> bindings = {
      {"FrmMain.form", "image6", "exit.png", PictureClass::kPng},
      {"FrmMain.form", "image7", "about.png", PictureClass::kPng},
      {"FrmMain.form", "image3", "clear.png", PictureClass::kPng},
      {"FrmMain.form", "image4", "delete.png", PictureClass::kPng},
      {"FrmMain.form", "image5", "refresh.png", PictureClass::kPng},
      {"FrmMain.form", "image2", "create.png", PictureClass::kPng},
      {"About.form", "Image1", "about_logo.bmp", PictureClass::kBitmap},
  };
  return bindings;
}

std::optional<Bytes> ReadPictureData(const std::string& form_text, std::string_view object) {
  const std::vector<Line> lines = SplitLines(form_text);
  const std::optional<PropertyLines> property = FindProperty(lines, FindObject(lines, object));
  if (!property) return std::nullopt;
  const size_t from = form_text.find('{', lines[property->first].begin);
  const size_t to = form_text.find('}', from);
  return ParseHex(std::string_view(form_text).substr(from + 1, to - from - 1));
}

std::string WritePictureData(const std::string& form_text, std::string_view object, const Bytes& block) {
  const std::vector<Line> lines = SplitLines(form_text);
  const ObjectLines where = FindObject(lines, object);
  const std::string_view newline = form_text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::optional<PropertyLines> property = FindProperty(lines, where);
  size_t replace_from, replace_to, indent;
  if (property) {
    replace_from = lines[property->first].begin;
    replace_to = lines[property->last].next;
    indent = Indent(lines[property->first].text);
  } else {
    replace_from = replace_to = lines[where.properties_end].begin;
    indent = Indent(lines[where.header].text) + 2;
  }
  const std::string replacement = FormatBlock(block, indent, newline);
  // A definition that ends without a line break keeps ending without one.
  const bool keep_unterminated = replace_to == form_text.size() && form_text.back() != '\n';
  const size_t length = replacement.size() - (keep_unterminated ? newline.size() : 0);
  std::string out = form_text.substr(0, replace_from);
  out.append(replacement, 0, length);
  out.append(form_text, replace_to);
  return out;
}

FormReport UpdateForms(const std::string& forms_folder, const std::string& art_folder, bool check_only) {
  namespace fs = std::filesystem;
  FormReport report;
  for (const PictureBinding& binding : PictureBindings()) {
    const fs::path form_path = fs::path(forms_folder) / binding.form;
    if (!fs::exists(form_path)) {
      if (std::find(report.skipped.begin(), report.skipped.end(), binding.form) == report.skipped.end()) {
        report.skipped.push_back(binding.form);
      }
      continue;
    }
    const Bytes art = ReadFile(fs::path(art_folder) / binding.art_file);
    const Bytes block = binding.picture_class == PictureClass::kPng ? PngPictureBlock(art) : BitmapPictureBlock(art);
    const Bytes form_bytes = ReadFile(form_path);
    const std::string text(form_bytes.begin(), form_bytes.end());
    if (ReadPictureData(text, binding.object) == block) continue;
    report.changed.push_back(binding.form + ": " + binding.object);
    if (check_only) continue;
    const std::string updated = WritePictureData(text, binding.object, block);
    std::ofstream out(form_path, std::ios::binary);
    out << updated;
    if (!out) throw std::runtime_error("cannot write " + form_path.string());
  }
  return report;
}

}  // namespace vantrell::art
