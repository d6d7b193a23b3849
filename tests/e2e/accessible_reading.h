#pragma once
// Reading another process's windows as a screen reader does, through Active Accessibility:
// the client object of a window, its children by id, and their default actions.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrell::e2e {

// One child of a window's client object as oleacc reports it; `window` is set for a child that
// is an object of its own (a child window), whose other facts are then that object's.
struct AccessibleChild {
  LONG id = 0;
  std::wstring name;
  LONG role = 0;
  LONG state = 0;
  RECT location{};
  std::wstring defaultAction;
  bool window = false;
};

// Every child of the window's client object (AccessibleObjectFromWindow with OBJID_CLIENT),
// ids 1 to accChildCount; empty when the window hands over no object.
std::vector<AccessibleChild> AccessibleChildrenOf(HWND window);
// The one child of that name and role (a picture and the caption under it share a name);
// nullopt when none or several have them.
std::optional<AccessibleChild> AccessibleChildNamed(HWND window, const std::wstring& name, LONG role);
// Asks the child for its default action; the result the object answered.
HRESULT DoAccessibleDefaultAction(HWND window, LONG id);
// The name and role of a window's own client object, as the system's proxy gives them.
std::wstring AccessibleNameOfWindow(HWND window);
LONG AccessibleRoleOfWindow(HWND window);

}  // namespace vantrell::e2e
