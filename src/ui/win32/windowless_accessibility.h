#pragma once
// What a screen reader is told about the controls a form draws without windows of their own:
// which they are (in the form's order, through every panel), and the name, role, state, place
// and default action of each. Child ids count from 1 in that order.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrell {

class Control;
class Label;
class WinControl;

// The windowless controls on `root` and on every window inside it, depth first in each
// window's order of children.
std::vector<Control*> WindowlessControls(WinControl& root);

// The caption that names a window (a field's bound label): the windowless label on its form
// whose FocusControl it is; null when none names it.
const Label* CaptionNaming(WinControl& window);

// Its caption; for one without (a picture), the caption standing right under it, else its hint.
std::string AccessibleName(const Control& control);
// The hint, which says what the control does and names its key.
std::string AccessibleDescription(const Control& control);
// ROLE_SYSTEM_*: a text is static text, or a link when clicking it does something; a picture
// is a graphic, or a push button when clicking it does something; unless the control was given
// a role of its own.
LONG AccessibleRoleOf(const Control& control);
// STATE_SYSTEM_*: invisible, unavailable (disabled), hot (under the pointer), pressed (held).
LONG AccessibleStateOf(const Control& control);
// Where it is drawn, in screen coordinates.
RECT ScreenRectOf(const Control& control);
// The name of what a click does ("Press", "Jump"); empty when a click does nothing.
std::string DefaultActionOf(const Control& control);
// Whether a click reaches it now: it can be clicked and shows, enabled.
bool CanDoDefaultAction(const Control& control);

// Tells assistive technology that the control's caption changed, and with it the name of what
// the caption names: a field it is bound to, and a picture without a caption of its own on the
// same parent.
void NotifyCaptionChanged(Control& control);

// Tells assistive technology that `event` (EVENT_OBJECT_STATECHANGE, ...) happened to the
// windowless control, by its child id on its form; nothing while the form has no window.
void NotifyAccessibleEvent(Control& control, DWORD event);

}  // namespace vantrell
