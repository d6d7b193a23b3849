#pragma once
// The system's file dialog for a .reg file: open for an import, save for an export.
#include <string>

namespace vantrell {

enum class RegFileDialog { Open, Save };

// The file chosen (UTF-8); empty when the dialog was cancelled. Save asks before it replaces a
// file and adds ".reg" to a name typed without an extension.
std::string ChooseRegFile(RegFileDialog kind);

}  // namespace vantrell
