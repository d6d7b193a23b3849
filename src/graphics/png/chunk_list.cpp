#include "graphics/png/chunk_list.h"

namespace vantrell {

void TPngPointerList::SetItem(std::size_t index, TPngChunk* item) {
  if (index < items_.size()) items_[index] = item;
}

void TPngPointerList::SetSize(std::size_t count) {
  items_.resize(count, nullptr);
  if (count == 0) items_.shrink_to_fit();
}

TPngChunk* TPngPointerList::Remove(TPngChunk* item) {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i] == item) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return item;
    }
  }
  return nullptr;
}

}  // namespace vantrell
