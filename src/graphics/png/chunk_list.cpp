#include "graphics/png/chunk_list.h"

namespace vantrell {

void TPngPointerList::SetItem(std::size_t index, std::unique_ptr<TPngChunk> item) {
  if (index < items_.size()) items_[index] = std::move(item);
}

TPngChunk& TPngPointerList::Add(std::unique_ptr<TPngChunk> item) {
  items_.push_back(std::move(item));
  return *items_.back();
}

void TPngPointerList::SetSize(std::size_t count) {
  for (std::size_t i = count; i < items_.size(); ++i) items_[i].reset();
  items_.resize(count);
  if (count == 0) items_.shrink_to_fit();
}

std::unique_ptr<TPngChunk> TPngPointerList::Remove(TPngChunk* item) {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].get() == item) {
      std::unique_ptr<TPngChunk> removed = std::move(items_[i]);
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      return removed;
    }
  }
  return nullptr;
}

}  // namespace vantrell
