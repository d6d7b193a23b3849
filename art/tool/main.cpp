// vantrell-art: makes the program's artwork and the picture data built from it.
//   vantrell-art draw FOLDER                          write every art file into FOLDER
//   vantrell-art picture-data [--check] FORMS ART     rewrite (or only check) the Picture.Data
//                                                     blocks of the window definitions in FORMS
//   vantrell-art preview FILE.png                     write an enlarged contact sheet
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "catalog.h"
#include "picture_data.h"
#include "preview.h"

namespace {

int Usage() {
  std::cerr << "usage: vantrell-art draw FOLDER\n"
               "       vantrell-art picture-data [--check] FORMS_FOLDER ART_FOLDER\n"
               "       vantrell-art preview FILE.png\n";
  return 2;
}

int PictureData(std::vector<std::string> args) {
  const bool check = !args.empty() && args[0] == "--check";
  if (check) args.erase(args.begin());
  if (args.size() != 2) return Usage();
  const vantrell::art::FormReport report = vantrell::art::UpdateForms(args[0], args[1], check);
  for (const std::string& form : report.skipped) std::cout << "not found, skipped: " << form << "\n";
  for (const std::string& block : report.changed) {
    std::cout << (check ? "differs from the art: " : "rewritten: ") << block << "\n";
  }
  if (check && !report.changed.empty()) {
    std::cout << "run scripts/gen-picture-data to regenerate the blocks\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "draw") {
      for (const std::string& name : vantrell::art::WriteAll(args[1])) std::cout << "wrote " << name << "\n";
      return 0;
    }
    if (!args.empty() && args[0] == "picture-data") return PictureData({args.begin() + 1, args.end()});
    if (args.size() == 2 && args[0] == "preview") {
      const vantrell::art::Bytes sheet = vantrell::art::PreviewSheet();
      std::ofstream(args[1], std::ios::binary).write(reinterpret_cast<const char*>(sheet.data()), std::streamsize(sheet.size()));
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "vantrell-art: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}
