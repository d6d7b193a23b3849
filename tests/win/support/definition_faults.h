#pragma once
// A window's own definition with one control taken away or made of another class, and what
// building a form from it raised: for the tests that a form binds its controls when it reads
// its definition.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ui/form_definition.h"
#include "ui/win32/form.h"
#include "win/support/defined_object.h"

namespace vantrell::test {

struct DefinitionFault {
  const char* control;
  // Null: the control is renamed away; otherwise it becomes an empty object of this class.
  const char* otherClass;
};

// The text of the resource's definition with `fault` applied.
inline DefObject DefinitionWith(const std::string& resourceName, const DefinitionFault& fault) {
  DefObject definition = ParseDefinition(LoadTextResource(resourceName));
  DefObject* control = FindDefinedObject(definition, fault.control);
  EXPECT_NE(control, nullptr) << fault.control;
  if (!control) return definition;
  if (fault.otherClass) {
    *control = DefObject{control->name, fault.otherClass, {}, {}, control->line};
  } else {
    control->name += "Renamed";
  }
  return definition;
}

// The message of the definition error that building `form` from `definition` raised; empty
// when it raised none.
inline std::string CreationError(Form& form, const DefObject& definition) {
  try {
    form.CreateFromDefinition(definition);
  } catch (const EDefinitionError& error) {
    return error.what();
  }
  return "";
}

}  // namespace vantrell::test
