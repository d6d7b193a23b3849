#include "ui/win32/windowless_accessibility.h"

#include <oleacc.h>

#include <algorithm>

#include "ui/accessible_naming.h"
#include "ui/win32/form.h"
#include "ui/win32/label.h"

namespace vantrell {

namespace {

void CollectWindowless(WinControl& parent, std::vector<Control*>& found) {
  for (Control* child : parent.Children()) {
    if (auto* windowed = dynamic_cast<WinControl*>(child)) {
      CollectWindowless(*windowed, found);
    } else {
      found.push_back(child);
    }
  }
}

bool IsText(const Control& control) { return dynamic_cast<const Label*>(&control) != nullptr; }

bool Clickable(const Control& control) { return static_cast<bool>(control.OnClick); }

// The caption of the text standing right under `control` on its parent, or empty.
std::string CaptionUnderOf(const Control& control) {
  if (!control.Parent()) return "";
  std::vector<const Control*> texts;
  std::vector<Bounds> bounds;
  for (const Control* sibling : control.Parent()->Children()) {
    if (sibling == &control || !IsText(*sibling) || !sibling->Visible() || sibling->Caption().empty()) continue;
    texts.push_back(sibling);
    bounds.push_back(sibling->GetBounds());
  }
  const auto under = CaptionUnder(control.GetBounds(), bounds);
  return under ? texts[*under]->Caption() : "";
}

bool ShownUpToTheForm(const Control& control) {
  for (const Control* c = &control; c; c = c->Parent()) {
    if (!c->Visible()) return false;
  }
  return true;
}

}  // namespace

std::vector<Control*> WindowlessControls(WinControl& root) {
  std::vector<Control*> found;
  CollectWindowless(root, found);
  return found;
}

const Label* CaptionNaming(WinControl& window) {
  Form* form = window.ParentForm();
  if (!form || form == &window) return nullptr;
  for (const Control* control : WindowlessControls(*form)) {
    const auto* label = dynamic_cast<const Label*>(control);
    if (label && label->FocusControl() == &window && !label->Caption().empty()) return label;
  }
  return nullptr;
}

std::string AccessibleName(const Control& control) {
  if (!control.Caption().empty()) return ReadableCaption(control.Caption());
  if (std::string under = CaptionUnderOf(control); !under.empty()) return ReadableCaption(under);
  return control.Hint();
}

std::string AccessibleDescription(const Control& control) { return control.Hint(); }

LONG AccessibleRoleOf(const Control& control) {
  if (control.AccessibleRole() != 0) return control.AccessibleRole();
  if (IsText(control)) return Clickable(control) ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT;
  return Clickable(control) ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_GRAPHIC;
}

LONG AccessibleStateOf(const Control& control) {
  LONG state = 0;
  if (!ShownUpToTheForm(control)) state |= STATE_SYSTEM_INVISIBLE;
  if (!control.Showing()) state |= STATE_SYSTEM_UNAVAILABLE;
  if (const WinControl* parent = control.Parent()) {
    if (parent->HoveredChild() == &control) state |= STATE_SYSTEM_HOTTRACKED;
    if (parent->PressedChild() == &control) state |= STATE_SYSTEM_PRESSED;
  }
  const LONG role = AccessibleRoleOf(control);
  if (role == ROLE_SYSTEM_LINK) state |= STATE_SYSTEM_LINKED;
  if (role == ROLE_SYSTEM_STATICTEXT || role == ROLE_SYSTEM_GRAPHIC) state |= STATE_SYSTEM_READONLY;
  return state;
}

RECT ScreenRectOf(const Control& control) {
  const Bounds& b = control.GetBounds();
  POINT origin{b.left, b.top};
  if (WinControl* parent = control.Parent(); parent && parent->HandleAllocated()) {
    ClientToScreen(parent->Handle(), &origin);
  }
  return {origin.x, origin.y, origin.x + b.width, origin.y + b.height};
}

std::string DefaultActionOf(const Control& control) {
  if (!Clickable(control)) return "";
  return AccessibleRoleOf(control) == ROLE_SYSTEM_LINK ? "Jump" : "Press";
}

bool CanDoDefaultAction(const Control& control) { return Clickable(control) && control.Showing(); }

void NotifyCaptionChanged(Control& control) {
  if (control.IsWindowed()) return;
  NotifyAccessibleEvent(control, EVENT_OBJECT_NAMECHANGE);
  const auto* label = dynamic_cast<const Label*>(&control);
  if (!label || !control.Parent()) return;
  if (WinControl* field = label->FocusControl(); field && field->HandleAllocated()) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, field->Handle(), OBJID_CLIENT, CHILDID_SELF);
  }
  for (Control* sibling : control.Parent()->Children()) {
    if (sibling != &control && !sibling->IsWindowed() && sibling->Caption().empty()) {
      NotifyAccessibleEvent(*sibling, EVENT_OBJECT_NAMECHANGE);
    }
  }
}

void NotifyAccessibleEvent(Control& control, DWORD event) {
  Form* form = control.ParentForm();
  if (!form || !form->HandleAllocated() || control.IsWindowed()) return;
  const std::vector<Control*> children = WindowlessControls(*form);
  const auto found = std::find(children.begin(), children.end(), &control);
  if (found == children.end()) return;
  NotifyWinEvent(event, form->Handle(), OBJID_CLIENT, static_cast<LONG>(found - children.begin()) + 1);
}

}  // namespace vantrell
