#include "win/support/modal_answerer.h"

#include <algorithm>

#include "win/support/deadline.h"

namespace vantrell::test {

namespace {

ModalAnswerer* g_active = nullptr;

std::vector<HWND> VisibleThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string MessageBoxText(HWND dialog) {
  HWND text = GetDlgItem(dialog, 0xFFFF);
  return text ? WindowText(text) : std::string();
}

ModalAnswerer::ModalAnswerer(Answer answer, UINT watchdogMs)
    : answer_(std::move(answer)),
      started_(GetTickCount()),
      watchdogMs_(ScaledMs(watchdogMs)),
      before_(VisibleThreadWindows()) {
  g_active = this;
  timer_ = SetTimer(nullptr, 0, 50, &ModalAnswerer::OnTimer);
}

ModalAnswerer::~ModalAnswerer() {
  KillTimer(nullptr, timer_);
  g_active = nullptr;
}

void CALLBACK ModalAnswerer::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (g_active) g_active->Tick();
}

void ModalAnswerer::Tick() {
  for (HWND window : VisibleThreadWindows()) {
    if (Contains(before_, window) || Contains(done_, window) || !IsWindowEnabled(window)) continue;
    if (answer_(window)) {
      done_.push_back(window);
      ++answered_;
    }
  }
  if (GetTickCount() - started_ > watchdogMs_) {
    watchdogFired_ = true;
    for (HWND window : VisibleThreadWindows()) {
      if (!Contains(before_, window)) PostMessageA(window, WM_CLOSE, 0, 0);
    }
  }
}

}  // namespace vantrell::test
