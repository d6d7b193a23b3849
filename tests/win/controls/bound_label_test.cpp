// Bound labels under Wine: the captions of the main window's fields, and a caption on a small
// window of the test's own, placed by layout, following its control, made and removed.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/win32/tv_edit.h"
#include "win/controls/field_fixture.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using CaptionsTest = test::MainWindowFieldsTest;

TEST_F(CaptionsTest, MainWindowFieldsCarryTheirCaptionsDirectlyAboveThem) {
  const struct {
    const char* field;
    const char* caption;
  } kCases[] = {{"edt1", "Application (Command) Name:"},
                {"edt2", "Executable Path:"},
                {"edt3", "Path for Dependancy Files (optional):"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    TvEdit& field = Form().Get<TvEdit>(c.field);
    TvEditLabel* label = field.BoundLabel().CaptionLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), std::string(c.field) + "Label");
    EXPECT_EQ(label->Caption(), c.caption);
    EXPECT_EQ(label->Parent(), field.Parent());
    EXPECT_EQ(label->FocusControl(), &field);
    EXPECT_TRUE(label->Visible());
    EXPECT_FALSE(label->ParentFont());
    EXPECT_EQ(label->GetFont().Attributes(), FontAttributes{});  // Tahoma -11, window text
    EXPECT_EQ(label->Left(), field.Left());
    EXPECT_EQ(label->Top() + label->Height(), field.Top());
    EXPECT_GT(label->Width(), 0);
  }
}

TEST_F(CaptionsTest, CaptionsFollowTheirFieldsWhenTheWindowIsResized) {
  // edt3 grows with the window; a right-aligned caption shows that it follows.
  Edt3().BoundLabel().SetLayout(cpTopRight);
  TvEditLabel& label = *Edt3().BoundLabel().CaptionLabel();
  // Restored to its designed size, which is no smaller than the window may be made; then wider.
  ShowWindow(Form().Handle(), SW_RESTORE);
  test::PumpMessages();
  const Bounds window = test::WindowBoundsOf(Form().Handle());
  const int width = Edt3().Width();
  SetWindowPos(Form().Handle(), nullptr, 0, 0, window.width + 100, window.height, SWP_NOMOVE | SWP_NOZORDER);
  test::PumpMessages();
  EXPECT_EQ(Edt3().Width(), width + 100);
  EXPECT_EQ(label.Left() + label.Width(), Edt3().Left() + Edt3().Width());
  EXPECT_EQ(label.Top() + label.Height(), Edt3().Top());
  TvEditLabel& edt2Label = *Edt2().BoundLabel().CaptionLabel();
  EXPECT_EQ(edt2Label.Left(), Edt2().Left());
  EXPECT_EQ(edt2Label.Top() + edt2Label.Height(), Edt2().Top());
}

// A window of its own with one field at (100, 60), 150 x 21, and an active caption above it.
class BoundLabelTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    OpenDefinition(R"(object Small: TForm
  ClientWidth = 400
  ClientHeight = 200
  object fld: TvEdit
    Left = 100
    Top = 60
    Width = 150
    Height = 21
    BoundLabel.Active = True
    BoundLabel.Caption = 'A caption'
    BoundLabel.Layout = cpTopLeft
  end
end
)");
  }

  TvEdit& Field() { return OwnWindow().Get<TvEdit>("fld"); }
  TvBoundLabel& Bound() { return Field().BoundLabel(); }
  TvEditLabel& Label() { return *Bound().CaptionLabel(); }
  bool OnForm(const Control* control) {
    const auto& children = OwnWindow().Children();
    return std::find(children.begin(), children.end(), control) != children.end();
  }
};

TEST_F(BoundLabelTest, PlacedByLayoutIndentAndMaxWidth) {
  TvEditLabel& label = Label();
  const int height = label.Height();
  ASSERT_GT(height, 0);

  Bound().SetLayout(cpLeft);
  Bound().SetIndent(5);
  EXPECT_EQ(label.Left() + label.Width(), 100 - 4 - 5);
  EXPECT_EQ(label.Top(), 60 + (21 - height) / 2 - 1);
  EXPECT_EQ(label.Alignment(), TextAlignment::Right);

  Bound().SetLayout(cpTopRight);
  Bound().SetIndent(-3);  // into the control's area: nothing clamps it
  EXPECT_EQ(label.Left() + label.Width(), 250);
  EXPECT_EQ(label.Top(), 60 - height + 3);

  Bound().SetLayout(cpTopCenter);
  Bound().SetIndent(0);
  EXPECT_EQ(label.Left(), 100 + (150 - label.Width()) / 2);
  EXPECT_EQ(label.Alignment(), TextAlignment::Center);

  Bound().SetLayout(cpTopLeft);
  Bound().SetCaption("A caption long enough to be wrapped at fifty pixels");
  Bound().SetMaxWidth(50);
  EXPECT_EQ(label.Width(), 50);
  EXPECT_GE(label.Height(), 21);
  EXPECT_TRUE(label.WordWrap());
  EXPECT_EQ(label.Top(), 60 - height);  // worked out for the single-line height
}

