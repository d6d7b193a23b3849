#include "e2e/accessible_reading.h"

#include <oleacc.h>

#include <functional>

#include "platform/win32/accessibility_functions.h"

namespace vantrell::e2e {

namespace {

// The driver's thread in an apartment for as long as one reading lasts.
class Apartment {
 public:
  Apartment() : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~Apartment() {
    if (entered_) CoUninitialize();
  }
  Apartment(const Apartment&) = delete;
  Apartment& operator=(const Apartment&) = delete;

 private:
  bool entered_;
};

VARIANT ChildId(LONG id) {
  VARIANT variant{};
  variant.vt = VT_I4;
  variant.lVal = id;
  return variant;
}

// Runs `read` on the window's client object; false when the window hands none over.
bool WithClientObject(HWND window, const std::function<void(IAccessible&)>& read) {
  Apartment apartment;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIidAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      !object) {
    return false;
  }
  read(*object);
  object->Release();
  return true;
}

// A text property of `object` for child `id`; empty when it has none.
std::wstring TextOf(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*),
                    LONG id) {
  BSTR text = nullptr;
  const HRESULT result = (object.*property)(ChildId(id), &text);
  std::wstring read = SUCCEEDED(result) && text ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return read;
}

// A number property (role, state); 0 when it has none.
LONG NumberOf(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, VARIANT*), LONG id) {
  VARIANT number{};
  const HRESULT result = (object.*property)(ChildId(id), &number);
  return SUCCEEDED(result) && number.vt == VT_I4 ? number.lVal : 0;
}

AccessibleChild ReadChild(IAccessible& parent, LONG id) {
  AccessibleChild child;
  child.id = id;
  IDispatch* own = nullptr;
  IAccessible* object = &parent;
  LONG asked = id;
  if (parent.get_accChild(ChildId(id), &own) == S_OK && own) {
    if (SUCCEEDED(own->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&object)))) {
      child.window = true;
      asked = CHILDID_SELF;
    } else {
      object = &parent;
    }
    own->Release();
  }
  child.name = TextOf(*object, &IAccessible::get_accName, asked);
  child.defaultAction = TextOf(*object, &IAccessible::get_accDefaultAction, asked);
  child.role = NumberOf(*object, &IAccessible::get_accRole, asked);
  child.state = NumberOf(*object, &IAccessible::get_accState, asked);
  LONG left = 0, top = 0, width = 0, height = 0;
  if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, ChildId(asked)))) {
    child.location = {left, top, left + width, top + height};
  }
  if (child.window) object->Release();
  return child;
}

}  // namespace

std::vector<AccessibleChild> AccessibleChildrenOf(HWND window) {
  std::vector<AccessibleChild> children;
  WithClientObject(window, [&](IAccessible& object) {
    LONG count = 0;
    if (FAILED(object.get_accChildCount(&count))) return;
    for (LONG id = 1; id <= count; ++id) children.push_back(ReadChild(object, id));
  });
  return children;
}

std::optional<AccessibleChild> AccessibleChildNamed(HWND window, const std::wstring& name, LONG role) {
  std::optional<AccessibleChild> found;
  for (AccessibleChild& child : AccessibleChildrenOf(window)) {
    if (child.name != name || child.role != role) continue;
    if (found) return std::nullopt;
    found = std::move(child);
  }
  return found;
}

HRESULT DoAccessibleDefaultAction(HWND window, LONG id) {
  HRESULT result = E_NOINTERFACE;
  WithClientObject(window, [&](IAccessible& object) { result = object.accDoDefaultAction(ChildId(id)); });
  return result;
}

std::wstring AccessibleNameOfWindow(HWND window) {
  std::wstring name;
  WithClientObject(window,
                   [&](IAccessible& object) { name = TextOf(object, &IAccessible::get_accName, CHILDID_SELF); });
  return name;
}

LONG AccessibleRoleOfWindow(HWND window) {
  LONG role = 0;
  WithClientObject(window,
                   [&](IAccessible& object) { role = NumberOf(object, &IAccessible::get_accRole, CHILDID_SELF); });
  return role;
}

}  // namespace vantrell::e2e
