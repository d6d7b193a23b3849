// Picture.Data blocks: their byte layout, their rewriting inside a window definition, and the
// check that the program's own definitions carry exactly what the art files give.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "picture_data.h"

namespace fs = std::filesystem;
using vantrell::art::Bytes;
using vantrell::art::ReadPictureData;
using vantrell::art::WritePictureData;

namespace {

const fs::path kSource(VANTRELL_SOURCE_DIR);

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(PictureBlock, PngBlockIsClassNameThenTheWholePng) {
  const Bytes png(2262, 0xAB);
  const Bytes block = vantrell::art::PngPictureBlock(png);
  ASSERT_EQ(block.size(), 2262u + 12);  // the six main-window pictures: 12 + PNG size
  EXPECT_EQ(block[0], 11);
  EXPECT_EQ(std::string(block.begin() + 1, block.begin() + 12), "TPngPicture");
  EXPECT_TRUE(std::equal(png.begin(), png.end(), block.begin() + 12));
}

TEST(PictureBlock, BitmapBlockIsClassNameLengthThenTheBitmapFile) {
  const Bytes bmp(0x0102, 0x42);
  const Bytes block = vantrell::art::BitmapPictureBlock(bmp);
  ASSERT_EQ(block.size(), 1 + 7 + 4 + bmp.size());
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(std::string(block.begin() + 1, block.begin() + 8), "TBitmap");
  EXPECT_EQ((Bytes{block[8], block[9], block[10], block[11]}), (Bytes{0x02, 0x01, 0, 0}));
  EXPECT_EQ(block.back(), 0x42);
}

const std::string kForm =
    "object Form1: TForm1\n"
    "  Caption = 'Vantrell 1.0'\n"
    "  object pnl1: TvPanel\n"
    "    Height = 73\n"
    "    object image6: TImage\n"
    "      Left = 17\n"
    "      Picture.Data = {\n"
    "        0B54506E67\n"
    "        5069637475726500\n"
    "      }\n"
    "      OnClick = image6Click\n"
    "    end\n"
    "    object image21: TImage\n"
    "      Picture.Data = {00}\n"
    "    end\n"
    "    object image2: TImage\n"
    "      Picture.Data = {00}\n"
    "      Stretch = True\n"
    "    end\n"
    "    object image7: TImage\n"
    "      Left = 104\n"
    "    end\n"
    "  end\n"
    "end\n";

struct RewriteCase {
  const char* name;
  const char* object;
  size_t block_size;
  std::string expected;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

Bytes Counting(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i);
  return b;
}

class Rewrite : public testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrite, ChangesOnlyTheObjectsOwnBlock) {
  const RewriteCase& c = GetParam();
  const Bytes block = Counting(c.block_size);
  const std::string out = WritePictureData(kForm, c.object, block);
  EXPECT_EQ(out, c.expected);
  EXPECT_EQ(ReadPictureData(out, c.object), block);
}

const std::string k33Bytes =
    "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
    "20\n";

INSTANTIATE_TEST_SUITE_P(
    Forms, Rewrite,
    testing::Values(
        RewriteCase{"multi_line_block", "image6", 33,
                    Replace(kForm, "        0B54506E67\n        5069637475726500\n",
                            "        000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n        20\n")},
        RewriteCase{"one_line_block_and_no_prefix_match", "image2", 1,
                    Replace(kForm, "    object image2: TImage\n      Picture.Data = {00}\n",
                            "    object image2: TImage\n      Picture.Data = {\n        00\n      }\n")},
        RewriteCase{"object_without_block_gets_one", "image7", 2,
                    Replace(kForm, "      Left = 104\n", "      Left = 104\n      Picture.Data = {\n        0001\n      }\n")}),
    [](const testing::TestParamInfo<RewriteCase>& param) { return std::string(param.param.name); });

TEST(Rewrite, KeepsWindowsLineEndingsAndAFileWithoutFinalNewline) {
  std::string crlf;
  for (const char ch : kForm) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  crlf.resize(crlf.size() - 2);
  const std::string out = WritePictureData(crlf, "image2", Bytes{0xFF});
  EXPECT_EQ(out, Replace(crlf, "image2: TImage\r\n      Picture.Data = {00}\r\n",
                         "image2: TImage\r\n      Picture.Data = {\r\n        FF\r\n      }\r\n"));
}

TEST(Rewrite, ReadsBlocksAndRefusesWhatItCannotPlace) {
  EXPECT_EQ(ReadPictureData(kForm, "image21"), (Bytes{0}));
  EXPECT_EQ(ReadPictureData(kForm, "image7"), std::nullopt);
  EXPECT_EQ(ReadPictureData(kForm, "pnl1"), std::nullopt) << "a child's block is not the parent's";
  EXPECT_THROW(WritePictureData(kForm, "image9", Bytes{0}), std::runtime_error);
  EXPECT_THROW(ReadPictureData(Replace(kForm, "{00}\n      Stretch", "{0G}\n      Stretch"), "image2"),
               std::runtime_error);
  EXPECT_THROW(ReadPictureData(Replace(kForm, "{00}\n      Stretch", "{000}\n      Stretch"), "image2"),
               std::runtime_error);
}

class FormFolder : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vantrell-forms-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "forms");
    fs::create_directories(root_ / "art");
    for (const auto& b : vantrell::art::PictureBindings()) WriteText(root_ / "art" / b.art_file, b.art_file + " bytes");
    std::string main_form = "object Form1: TForm1\n";
    for (const auto& b : vantrell::art::PictureBindings()) {
      if (b.form == "FrmMain.form") main_form += "  object " + b.object + ": TImage\n    Picture.Data = {00}\n  end\n";
    }
    WriteText(root_ / "forms" / "FrmMain.form", main_form + "end\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  vantrell::art::FormReport Update(bool check) {
    return vantrell::art::UpdateForms((root_ / "forms").string(), (root_ / "art").string(), check);
  }

  fs::path root_;
};

TEST_F(FormFolder, CheckReportsStaleBlocksWithoutTouchingThem) {
  const std::string before = ReadText(root_ / "forms" / "FrmMain.form");
  const auto report = Update(true);
  EXPECT_EQ(report.changed.size(), 6u);
  EXPECT_EQ(report.skipped, std::vector<std::string>{"About.form"});
  EXPECT_EQ(ReadText(root_ / "forms" / "FrmMain.form"), before);
}

TEST_F(FormFolder, UpdateWritesBlocksFromTheArtAndThenChecksClean) {
  EXPECT_EQ(Update(false).changed.size(), 6u);
  EXPECT_TRUE(Update(true).changed.empty());
  const std::string text = ReadText(root_ / "forms" / "FrmMain.form");
  const std::string exit_png = "exit.png bytes";
  EXPECT_EQ(ReadPictureData(text, "image6"), vantrell::art::PngPictureBlock(Bytes(exit_png.begin(), exit_png.end())));
}

// The program's own window definitions: nobody edits their picture data by hand.
TEST(ProgramForms, PictureDataMatchesTheArtFiles) {
  const fs::path forms = kSource / "src" / "app" / "forms";
  const auto report = vantrell::art::UpdateForms(forms.string(), (kSource / "art").string(), true);
  // Both definitions are read: neither may be passed over.
  EXPECT_TRUE(report.skipped.empty()) << report.skipped.front();
  for (const std::string& block : report.changed) ADD_FAILURE() << block << " differs; run scripts/gen-picture-data";
}

}  // namespace
