#pragma once
// Finding one object of a parsed window definition by its name.
#include <string_view>
#include <type_traits>

#include "ui/form_definition.h"

namespace vantrell::test {

// The object of that name anywhere below `parent` (a DefObject, const or not); null when there is
// none.
template <typename Object, typename = std::enable_if_t<std::is_same_v<std::remove_const_t<Object>, DefObject>>>
Object* FindDefinedObject(Object& parent, std::string_view name) {
  for (Object& child : parent.children) {
    if (child.name == name) return &child;
    if (Object* found = FindDefinedObject(child, name)) return found;
  }
  return nullptr;
}

}  // namespace vantrell::test
