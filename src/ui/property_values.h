#pragma once
// Reading typed values out of window-definition properties; a value of the wrong kind
// raises EDefinitionError naming the property's line.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form_definition.h"

namespace vantrell {

int IntegerValue(const DefProperty& property);
bool BooleanValue(const DefProperty& property);
const std::string& StringValue(const DefProperty& property);
const std::string& IdentifierValue(const DefProperty& property);
const std::vector<std::string>& SetValue(const DefProperty& property);

// An identifier looked up in a table of names, such as alTop or taCenter.
template <typename T, std::size_t N>
T EnumValue(const DefProperty& property, const std::pair<std::string_view, T> (&names)[N]) {
  const std::string& name = IdentifierValue(property);
  for (const auto& [text, value] : names) {
    if (text == name) return value;
  }
  throw EDefinitionError(property.line, "unknown value '" + name + "' for " + property.name);
}

// Every item of a set, such as [akLeft, akTop], looked up in a table of names.
template <typename T, std::size_t N>
std::vector<T> EnumSetValue(const DefProperty& property, const std::pair<std::string_view, T> (&names)[N]) {
  std::vector<T> values;
  for (const std::string& item : SetValue(property)) {
    const DefProperty one{property.name, {DefValue::Kind::Identifier, 0, item, {}, {}, {}}, property.line};
    values.push_back(EnumValue(one, names));
  }
  return values;
}

// The part of a dotted name after "prefix.", or empty when the name does not start so.
std::string_view SubPropertyName(std::string_view name, std::string_view prefix);

}  // namespace vantrell
