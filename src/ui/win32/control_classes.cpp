#include "ui/win32/control_classes.h"

#include <map>

namespace vantrell {

namespace {

std::map<std::string, ControlFactory>& Classes() {
  static std::map<std::string, ControlFactory> classes;
  return classes;
}

}  // namespace

void RegisterControlClass(const std::string& className, ControlFactory factory) {
  Classes()[className] = std::move(factory);
}

Control* CreateControlOfClass(const std::string& className, Component* owner) {
  auto found = Classes().find(className);
  return found == Classes().end() ? nullptr : found->second(owner);
}

}  // namespace vantrell
