#pragma once
// The accessible object one of our windows hands a screen reader for its client area
// (WM_GETOBJECT with OBJID_CLIENT): its children are the windowless controls drawn on it and on
// the windows inside it (ids 1 to N, in the controls' order), then its child windows, each as
// the system's own object for that window. What it says of the window itself is the system's,
// but for the name of a field, which is its caption's.
#include <windows.h>

namespace vantrell {

class WinControl;

// Whether the control answers for its client area itself: a form, for the controls drawn on it,
// and a window that a caption names, for that name; the system answers for every other window.
bool AnswersForItsClientArea(WinControl& control);

// The answer to WM_GETOBJECT for OBJID_CLIENT: the object handed over, or 0 when none can be
// made (the system then answers for the window).
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam);

// The message by which a default action reaches the window: the action is run when the
// window's thread is free again, as the system's own controls do it, so a command that opens a
// dialog does not hold up the screen reader that asked.
UINT AccessibleActionMessage();
// Clicks the windowless control of child id `childId` when a click still reaches it.
void RunAccessibleAction(WinControl& window, WPARAM childId);

}  // namespace vantrell
