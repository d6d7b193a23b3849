#include "ui/property_values.h"

namespace vantrell {

namespace {

[[noreturn]] void WrongKind(const DefProperty& property, const char* expected) {
  throw EDefinitionError(property.line, property.name + ": " + expected + " expected");
}

}  // namespace

int IntegerValue(const DefProperty& property) {
  if (property.value.kind != DefValue::Kind::Integer) WrongKind(property, "a number");
  return static_cast<int>(property.value.integer);
}

bool BooleanValue(const DefProperty& property) {
  if (property.value.IsIdentifier("True")) return true;
  if (property.value.IsIdentifier("False")) return false;
  WrongKind(property, "True or False");
}

const std::string& StringValue(const DefProperty& property) {
  if (property.value.kind != DefValue::Kind::String) WrongKind(property, "a string");
  return property.value.text;
}

const std::string& IdentifierValue(const DefProperty& property) {
  if (property.value.kind != DefValue::Kind::Identifier) WrongKind(property, "a name");
  return property.value.text;
}

const std::vector<std::string>& SetValue(const DefProperty& property) {
  if (property.value.kind != DefValue::Kind::Set) WrongKind(property, "a set");
  return property.value.items;
}

std::string_view SubPropertyName(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() + 1 || name.substr(0, prefix.size()) != prefix || name[prefix.size()] != '.') {
    return {};
  }
  return name.substr(prefix.size() + 1);
}

}  // namespace vantrell
