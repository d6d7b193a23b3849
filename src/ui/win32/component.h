#pragma once
// Component: a named object with an owner; the owner destroys what it owns.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/exception.h"
#include "ui/form_definition.h"

namespace vantrell {

class Component {
 public:
  explicit Component(Component* owner);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Component* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }

  // A component owned directly by this one, by name (letter case ignored).
  Component* FindComponent(std::string_view name) const;
  template <typename T>
  T& Get(std::string_view name) const;
  const std::vector<Component*>& Components() const { return components_; }

  // Applies one property of a window definition. Answers false for a name the class does
  // not know; derived classes handle their own names and pass the rest to their base.
  virtual bool SetProperty(const DefProperty& property);

  // Called once the whole window definition has been applied.
  virtual void Loaded() {}
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  Component* owner_;
  std::string name_;
  std::vector<Component*> components_;
  bool loading_ = false;
};

// The owned component of that name and class; a missing one is a fault of the definition.
template <typename T>
T& Component::Get(std::string_view name) const {
  T* found = dynamic_cast<T*>(FindComponent(name));
  if (!found) throw Exception("Component " + std::string(name) + " of class " + typeid(T).name() + " not found");
  return *found;
}

}  // namespace vantrell
