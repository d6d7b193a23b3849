#include "app/select_in_folder.h"

namespace vantrell {

std::string SelectInFolderParameters(const std::string& path) {
  if (path.find(',') == std::string::npos) return "/select," + path;
  return "/select,\"" + path + "\"";
}

}  // namespace vantrell
