// Scenarios of a screen reader: the controls drawn without windows of their own are found
// through Active Accessibility by their names, where they are drawn, and each command works
// through its default action as a click does; the windows keep the system's own answers.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "e2e/accessible_reading.h"
#include "e2e/app_paths_registry.h"
#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kAboutCaption[] = L"Vantrell 1.0";

struct CommandPicture {
  const wchar_t* name;
  std::optional<Picture> drawn;  // how the view finds its pixels, when it can
};

constexpr CommandPicture kCommandPictures[] = {
    {L"Exit", Picture::Exit},
    {L"About...", Picture::About},
    {L"Clear Fields", Picture::ClearFields},
    {L"Delete Selected", Picture::DeleteSelected},
    {L"Refresh List", std::nullopt},
    {L"Create", Picture::Create},
};

bool Inside(POINT point, const RECT& rect) { return PtInRect(&rect, point) != FALSE; }

POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The child of that name and role, waited for (the window may still be laying itself out); a
// failure names the children there are.
AccessibleChild RequireChild(HWND window, const std::wstring& name, LONG role = ROLE_SYSTEM_PUSHBUTTON) {
  std::optional<AccessibleChild> found;
  testing::AssertionResult waited =
      WaitFor([&] { return (found = AccessibleChildNamed(window, name, role)).has_value(); },
              "one accessible child named " + Narrow(name) + " of role " + std::to_string(role));
  if (!waited) {
    waited << "; the children are:";
    for (const AccessibleChild& child : AccessibleChildrenOf(window)) {
      waited << " \"" << Narrow(child.name) << "\" (" << child.role << ")";
    }
  }
  Require(waited);
  return *found;
}

// Runs the default action of the child of that name, as a screen reader's command does.
void RequireDefaultAction(HWND window, const std::wstring& name) {
  const AccessibleChild child = RequireChild(window, name);
  const HRESULT result = DoAccessibleDefaultAction(window, child.id);
  if (FAILED(result)) {
    throw std::runtime_error("the default action of " + Narrow(name) + " failed: " +
                             std::to_string(result));
  }
}

}  // namespace

void ScreenReadersFindEveryCommandWhereItIsDrawn(Session& session) {
  MainWindowView& main = session.Start();
  const AccessibleChild create = RequireChild(main.Window(), L"Create");
  const LONG pictureSize = create.location.right - create.location.left;
  EXPECT_GE(pictureSize, 48);
  for (const CommandPicture& command : kCommandPictures) {
    SCOPED_TRACE(std::wstring(command.name));
    const AccessibleChild child = RequireChild(main.Window(), command.name);
    EXPECT_EQ(child.defaultAction, L"Press");
    EXPECT_EQ(child.state & (STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE), 0);
    EXPECT_EQ(child.location.right - child.location.left, pictureSize);
    EXPECT_EQ(child.location.bottom - child.location.top, pictureSize);
    // The caption that names it is read as text too, under it.
    const AccessibleChild caption = RequireChild(main.Window(), command.name, ROLE_SYSTEM_STATICTEXT);
    EXPECT_GE(caption.location.top, child.location.bottom - pictureSize / 8);
    EXPECT_LE(caption.location.top, child.location.bottom + pictureSize / 2);
    if (!command.drawn) continue;
    const std::optional<POINT> drawn = main.PictureCentre(*command.drawn);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(Inside(*drawn, child.location));
    const POINT middle = Centre(child.location);
    EXPECT_LE(std::abs(middle.x - drawn->x), pictureSize / 8) << "drawn at x " << drawn->x;
    EXPECT_LE(std::abs(middle.y - drawn->y), pictureSize / 8) << "drawn at y " << drawn->y;
  }
  // The title is read as text, where the title strip shows it.
  const AccessibleChild title = RequireChild(main.Window(), L"Vantrell", ROLE_SYSTEM_STATICTEXT);
  const RECT header = ScreenRectOf(main.HeaderStrip());
  RECT within;
  EXPECT_TRUE(IntersectRect(&within, &title.location, &header));
  EXPECT_TRUE(EqualRect(&within, &title.location));
  // The windows answer as the system makes them answer, the fields by their captions.
  const struct {
    Field field;
    const wchar_t* caption;
  } fields[] = {
      {Field::Name, L"Application (Command) Name:"},
      {Field::Executable, L"Executable Path:"},
      {Field::Folder, L"Path for Dependancy Files (optional):"},
  };
  for (const auto& field : fields) {
    EXPECT_EQ(AccessibleNameOfWindow(main.FieldWindow(field.field)), field.caption);
    EXPECT_EQ(AccessibleRoleOfWindow(main.FieldWindow(field.field)), ROLE_SYSTEM_TEXT);
  }
}

