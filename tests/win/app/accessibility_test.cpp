// What the windows tell a screen reader through Active Accessibility, asked inside the program:
// the form's windowless controls as children in its order (a control added later too), their
// states and places as the pointer and the program change them, the events that announce those,
// and default actions that do what a click does and nothing where a click would do nothing.
#include <windows.h>
#include <oleacc.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/win32/tv_edit.h"
#include "platform/win32/accessibility_functions.h"
#include "ui/win32/image.h"
#include "ui/win32/label.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/modal_answerer.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

VARIANT ChildId(LONG id) {
  VARIANT variant{};
  variant.vt = VT_I4;
  variant.lVal = id;
  return variant;
}

// The window's client object, asked for as a screen reader asks, released when done.
class ClientObject {
 public:
  explicit ClientObject(HWND window) {
    EXPECT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                         reinterpret_cast<void**>(&object_)),
              S_OK);
  }
  ~ClientObject() {
    if (object_) object_->Release();
    CoUninitialize();
  }
  ClientObject(const ClientObject&) = delete;
  ClientObject& operator=(const ClientObject&) = delete;

  LONG ChildCount() const {
    LONG count = -1;
    EXPECT_EQ(object_->get_accChildCount(&count), S_OK);
    return count;
  }
  std::string Name(LONG id) const {
    BSTR text = nullptr;
    if (object_->get_accName(ChildId(id), &text) != S_OK || !text) return "";
    std::string name(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr) - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, name.data(), static_cast<int>(name.size()) + 1, nullptr, nullptr);
    SysFreeString(text);
    return name;
  }
  LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, VARIANT*), LONG id) const {
    VARIANT answer{};
    EXPECT_EQ((object_->*property)(ChildId(id), &answer), S_OK);
    return answer.vt == VT_I4 ? answer.lVal : -1;
  }
  LONG Role(LONG id) const { return Number(&IAccessible::get_accRole, id); }
  LONG State(LONG id) const { return Number(&IAccessible::get_accState, id); }
  RECT Location(LONG id) const {
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object_->accLocation(&left, &top, &width, &height, ChildId(id)), S_OK);
    return {left, top, left + width, top + height};
  }
  HRESULT DoDefaultAction(LONG id) const { return object_->accDoDefaultAction(ChildId(id)); }
  // The child at a point of the screen; 0 for the window itself or none.
  LONG HitTest(POINT point) const {
    VARIANT child{};
    EXPECT_EQ(object_->accHitTest(point.x, point.y, &child), S_OK);
    if (child.vt == VT_DISPATCH) child.pdispVal->Release();
    return child.vt == VT_I4 ? child.lVal : 0;
  }
  // Where navigating from `start` in `direction` leads: a child id, or -1 for an object of its
  // own (a window), 0 for nowhere.
  LONG Navigate(LONG direction, LONG start) const {
    VARIANT end{};
    if (object_->accNavigate(direction, ChildId(start), &end) != S_OK) return 0;
    if (end.vt == VT_DISPATCH) {
      end.pdispVal->Release();
      return -1;
    }
    return end.vt == VT_I4 ? end.lVal : 0;
  }
  // Whether the child is an object of its own (a window), rather than a simple child.
  bool IsObject(LONG id) const {
    IDispatch* child = nullptr;
    const HRESULT result = object_->get_accChild(ChildId(id), &child);
    if (child) child->Release();
    return result == S_OK && child;
  }
  // The id of the one child of that name and role; 0 when none or several have them.
  LONG Find(const std::string& name, LONG role) const {
    LONG found = 0;
    for (LONG id = 1, count = ChildCount(); id <= count; ++id) {
      if (Name(id) != name || Role(id) != role) continue;
      if (found) return 0;
      found = id;
    }
    return found;
  }

 private:
  IAccessible* object_ = nullptr;
};

// The events the program raises for its own windows, recorded as they arrive.
class WinEventRecorder {
 public:
  struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
  };

  WinEventRecorder() {
    recorder_ = this;
    hook_ = SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_NAMECHANGE, nullptr, &Record, GetCurrentProcessId(), 0,
                            WINEVENT_OUTOFCONTEXT);
    EXPECT_TRUE(hook_);
  }
  ~WinEventRecorder() {
    UnhookWinEvent(hook_);
    recorder_ = nullptr;
  }
  WinEventRecorder(const WinEventRecorder&) = delete;
  WinEventRecorder& operator=(const WinEventRecorder&) = delete;

  bool Saw(DWORD event, HWND window, LONG child) const {
    for (const Event& e : events_) {
      if (e.event == event && e.window == window && e.object == OBJID_CLIENT && e.child == child) return true;
    }
    return false;
  }

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (recorder_) recorder_->events_.push_back({event, window, object, child});
  }

  static inline WinEventRecorder* recorder_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<Event> events_;
};

