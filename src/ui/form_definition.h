#pragma once
// Window definitions: each window's controls, properties, pictures and event wiring as data,
// in a nested text form:
//
//   object Form1: TForm1
//     Caption = 'Vantrell 1.0'
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object image6: TImage
//       Picture.Data = {0B54506E67...}
//     end
//   end
//
// Values: integers, quoted strings ('' for a quote, #nn for a character code, pieces joined
// by +), identifiers, sets [a, b], {hex} byte blocks and collections <item ... end>.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exception.h"

namespace vantrell {

struct DefProperty;

struct DefValue {
  enum class Kind { Integer, String, Identifier, Set, Bytes, Collection };
  Kind kind = Kind::Integer;
  std::int64_t integer = 0;
  std::string text;                                  // String and Identifier
  std::vector<std::string> items;                    // Set
  std::vector<std::uint8_t> bytes;                   // Bytes
  std::vector<std::vector<DefProperty>> collection;  // Collection: one property list per item

  bool IsIdentifier(std::string_view name) const;
};

struct DefProperty {
  std::string name;  // may be dotted: Font.Name, BoundLabel.Caption
  DefValue value;
  int line = 0;
};

struct DefObject {
  std::string name;
  std::string className;
  std::vector<DefProperty> properties;
  std::vector<DefObject> children;
  int line = 0;
};

class EDefinitionError : public Exception {
 public:
  EDefinitionError(int line, const std::string& what);
};

// Parses one top-level object; throws EDefinitionError with the line of the first fault.
DefObject ParseDefinition(std::string_view text);

}  // namespace vantrell
