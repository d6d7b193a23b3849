#pragma once
// The picture's chunks in file order. The list owns them: a chunk lives until it is
// replaced, removed, or the list shrinks past it.
#include <cstddef>
#include <memory>
#include <vector>

#include "graphics/png/chunk.h"

namespace vantrell {

class TPngPointerList {
 public:
  explicit TPngPointerList(TPngPicture* owner) : owner_(owner) {}
  virtual ~TPngPointerList() = default;

  TPngPicture* Owner() const { return owner_; }
  std::size_t Count() const { return items_.size(); }

  // Null at or beyond the count.
  TPngChunk* Item(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
  // Destroys the chunk held there; at or beyond the count the item is destroyed instead.
  void SetItem(std::size_t index, std::unique_ptr<TPngChunk> item);
  TPngChunk& Add(std::unique_ptr<TPngChunk> item);
  // Slots added this way hold nothing; slots cut off are destroyed in list order.
  void SetSize(std::size_t count);
  // Takes the item out of the last slot that holds it, closing the gap; null when absent.
  virtual std::unique_ptr<TPngChunk> Remove(TPngChunk* item);

 private:
  TPngPicture* owner_;
  std::vector<std::unique_ptr<TPngChunk>> items_;
};

class TPngList : public TPngPointerList {
 public:
  using TPngPointerList::TPngPointerList;

  // The first item of class T or of a class derived from it, or null.
  template <class T>
  T* ItemOfClass() const {
    for (std::size_t i = 0; i < Count(); ++i) {
      if (auto* item = dynamic_cast<T*>(Item(i))) return item;
    }
    return nullptr;
  }
};

}  // namespace vantrell
