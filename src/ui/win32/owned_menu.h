#pragma once
// A menu handle destroyed with its owner.
#include <windows.h>

#include <memory>
#include <type_traits>

namespace vantrell {

struct MenuDestroyer {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

}  // namespace vantrell