TEST_F(BoundLabelTest, FollowsMovesVisibilityEnabledStateAndReadingOrder) {
  TvEditLabel& label = Label();
  Field().SetBounds({120, 90, 150, 21});
  EXPECT_EQ(label.Left(), 120);
  EXPECT_EQ(label.Top() + label.Height(), 90);

  Field().SetVisible(false);
  EXPECT_FALSE(label.Visible());
  Field().SetLeft(30);  // a hidden caption is not placed
  EXPECT_EQ(label.Left(), 120);
  Field().SetVisible(true);
  EXPECT_TRUE(label.Visible());
  EXPECT_EQ(label.Left(), 30);

  Field().SetEnabled(false);
  EXPECT_FALSE(label.Enabled());
  Field().SetEnabled(true);
  EXPECT_TRUE(label.Enabled());

  Field().SetBiDiMode(TBiDiMode::bdRightToLeft);
  EXPECT_EQ(label.BiDiMode(), TBiDiMode::bdRightToLeft);
}

TEST_F(BoundLabelTest, DeactivatingRemovesTheCaptionAndActivatingMakesANewOne) {
  TvEditLabel* first = &Label();
  EXPECT_TRUE(OnForm(first));
  Bound().SetActive(false);
  EXPECT_EQ(Bound().CaptionLabel(), nullptr);
  EXPECT_EQ(Field().FindComponent("fldLabel"), nullptr);
  EXPECT_FALSE(Bound().Active());

  Bound().SetFont({"Courier New", -20, 0, clWindowText, DEFAULT_CHARSET});  // no label: only stored
  Bound().SetActive(true);
  ASSERT_NE(Bound().CaptionLabel(), nullptr);
  EXPECT_EQ(Label().Name(), "fldLabel");
  EXPECT_EQ(Label().Caption(), "A caption");
  EXPECT_TRUE(Label().ParentFont());  // a new label starts with the parent's font
  EXPECT_TRUE(OnForm(&Label()));
}

TEST_F(BoundLabelTest, ActivatingWithoutCaptionShowsTheControlsName) {
  Bound().SetActive(false);
  Bound().SetCaption("");
  Bound().SetActive(true);
  EXPECT_EQ(Label().Caption(), "fld");
  EXPECT_EQ(Bound().Caption(), "fld");
}

// A field hidden or disabled by its definition, before or after its caption is made: the
// caption is hidden or disabled from the start, and follows the field when it changes.
using DefinedFieldCaptionTest = test::WindowFixture;

TEST_F(DefinedFieldCaptionTest, FollowsTheFieldsVisibilityAndEnabledStateFromCreationOn) {
  const struct {
    const char* order;
    test::FieldDefinition field;
  } kCases[] = {
      {"hidden before the caption is made", {"fld", 50, "Name:", "    Visible = False\n"}},
      {"hidden after", {"fld", 50, "Name:", "", "    Visible = False\n"}},
      {"disabled before", {"fld", 50, "Name:", "    Enabled = False\n"}},
      {"disabled after", {"fld", 50, "Name:", "", "    Enabled = False\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.order);
    TvEdit& field = OpenDefinition(test::FieldsWindow({c.field})).Get<TvEdit>("fld");
    TvEditLabel& label = *field.BoundLabel().CaptionLabel();
    ASSERT_FALSE(field.Visible() && field.Enabled());
    EXPECT_EQ(label.Visible(), field.Visible());
    EXPECT_EQ(label.Enabled(), field.Enabled());
    field.SetVisible(true);
    field.SetEnabled(true);
    EXPECT_TRUE(label.Visible());
    EXPECT_TRUE(label.Enabled());
    EXPECT_EQ(label.Left() + label.Width(), 100 - 4);
  }
}

TEST_F(BoundLabelTest, DestroyingTheCaptionLabelLeavesTheBoundLabelInactive) {
  delete &Label();
  EXPECT_FALSE(Bound().Active());
  EXPECT_EQ(Bound().CaptionLabel(), nullptr);
}

}  // namespace
}  // namespace vantrell
