#include <gtest/gtest.h>

#include "ui/form_definition.h"

namespace vantrell {
namespace {

TEST(FormDefinition, ReadsNestedObjectsAndEveryKindOfValue) {
  const char* text = R"(object Form1: TForm1
  Caption = 'Vantrell 1.0'
  Left = -8
  Font.Style = [fsBold, fsItalic]
  Empty = []
  Hint = 'Enter Command Name (no spaces, no "exe")'
  Quote = 'it''s' + ' ok'#33
  OnCreate = FormCreate
  Columns = <
    item
      Caption = 'Command Name'
      MinWidth = 50
    end
    item
      AutoSize = True
    end>
  object pnl1: TvPanel
    Picture.Data = {
      0B54506E67
      50}
  end
end
)";
  DefObject form = ParseDefinition(text);
  EXPECT_EQ(form.name, "Form1");
  EXPECT_EQ(form.className, "TForm1");
  ASSERT_EQ(form.properties.size(), 8u);
  EXPECT_EQ(form.properties[0].value.text, "Vantrell 1.0");
  EXPECT_EQ(form.properties[1].value.integer, -8);
  EXPECT_EQ(form.properties[2].name, "Font.Style");
  EXPECT_EQ(form.properties[2].value.items, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(form.properties[3].value.items.empty());
  EXPECT_EQ(form.properties[4].value.text, "Enter Command Name (no spaces, no \"exe\")");
  EXPECT_EQ(form.properties[5].value.text, "it's ok!");
  EXPECT_TRUE(form.properties[6].value.IsIdentifier("FormCreate"));
  ASSERT_EQ(form.properties[7].value.collection.size(), 2u);
  EXPECT_EQ(form.properties[7].value.collection[0][1].value.integer, 50);
  EXPECT_TRUE(form.properties[7].value.collection[1][0].value.IsIdentifier("True"));
  ASSERT_EQ(form.children.size(), 1u);
  EXPECT_EQ(form.children[0].properties[0].value.bytes,
            (std::vector<std::uint8_t>{0x0B, 0x54, 0x50, 0x6E, 0x67, 0x50}));
}

TEST(FormDefinition, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"object A: TA\n  X = 'open\nend\n", 2},
      {"object A: TA\n  X = {0A1}\nend\n", 2},
      {"object A: TA\n  X = {0G}\nend\n", 2},
      {"object A: TA\n  object B: TB\n  X = 1", 3},
      {"object A TA\nend\n", 1},
      {"object A: TA\nend\nobject B: TB\nend\n", 3},
      {"object A: TA\n  X = #300\nend\n", 2},
  };
  for (const Case& c : cases) {
    try {
      ParseDefinition(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EDefinitionError& e) {
      EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line) + ":"), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
}  // namespace vantrell
