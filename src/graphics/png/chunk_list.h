#pragma once
// The picture's chunks in file order. The list does not own its items: the picture
// destroys them when it clears.
#include <cstddef>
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
  TPngChunk* Item(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  // Ignored at or beyond the count.
  void SetItem(std::size_t index, TPngChunk* item);
  void Add(TPngChunk* item) { items_.push_back(item); }
  // Slots added this way hold nothing.
  void SetSize(std::size_t count);
  // Removes the last slot that holds the item; answers the item, or null when absent.
  virtual TPngChunk* Remove(TPngChunk* item);

 private:
  TPngPicture* owner_;
  std::vector<TPngChunk*> items_;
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
