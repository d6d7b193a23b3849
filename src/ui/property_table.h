#pragma once
// The window-definition properties a class takes, as one table: each row a property's name, what
// it sets and the reader of its value. A class looks its names up in its own table and passes
// the rest on to its base class.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form_definition.h"
#include "ui/property_values.h"

namespace vantrell {

template <typename Target>
class PropertyTable {
 public:
  using Apply = std::function<void(Target& target, const DefProperty& property)>;
  struct Row {
    std::string_view name;
    Apply apply;
  };

  PropertyTable(std::initializer_list<Row> rows) : rows_(rows) {}

  // Applies the row of that name (for a dotted property, the part its caller matched);
  // false when the table has none.
  bool Set(Target& target, std::string_view name, const DefProperty& property) const {
    for (const Row& row : rows_) {
      if (row.name == name) {
        row.apply(target, property);
        return true;
      }
    }
    return false;
  }
  bool Set(Target& target, const DefProperty& property) const { return Set(target, property.name, property); }

 private:
  std::vector<Row> rows_;
};

// A row that stores what `read` makes of the value in a data member.
template <typename Owner, typename Value, typename Read>
auto Stores(Value Owner::*member, Read read) {
  return [member, read](auto& target, const DefProperty& property) { target.*member = read(property); };
}

// A row that hands what `read` makes of the value to a setter.
template <typename Owner, typename Result, typename Argument, typename Read>
auto Calls(Result (Owner::*setter)(Argument), Read read) {
  return [setter, read](auto& target, const DefProperty& property) { (target.*setter)(read(property)); };
}

// A row for a name the definitions give that changes nothing here.
inline constexpr auto kIgnored = [](auto& /*target*/, const DefProperty& /*property*/) {};

// The reader of an identifier named in `names`, such as alTop or taCenter.
template <typename T, std::size_t N>
auto Enum(const std::pair<std::string_view, T> (&names)[N]) {
  return [&names](const DefProperty& property) { return EnumValue(property, names); };
}

}  // namespace vantrell
