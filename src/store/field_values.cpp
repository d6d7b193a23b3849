#include "store/field_values.h"

#include "store/typed_path.h"

namespace vantrell {

namespace {

bool HoldsText(const RegistryValue& stored) { return stored.exists && IsTextType(stored.type) && !stored.textTooLong; }

}  // namespace

FieldValue PlanFieldValue(const RegistryValue& stored, const std::string& typed) {
  if (typed.empty() || (HoldsText(stored) && stored.text == typed)) return {};
  FieldValue value{ValueAction::Write, WithoutSurroundingQuotes(typed), reg::kTypeSz};
  value.type = TypeForTypedText(value.text, stored.exists ? stored.type : reg::kTypeNone);
  // Quotes typed around the stored text change nothing.
  if (HoldsText(stored) && stored.text == value.text && stored.type == value.type) return {};
  return value;
}

FieldValue PlanFolderValue(const RegistryValue& stored, const std::string& typed,
                           const std::optional<std::string>& shown) {
  if (!typed.empty()) return PlanFieldValue(stored, typed);
  const bool clearedWhatWasShown = shown && !shown->empty() && HoldsText(stored) && stored.text == *shown;
  return clearedWhatWasShown ? FieldValue{ValueAction::Remove} : FieldValue{};
}

void ApplyFieldValue(TRegistry& registry, const std::string& name, const FieldValue& value) {
  switch (value.action) {
    case ValueAction::Keep:
      return;
    case ValueAction::Write:
      registry.WriteString(name, value.text, value.type);
      return;
    case ValueAction::Remove:
      break;
  }
  if (!registry.DeleteValue(name)) throw ERegistryException("Failed to remove '" + name + "'");
}

}  // namespace vantrell
