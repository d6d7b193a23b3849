#include <gtest/gtest.h>

#include "ui/form_definition.h"

#include <functional>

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
      // Lines inside byte blocks count too.
      {"object A: TA\n  X = {\n  00\n  1x}\nend\n", 4},
      {"object A: TA\n  X = {\n  00\n  11}\n  Y = 'open\nend\n", 5},
      {"object A: TA\n  X = {0011\n", 3},
      // Letters outside ASCII are no part of a name.
      {"object A: TA\n  X\xC3\xA4 = 1\nend\n", 2},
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

TEST(FormDefinition, ByteBlocksTakeEitherCaseAndSpaceAnywhereBetweenDigits) {
  struct Case {
    const char* block;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"{}", {}},
      {"{ 0a Ff }", {0x0A, 0xFF}},
      {"{0\n  A\r\n\t1B\v\f}", {0x0A, 0x1B}},
      {"{\n  00FF10\n  7e}", {0x00, 0xFF, 0x10, 0x7E}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    DefObject object = ParseDefinition(std::string("object A: TA\n  X = ") + c.block + "\n  Y = 1\nend\n");
    ASSERT_EQ(object.properties.size(), 2u);
    EXPECT_EQ(object.properties[0].value.kind, DefValue::Kind::Bytes);
    EXPECT_EQ(object.properties[0].value.bytes, c.bytes);
    EXPECT_EQ(object.properties[1].value.integer, 1);
  }
}

// One opening per line, so the line of an error is the level at which it stopped.
std::string NestedObjects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "object A: TA\n";
  for (int i = 0; i < levels; ++i) text += "end\n";
  return text;
}

// An object whose first property opens collections within collections.
std::string NestedCollections(int levels) {
  std::string text = "object A: TA\n";
  for (int i = 1; i < levels; ++i) text += "X = <item\n";
  for (int i = 1; i < levels; ++i) text += "end>\n";
  return text + "end\n";
}

int ObjectDepth(const DefObject& object) {
  return 1 + (object.children.empty() ? 0 : ObjectDepth(object.children.front()));
}

int CollectionDepth(const DefObject& object) {
  int depth = 1;
  for (const DefProperty* p = object.properties.empty() ? nullptr : &object.properties.front(); p;) {
    ++depth;
    const auto& items = p->value.collection;
    p = items.empty() || items.front().empty() ? nullptr : &items.front().front();
  }
  return depth;
}

// Far deeper than any stack holds, the parser stops at its bound with a line-numbered error
// instead of overflowing; at the bound itself everything still reads.
TEST(FormDefinition, NestingIsBounded) {
  struct Case {
    const char* name;
    std::function<std::string(int)> make;
    std::function<int(const DefObject&)> depth;
  } cases[] = {
      {"objects", NestedObjects, ObjectDepth},
      {"collections", NestedCollections, CollectionDepth},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.depth(ParseDefinition(c.make(256))), 256) << c.name;
    for (int levels : {257, 12000, 17000}) {
      try {
        ParseDefinition(c.make(levels));
        ADD_FAILURE() << c.name << " accepted at " << levels << " levels";
      } catch (const EDefinitionError& e) {
        EXPECT_NE(std::string(e.what()).find("line 257: objects and collections nested deeper than 256"),
                  std::string::npos)
            << c.name << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace vantrell
