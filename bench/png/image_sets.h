#pragma once
// The benchmark's pictures on disk: the generator writes each set into a folder of its own,
// and the benchmark and the instruction counter read them back.
#include <string>
#include <vector>

#include "decoders.h"

namespace vantrell::bench {

void WriteSet(const std::string& folder, const std::vector<NamedPng>& images);

// Every .png file of the folder, by name; or the one file when path names a file.
std::vector<PreparedPng> ReadSet(const std::string& path);

}  // namespace vantrell::bench
