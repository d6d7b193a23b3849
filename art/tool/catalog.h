#pragma once
// Every file in art/ that the tool makes, by name.
#include <functional>
#include <string>
#include <vector>

#include "bytes.h"

namespace vantrell::art {

struct ArtFile {
  std::string name;
  std::function<Bytes()> make;
};

const std::vector<ArtFile>& Catalog();
// Writes every file of the catalog into `folder`; returns the names written.
std::vector<std::string> WriteAll(const std::string& folder);

}  // namespace vantrell::art
