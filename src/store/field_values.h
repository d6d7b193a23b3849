#pragma once
// What Create does with each value a field describes: a text the user left as stored is not
// written at all (its type and bytes stay), a changed one is written without its surrounding
// quotes and of the type its text calls for, and a cleared folder removes "Path" only when the
// field had shown that very text.
#include <cstdint>
#include <optional>
#include <string>

#include "store/registry.h"

namespace vantrell {

enum class ValueAction { Keep, Write, Remove };

struct FieldValue {
  ValueAction action = ValueAction::Keep;
  std::string text;  // to write
  std::uint32_t type = reg::kTypeSz;
};

// The value for a field's text; `stored` is the value as the entry holds it (not there for a
// new entry). An empty text writes nothing.
FieldValue PlanFieldValue(const RegistryValue& stored, const std::string& typed);

// The same for the folder field, which the user may also clear: `shown` is the text it showed
// when it was loaded from this entry. An empty field removes "Path" only while the value still
// holds that text; one the field never showed (not text, too long) stays.
FieldValue PlanFolderValue(const RegistryValue& stored, const std::string& typed,
                           const std::optional<std::string>& shown);

// Carries out the plan on the current key; raises "Failed to set data for '<name>'" or
// "Failed to remove '<name>'".
void ApplyFieldValue(TRegistry& registry, const std::string& name, const FieldValue& value);

}  // namespace vantrell