void ScreenReadersRunEveryCommandByItsDefaultAction(Session& session) {
  MainWindowView& main = session.Start();
  const HWND window = main.Window();
  // Create, from the fields as typed.
  TypeCommandName(main, L"spoken");
  main.ClickField(Field::Executable);
  TypeText(TargetExePath());
  Require(main.WaitForFieldText(Field::Executable, TargetExePath()));
  RequireDefaultAction(window, L"Create");
  ASSERT_TRUE(WaitFor([] { return EntryExists(L"spoken.exe"); }, "Create to write spoken.exe"));
  EXPECT_EQ(ReadString(L"spoken.exe", L""), TargetExePath());
  // Refresh List shows what another program wrote.
  SeedString(L"outside.exe", L"", L"C:\\outside.exe");
  RequireDefaultAction(window, L"Refresh List");
  ASSERT_TRUE(WaitFor([&] { return main.Rows().size() == 2; }, "the list to show outside.exe")) << main.Rows().size();
  // Clear Fields empties what a row filled in.
  SelectRow(main, 0);
  RequireDefaultAction(window, L"Clear Fields");
  ASSERT_TRUE(main.WaitForFieldText(Field::Name, L""));
  // Delete Selected asks first, as a click does.
  SelectRow(main, 0);
  const std::wstring selected = main.FieldText(Field::Name);
  RequireDefaultAction(window, L"Delete Selected");
  HWND question = WaitForMessageDialog(main.Program(), L"Confirm");
  ASSERT_TRUE(question);
  SetForegroundWindow(question);
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(question));
  ASSERT_TRUE(WaitFor([&] { return !EntryExists(selected); }, "Delete to remove the selected entry"));
  EXPECT_EQ(EntryNames().size(), 1u);
  // About... opens the box, whose link and link picture are read as links.
  RequireDefaultAction(window, L"About...");
  HWND about = main.Program().WaitForWindow(L"VantrellWindow", kAboutCaption);
  ASSERT_TRUE(about);
  const AccessibleChild link = RequireChild(about, L"The Vantrell project home page", ROLE_SYSTEM_LINK);
  EXPECT_EQ(link.defaultAction, L"Jump");
  EXPECT_TRUE(link.state & STATE_SYSTEM_LINKED);
  int linkPictures = 0;
  for (const AccessibleChild& child : AccessibleChildrenOf(about)) {
    if (!child.window && child.role == ROLE_SYSTEM_LINK && child.id != link.id) ++linkPictures;
  }
  EXPECT_EQ(linkPictures, 1);
  PressKey(VK_RETURN);
  ASSERT_TRUE(main.Program().WaitUntilClosed(about));
  // Exit ends the program.
  RequireDefaultAction(window, L"Exit");
  ASSERT_TRUE(session.Program().WaitForExit(kDefaultWaitMs));
  EXPECT_EQ(session.Program().ExitCode(), 0u);
}

void ScreenReadersHearWhichPictureIsUnderThePointer(Session& session) {
  MainWindowView& main = session.Start();
  const HWND window = main.Window();
  const std::optional<POINT> create = main.PictureCentre(Picture::Create);
  ASSERT_TRUE(create);
  const auto createState = [&] { return RequireChild(window, L"Create").state; };
  EXPECT_EQ(createState() & STATE_SYSTEM_HOTTRACKED, 0);
  MovePointerTo(*create);
  EXPECT_TRUE(WaitFor([&] { return (createState() & STATE_SYSTEM_HOTTRACKED) != 0; }, "Create to be hot"));
  EXPECT_EQ(RequireChild(window, L"Delete Selected").state & STATE_SYSTEM_HOTTRACKED, 0);
  MovePointerTo({create->x, create->y - 200});
  EXPECT_TRUE(WaitFor([&] { return (createState() & STATE_SYSTEM_HOTTRACKED) == 0; }, "Create no longer hot"));
}

}  // namespace vantrell::e2e
