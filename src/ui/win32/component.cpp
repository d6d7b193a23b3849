#include "ui/win32/component.h"

#include <algorithm>
#include <cctype>

namespace vantrell {

Component::Component(Component* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

Component::~Component() {
  // Newest first, as they were made.
  while (!components_.empty()) {
    Component* child = components_.back();
    delete child;  // its destructor removes it from components_
  }
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

Component* Component::FindComponent(std::string_view name) const {
  for (Component* component : components_) {
    const std::string& own = component->name_;
    if (std::equal(own.begin(), own.end(), name.begin(), name.end(), [](unsigned char a, unsigned char b) {
          return std::tolower(a) == std::tolower(b);
        })) {
      return component;
    }
  }
  return nullptr;
}

bool Component::SetProperty(const DefProperty& property) {
  if (property.name == "Name") return true;  // the object line names it already
  return false;
}

}  // namespace vantrell
