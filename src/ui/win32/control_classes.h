#pragma once
// The classes that window definitions may name, each with the function that makes one.
#include <functional>
#include <string>

namespace vantrell {

class Component;
class Control;

using ControlFactory = std::function<Control*(Component* owner)>;

// A later registration of the same name replaces the earlier one.
void RegisterControlClass(const std::string& className, ControlFactory factory);
// Registers class T, made with `new T(owner)`.
template <typename T>
void RegisterControlClassOf(const std::string& className) {
  RegisterControlClass(className, [](Component* owner) -> Control* { return new T(owner); });
}
// Null for a class nobody registered.
Control* CreateControlOfClass(const std::string& className, Component* owner);

}  // namespace vantrell
