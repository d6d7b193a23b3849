#include "ui/win32/window_accessible.h"

#include <oleacc.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/utf16_text.h"
#include "platform/win32/accessibility_functions.h"
#include "ui/win32/form.h"
#include "ui/win32/label.h"
#include "ui/win32/windowless_accessibility.h"

namespace vantrell {

namespace {

HRESULT AnswerText(const std::string& utf8, BSTR* answer) {
  *answer = nullptr;
  if (utf8.empty()) return S_FALSE;
  const std::u16string text = Utf16FromUtf8(utf8);
  *answer = oleaut32::SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  return *answer ? S_OK : E_OUTOFMEMORY;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> windows;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) windows.push_back(child);
  return windows;
}

// The system's object for a window, as the standard client object gives its child windows.
IDispatch* WindowObject(HWND window) {
  void* object = nullptr;
  if (FAILED(oleacc::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                                &object))) {
    return nullptr;
  }
  return static_cast<IDispatch*>(object);
}

bool IsForm(WinControl& control) { return dynamic_cast<Form*>(&control) != nullptr; }

// A window's client area: for a form, the windowless controls on it as simple children and its
// child windows as objects of their own; for a field, the name of its caption; the rest the
// system's standard client object. It holds the window only, never the control: a screen
// reader may keep it after the window is gone.
class WindowAccessible final : public IAccessible {
 public:
  WindowAccessible(HWND window, IAccessible* standard, bool listsChildren)
      : window_(window), standard_(standard), listsChildren_(listsChildren) {}
  WindowAccessible(const WindowAccessible&) = delete;
  WindowAccessible& operator=(const WindowAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == kIidAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: Active Accessibility clients call the methods directly; none goes by name.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!listsChildren_) return standard_->get_accChildCount(count);
    if (!count) return E_POINTER;
    WinControl* control = TheControl();
    if (!control) return RPC_E_DISCONNECTED;
    *count = static_cast<LONG>(WindowlessControls(*control).size() + ChildWindows(window_).size());
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (!listsChildren_) return standard_->get_accChild(id, child);
    if (!child) return E_POINTER;
    *child = nullptr;
    const Child found = Find(id);
    if (found.window) return (*child = WindowObject(found.window)) ? S_OK : E_FAIL;
    return found.control ? S_FALSE : found.failure;  // a windowless child is no object of its own
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    if (IsSelf(id) && name) {
      if (WinControl* control = TheControl()) {
        if (const Label* caption = CaptionNaming(*control)) return AnswerText(AccessibleName(*caption), name);
      }
    }
    return Ask(id, name, &IAccessible::get_accName,
               [&](const Control& c) { return AnswerText(AccessibleName(c), name); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
    return Ask(id, value, &IAccessible::get_accValue, [&](const Control&) { return NoAnswer(value); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* text) override {
    return Ask(id, text, &IAccessible::get_accDescription,
               [&](const Control& c) { return AnswerText(AccessibleDescription(c), text); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
    return Ask(id, help, &IAccessible::get_accHelp, [&](const Control&) { return NoAnswer(help); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* keys) override {
    return Ask(id, keys, &IAccessible::get_accKeyboardShortcut, [&](const Control&) { return NoAnswer(keys); });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    return Ask(id, action, &IAccessible::get_accDefaultAction, [&](const Control& c) {
      const std::string text = DefaultActionOf(c);
      return text.empty() ? NoAnswer(action) : AnswerText(text, action);
    });
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    return Ask(id, role, &IAccessible::get_accRole,
               [&](const Control& c) { return AnswerNumber(AccessibleRoleOf(c), role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    return Ask(id, state, &IAccessible::get_accState,
               [&](const Control& c) { return AnswerNumber(AccessibleStateOf(c), state); });
  }

  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT id, LONG* topic) override {
    if (SystemAnswers(id)) return standard_->get_accHelpTopic(file, id, topic);
    if (file) *file = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }

  // The focus and the selection are among windows: the windowless controls take neither.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT id) override {
    if (SystemAnswers(id)) return standard_->accSelect(flags, id);
    return DISP_E_MEMBERNOTFOUND;
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (SystemAnswers(id)) return standard_->accLocation(left, top, width, height, id);
    const Child found = Find(id);
    RECT rect;
    if (found.window) {
      if (!GetWindowRect(found.window, &rect)) return E_FAIL;
    } else if (found.control) {
      rect = ScreenRectOf(*found.control);
    } else {
      return found.failure;
    }
    *left = rect.left, *top = rect.top, *width = rect.right - rect.left, *height = rect.bottom - rect.top;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!listsChildren_) return standard_->accNavigate(direction, start, end);
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    const bool fromSelf = IsSelf(start);
    const bool inward = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
    if (fromSelf && !inward) return standard_->accNavigate(direction, start, end);
    if (!fromSelf && inward) return E_INVALIDARG;  // a simple child has no children
    if (!fromSelf && Find(start).failure != S_OK) return E_INVALIDARG;
    LONG count = 0;
    if (HRESULT counted = get_accChildCount(&count); FAILED(counted)) return counted;
    LONG next = 0;
    switch (direction) {
      case NAVDIR_FIRSTCHILD: next = 1; break;
      case NAVDIR_LASTCHILD: next = count; break;
      case NAVDIR_NEXT: next = start.lVal + 1; break;
      case NAVDIR_PREVIOUS: next = start.lVal - 1; break;
      default: return DISP_E_MEMBERNOTFOUND;  // no spatial order is kept among the children
    }
    if (next < 1 || next > count) return S_FALSE;
    return AnswerChild(next, end);
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!listsChildren_) return standard_->accHitTest(x, y, child);
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    WinControl* control = TheControl();
    if (!control) return RPC_E_DISCONNECTED;
    const std::vector<Control*> controls = WindowlessControls(*control);
    // Later children are drawn over earlier ones.
    for (std::size_t i = controls.size(); i-- > 0;) {
      const RECT rect = ScreenRectOf(*controls[i]);
      if (!(AccessibleStateOf(*controls[i]) & STATE_SYSTEM_INVISIBLE) && PtInRect(&rect, POINT{x, y})) {
        return AnswerNumber(static_cast<LONG>(i) + 1, child);
      }
    }
    return standard_->accHitTest(x, y, child);
  }

  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    if (SystemAnswers(id)) return standard_->accDoDefaultAction(id);
    const Child found = Find(id);
    if (found.window) return DISP_E_MEMBERNOTFOUND;  // asked of the window's own object
    if (!found.control) return found.failure;
    if (DefaultActionOf(*found.control).empty()) return DISP_E_MEMBERNOTFOUND;
    if (!CanDoDefaultAction(*found.control)) return E_FAIL;  // a click would not reach it now
    return PostMessageA(window_, AccessibleActionMessage(), static_cast<WPARAM>(id.lVal), 0) ? S_OK : E_FAIL;
  }

  // Obsolete in Active Accessibility: names and values are not set from outside.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~WindowAccessible() { standard_->Release(); }

  // What a child id stands for: a windowless control, a child window, or neither (`failure`).
  struct Child {
    Control* control = nullptr;
    HWND window = nullptr;
    HRESULT failure = S_OK;
  };

  static bool IsSelf(const VARIANT& id) { return id.vt == VT_I4 && id.lVal == CHILDID_SELF; }
  // The system answers for the window itself, and for every child of a window that keeps the
  // system's children.
  bool SystemAnswers(const VARIANT& id) const { return IsSelf(id) || !listsChildren_; }

  WinControl* TheControl() const { return WinControl::FromHandle(window_); }

  Child Find(const VARIANT& id) const {
    if (id.vt != VT_I4 || id.lVal < 1) return {nullptr, nullptr, E_INVALIDARG};
    WinControl* control = TheControl();
    if (!control) return {nullptr, nullptr, RPC_E_DISCONNECTED};
    const std::vector<Control*> controls = WindowlessControls(*control);
    const auto index = static_cast<std::size_t>(id.lVal - 1);
    if (index < controls.size()) return {controls[index], nullptr, S_OK};
    const std::vector<HWND> windows = ChildWindows(window_);
    if (index - controls.size() < windows.size()) return {nullptr, windows[index - controls.size()], S_OK};
    return {nullptr, nullptr, E_INVALIDARG};
  }

  // A property: the system's for the window itself, the child window's own object's for one of those,
  // `windowless` for a windowless control.
  template <typename Answer, typename Windowless>
  HRESULT Ask(VARIANT id, Answer* answer, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, Answer*),
              Windowless windowless) {
    if (!answer) return E_POINTER;
    if (SystemAnswers(id)) return (standard_->*property)(id, answer);
    const Child found = Find(id);
    if (found.window) {
      IDispatch* object = WindowObject(found.window);
      if (!object) return E_FAIL;
      IAccessible* accessible = nullptr;
      HRESULT result = object->QueryInterface(kIidAccessible, reinterpret_cast<void**>(&accessible));
      object->Release();
      if (FAILED(result)) return result;
      VARIANT self{};
      self.vt = VT_I4;
      self.lVal = CHILDID_SELF;
      result = (accessible->*property)(self, answer);
      accessible->Release();
      return result;
    }
    if (!found.control) return found.failure;
    return windowless(*found.control);
  }

  static HRESULT NoAnswer(BSTR* answer) {
    *answer = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }

  static HRESULT AnswerNumber(LONG number, VARIANT* answer) {
    answer->vt = VT_I4;
    answer->lVal = number;
    return S_OK;
  }

  HRESULT AnswerChild(LONG id, VARIANT* answer) const {
    VARIANT asked{};
    asked.vt = VT_I4;
    asked.lVal = id;
    const Child found = Find(asked);
    if (found.window) {
      answer->vt = VT_DISPATCH;
      answer->pdispVal = WindowObject(found.window);
      return answer->pdispVal ? S_OK : E_FAIL;
    }
    return found.control ? AnswerNumber(id, answer) : found.failure;
  }

  HWND window_;
  IAccessible* standard_;
  // A form lists its windowless controls; a field named by its caption keeps the system's
  // children, as a list or drop-down of the system has children of its own kind.
  const bool listsChildren_;
  std::atomic<ULONG> references_{1};
};

}  // namespace

bool AnswersForItsClientArea(WinControl& control) { return IsForm(control) || CaptionNaming(control) != nullptr; }

LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam) {
  WinControl* control = WinControl::FromHandle(window);
  if (!control) return 0;
  void* standard = nullptr;
  if (FAILED(oleacc::CreateStdAccessibleObject(window, OBJID_CLIENT, kIidAccessible, &standard))) return 0;
  auto* object = new WindowAccessible(window, static_cast<IAccessible*>(standard), IsForm(*control));
  const LRESULT answer = oleacc::LresultFromObject(kIidAccessible, wParam, object);
  object->Release();  // the answer holds its own reference, or nothing was handed over
  return answer > 0 ? answer : 0;
}

UINT AccessibleActionMessage() {
  static const UINT message = RegisterWindowMessageA("VantrellAccessibleAction");
  return message;
}

void RunAccessibleAction(WinControl& window, WPARAM childId) {
  const std::vector<Control*> controls = WindowlessControls(window);
  if (childId < 1 || childId > controls.size()) return;
  Control& control = *controls[childId - 1];
  // The same as a click: nothing when a click could not reach the control now.
  if (CanDoDefaultAction(control)) control.Click();
}

}  // namespace vantrell
