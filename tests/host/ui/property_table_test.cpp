// A class's table of definition properties: each name reaches its own member through its own
// reader, a name the table lacks is left to the caller, and a value the reader refuses stops
// the definition at its line.
#include <gtest/gtest.h>

#include <string>

#include "ui/form_definition.h"
#include "ui/property_table.h"

namespace vantrell {
namespace {

enum class Shade { Light, Dark };

struct Sample {
  int width = 0;
  bool shown = false;
  Shade shade = Shade::Light;
  std::string caption;
  int captionsSet = 0;
  void SetCaption(const std::string& text) {
    caption = text;
    ++captionsSet;
  }
};

const PropertyTable<Sample>& SampleProperties() {
  static const std::pair<std::string_view, Shade> kShades[] = {{"shLight", Shade::Light}, {"shDark", Shade::Dark}};
  static const PropertyTable<Sample> kProperties{
      {"Width", Stores(&Sample::width, IntegerValue)},
      {"Shown", Stores(&Sample::shown, BooleanValue)},
      {"Shade", Stores(&Sample::shade, Enum(kShades))},
      {"Caption", Calls(&Sample::SetCaption, StringValue)},
      {"ParentColor", kIgnored},
  };
  return kProperties;
}

// The one property of a definition line such as "Width = 40".
DefProperty PropertyOf(const std::string& line) {
  return ParseDefinition("object Sample: TSample\n  " + line + "\nend\n").properties.at(0);
}

TEST(PropertyTable, EachNameSetsItsOwnMemberThroughItsReader) {
  struct Case {
    const char* line;
    int width;
    bool shown;
    Shade shade;
    const char* caption;
    int captionsSet;
  };
  const Case cases[] = {
      {"Width = 40", 40, false, Shade::Light, "", 0},
      {"Shown = True", 0, true, Shade::Light, "", 0},
      {"Shade = shDark", 0, false, Shade::Dark, "", 0},
      {"Caption = 'Name'", 0, false, Shade::Light, "Name", 1},
      {"ParentColor = True", 0, false, Shade::Light, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Sample sample;
    EXPECT_TRUE(SampleProperties().Set(sample, PropertyOf(c.line)));
    EXPECT_EQ(sample.width, c.width);
    EXPECT_EQ(sample.shown, c.shown);
    EXPECT_EQ(sample.shade, c.shade);
    EXPECT_EQ(sample.caption, c.caption);
    EXPECT_EQ(sample.captionsSet, c.captionsSet);
  }
}

TEST(PropertyTable, ANameItLacksIsLeftToTheCallerUntouched) {
  for (const char* line : {"Height = 40", "width = 40", "Font.Width = 40"}) {
    SCOPED_TRACE(line);
    Sample sample;
    EXPECT_FALSE(SampleProperties().Set(sample, PropertyOf(line)));
    EXPECT_EQ(sample.width, 0);
  }
}

TEST(PropertyTable, ADottedPropertyIsLookedUpByThePartTheCallerMatched) {
  Sample sample;
  const DefProperty property = PropertyOf("Inner.Width = 12");
  EXPECT_TRUE(SampleProperties().Set(sample, SubPropertyName(property.name, "Inner"), property));
  EXPECT_EQ(sample.width, 12);
}

TEST(PropertyTable, AValueItsReaderRefusesStopsTheDefinitionAtItsLine) {
  for (const char* line : {"Width = 'wide'", "Shown = Yes", "Shade = shGrey", "Caption = 7"}) {
    SCOPED_TRACE(line);
    Sample sample;
    try {
      SampleProperties().Set(sample, PropertyOf(line));
      ADD_FAILURE() << "accepted";
    } catch (const EDefinitionError& error) {
      EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace vantrell
