#pragma once
// WinControl: a control with a window of its own, created when first needed. One window
// procedure serves every class: our own window class and subclassed platform controls both
// forward to the virtual HandleMessage, and exceptions stop at that boundary.
#include <windows.h>

#include <bitset>
#include <string>
#include <vector>

#include "ui/win32/control.h"

namespace vantrell {

class WinControl : public Control {
 public:
  explicit WinControl(Component* owner);
  ~WinControl() override;

  bool IsWindowed() const override { return true; }
  HWND Handle();
  bool HandleAllocated() const { return handle_ != nullptr; }
  void CreateHandle();
  static WinControl* FromHandle(HWND window);

  const std::vector<Control*>& Children() const { return children_; }
  // The windowless child under the pointer, and the one the left button went down on and is
  // held over; null when none.
  Control* HoveredChild() const { return hovered_; }
  Control* PressedChild() const { return pressed_; }
  void InsertChild(Control* child);
  void RemoveChild(Control* child);

  // The client area, in this control's own coordinates.
  virtual Bounds ClientBounds();
  // Places aligned children and re-applies the anchor rules of the others.
  void AlignControls();
  // The next AlignControls takes the client size as the one the anchor rules were taken at.
  void ForgetClientSize() { lastClientWidth_ = lastClientHeight_ = -1; }

  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool CanFocus();
  void SetFocus();
  bool Focused();

  void InvalidateArea(const Bounds& area);
  void Invalidate() override;
  void RefreshCursor();
  // Repaints now what is invalid (used by tests and after batch changes).
  void Update();

  bool SetProperty(const DefProperty& property) override;

 protected:
  struct CreateParams {
    const char* className = nullptr;  // null: our own window class
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    HMENU id = nullptr;
    bool unicode = false;  // a UTF-16 window of a system class; the ANSI calls on it convert
  };
  virtual void FillCreateParams(CreateParams& params);
  // Called once the window exists, before any child window is made.
  virtual void HandleCreated();

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // Notifications that the parent reflects back to the control that sent them.
  virtual bool HandleCommand(WORD /*code*/) { return false; }
  virtual bool HandleNotify(NMHDR* /*header*/, LRESULT& /*result*/) { return false; }
  virtual HBRUSH HandleControlColor(HDC /*dc*/) { return nullptr; }
  // An owner-drawn control draws itself; true when it did.
  virtual bool HandleDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

  // Our own windows paint their background, then every windowless child, off-screen.
  virtual void PaintBackground(HDC dc, const RECT& client);
  void PaintWindow();
  // The area that aligned children share (panels keep their bevels free).
  virtual Bounds AlignArea() { return ClientBounds(); }
  virtual void Resized() {}

  void BoundsChanged() override;
  void VisibleChanged() override;
  void EnabledChanged() override;
  void FontChanged() override;
  void CaptionChanged() override;
  void ColorChanged() override;

  HWND handle_ = nullptr;

 private:
  static LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMouse(UINT message, LPARAM lParam);
  Control* WindowlessChildAt(int x, int y);
  void ForgetHandle();

  std::vector<Control*> children_;
  int tabOrder_ = -1;
  bool subclassed_ = false;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  int lastClientWidth_ = -1;
  int lastClientHeight_ = -1;
  // Keys pressed while this control had the focus: only their release raises OnKeyUp, so the
  // release of an Enter or Esc that closed a dialog is not taken for a key of this control.
  std::bitset<256> keysDown_;
};

}  // namespace vantrell