class AccessibilityTest : public test::MainWindowFixture {
 protected:
  // The centre of a windowless control, in its parent window's client area, as a mouse
  // message carries it.
  static LPARAM CentreOf(const Control& control) {
    return MAKELPARAM(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  }
};

TEST_F(AccessibilityTest, ThePicturesTextsAndTitleAreChildrenOfTheFormByTheirCaptions) {
  Open();
  const ClientObject client(Window());
  const struct {
    const char* control;
    const char* name;
    LONG role;
  } cases[] = {
      {"image2", "Create", ROLE_SYSTEM_PUSHBUTTON},          {"lbl2", "Create", ROLE_SYSTEM_STATICTEXT},
      {"image3", "Clear Fields", ROLE_SYSTEM_PUSHBUTTON},    {"image4", "Delete Selected", ROLE_SYSTEM_PUSHBUTTON},
      {"image5", "Refresh List", ROLE_SYSTEM_PUSHBUTTON},    {"image6", "Exit", ROLE_SYSTEM_PUSHBUTTON},
      {"image7", "About...", ROLE_SYSTEM_PUSHBUTTON},        {"lbl1", "Vantrell", ROLE_SYSTEM_STATICTEXT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const LONG id = client.Find(c.name, c.role);
    ASSERT_NE(id, 0);
    const Control& control = Form().Get<Control>(c.control);
    RECT drawn{control.Left(), control.Top(), control.GetBounds().Right(), control.GetBounds().Bottom()};
    MapWindowPoints(control.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&drawn), 2);
    const RECT location = client.Location(id);
    EXPECT_TRUE(EqualRect(&location, &drawn));
    // The one drawn on top there: a picture over the title is the picture.
    EXPECT_EQ(client.HitTest({(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2}), id);
  }
  // The form's child windows follow the windowless controls, each the system's object for it.
  int windows = 0;
  for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++windows;
  ASSERT_GT(windows, 0);
  const LONG count = client.ChildCount();
  for (LONG id = 1; id <= count; ++id) EXPECT_EQ(client.IsObject(id), id > count - windows) << id;
  // Navigation walks the same children in the same order.
  EXPECT_EQ(client.Navigate(NAVDIR_FIRSTCHILD, CHILDID_SELF), 1);
  EXPECT_EQ(client.Navigate(NAVDIR_NEXT, 1), 2);
  EXPECT_EQ(client.Navigate(NAVDIR_PREVIOUS, 2), 1);
  EXPECT_EQ(client.Navigate(NAVDIR_PREVIOUS, 1), 0);
  EXPECT_EQ(client.Navigate(NAVDIR_NEXT, count - windows), -1);
  EXPECT_EQ(client.Navigate(NAVDIR_LASTCHILD, CHILDID_SELF), -1);
  EXPECT_EQ(client.Navigate(NAVDIR_NEXT, count), 0);
}

TEST_F(AccessibilityTest, AControlAddedInCodeIsFoundAndPressedByItsDefaultAction) {
  Open();
  WinControl& strip = *Form().Get<Control>("image2").Parent();
  auto* picture = new Image(&Form());
  picture->SetParent(&strip);
  picture->SetBounds({300, 4, 32, 32});
  int clicks = 0;
  picture->OnClick = [&](Control&) { ++clicks; };
  auto* caption = new Label(&Form());
  caption->SetParent(&strip);
  caption->SetBounds({296, 40, 40, 13});
  caption->SetCaption("&Added");
  const ClientObject client(Window());
  const LONG id = client.Find("Added", ROLE_SYSTEM_PUSHBUTTON);
  ASSERT_NE(id, 0);
  EXPECT_EQ(client.DoDefaultAction(id), S_OK);
  EXPECT_EQ(clicks, 0);  // run once the thread is free again, as a click is
  EXPECT_TRUE(test::PumpUntil([&] { return clicks == 1; }, "the added picture's click"));
  // A click cannot reach it while it is disabled, nor can its default action.
  picture->SetEnabled(false);
  EXPECT_TRUE(client.State(id) & STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(client.DoDefaultAction(id), E_FAIL);
  picture->SetEnabled(true);
  picture->SetVisible(false);
  EXPECT_TRUE(client.State(id) & STATE_SYSTEM_INVISIBLE);
  EXPECT_EQ(client.DoDefaultAction(id), E_FAIL);
  test::PumpMessages();
  EXPECT_EQ(clicks, 1);
  // Text that does nothing when clicked has no default action.
  EXPECT_EQ(client.DoDefaultAction(client.Find("Added", ROLE_SYSTEM_STATICTEXT)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(AccessibilityTest, HotPressedAndMovesFollowThePointerAndAreAnnounced) {
  Open();
  const Control& create = Form().Get<Control>("image2");
  const HWND strip = create.Parent()->Handle();
  const ClientObject client(Window());
  const LONG id = client.Find("Create", ROLE_SYSTEM_PUSHBUTTON);
  ASSERT_NE(id, 0);
  const LONG marks = STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_PRESSED;
  EXPECT_EQ(client.State(id) & marks, 0);
  const WinEventRecorder events;
  const struct {
    const char* step;
    UINT message;
    LONG state;
  } steps[] = {
      {"pointer over it", WM_MOUSEMOVE, STATE_SYSTEM_HOTTRACKED},
      {"button held on it", WM_LBUTTONDOWN, STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_PRESSED},
      {"pointer gone", WM_MOUSELEAVE, STATE_SYSTEM_PRESSED},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    SendMessageA(strip, step.message, step.message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, CentreOf(create));
    EXPECT_EQ(client.State(id) & marks, step.state);
  }
  EXPECT_TRUE(test::PumpUntil([&] { return events.Saw(EVENT_OBJECT_STATECHANGE, Window(), id); },
                              "the state change of Create announced"));
  // The picture moves a little while the pointer is over it, and a reader's frame follows.
  EXPECT_TRUE(test::PumpUntil([&] { return events.Saw(EVENT_OBJECT_LOCATIONCHANGE, Window(), id); },
                              "the move of Create announced"));
  ReleaseCapture();
}

TEST_F(AccessibilityTest, ANewCaptionRenamesWhatItNamesAndIsAnnounced) {
  Open();
  const ClientObject client(Window());
  const LONG picture = client.Find("Create", ROLE_SYSTEM_PUSHBUTTON);
  const LONG caption = client.Find("Create", ROLE_SYSTEM_STATICTEXT);
  ASSERT_NE(picture, 0);
  ASSERT_NE(caption, 0);
  const WinEventRecorder events;
  Form().Get<Control>("lbl2").SetCaption("Save");
  EXPECT_EQ(client.Name(picture), "Save");
  EXPECT_EQ(client.Name(caption), "Save");
  EXPECT_TRUE(test::PumpUntil(
      [&] {
        return events.Saw(EVENT_OBJECT_NAMECHANGE, Window(), picture) &&
               events.Saw(EVENT_OBJECT_NAMECHANGE, Window(), caption);
      },
      "the new names of the picture and its caption announced"));
  // A field's caption renames the field.
  auto& field = dynamic_cast<TvEdit&>(Form().edt1());
  const ClientObject fieldClient(field.Handle());
  field.BoundLabel().SetCaption("Command:");
  EXPECT_EQ(fieldClient.Name(CHILDID_SELF), "Command:");
  EXPECT_TRUE(test::PumpUntil([&] { return events.Saw(EVENT_OBJECT_NAMECHANGE, field.Handle(), CHILDID_SELF); },
                              "the field's new name announced"));
}

TEST_F(AccessibilityTest, TheFieldsAreNamedByTheirCaptions) {
  Open();
  const struct {
    HWND field;
    const char* caption;
  } fields[] = {
      {Form().edt1().Handle(), "Application (Command) Name:"},
      {Form().Get<WinControl>("edt2").Handle(), "Executable Path:"},
      {Form().Get<WinControl>("edt3").Handle(), "Path for Dependancy Files (optional):"},
  };
  for (const auto& field : fields) {
    SCOPED_TRACE(field.caption);
    const ClientObject client(field.field);
    EXPECT_EQ(client.Name(CHILDID_SELF), field.caption);
    EXPECT_EQ(client.Role(CHILDID_SELF), ROLE_SYSTEM_TEXT);
    // Its children are the system's, as they are without the name (a browse button among them).
    IAccessible* system = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(field.field, OBJID_CLIENT, kIidAccessible, reinterpret_cast<void**>(&system)),
              S_OK);
    LONG systemChildren = -1;
    EXPECT_EQ(system->get_accChildCount(&systemChildren), S_OK);
    system->Release();
    EXPECT_EQ(client.ChildCount(), systemChildren);
  }
}

TEST_F(AccessibilityTest, TheAboutBoxesLinkAndLinkPictureJumpToTheAddress) {
  TAboutBox& about = AboutBox();
  int step = 0;
  LONG picture = 0;
  test::ModalAnswerer answerer([&](HWND window) {
    if (window != about.Handle()) return false;
    const ClientObject client(window);
    switch (step++) {
      case 0: {
        const LONG link = client.Find("The Vantrell project home page", ROLE_SYSTEM_LINK);
        EXPECT_NE(link, 0);
        EXPECT_TRUE(client.State(link) & STATE_SYSTEM_LINKED);
        EXPECT_EQ(client.DoDefaultAction(link), S_OK);
        return false;
      }
      case 1:
        picture = client.Find(MakerWebAddress(), ROLE_SYSTEM_LINK);
        EXPECT_NE(picture, 0);
        EXPECT_EQ(client.DoDefaultAction(picture), S_OK);
        return false;
    }
    if (OpenedLinks().size() < 2) return false;
    about.SetModalResult(mrOk);
    return true;
  });
  about.ShowModal();
  EXPECT_FALSE(answerer.WatchdogFired());
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{MakerWebAddress(), MakerWebAddress()}));
}

}  // namespace
}  // namespace vantrell
