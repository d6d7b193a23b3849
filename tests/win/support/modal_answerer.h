#pragma once
// Answers modal windows (message boxes, dialogs) from inside their own message loop: a
// thread timer runs in any nested loop of this thread. A watchdog closes every visible
// top-level window of the thread after a few seconds (scaled as every deadline is), so a
// missed answer fails a test instead of hanging it.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrell::test {

class ModalAnswerer {
 public:
  // `answer` is called for each visible, enabled top-level window of the thread that was
  // not there when the answerer started; it returns true once it has answered (the window
  // is then left alone).
  using Answer = std::function<bool(HWND window)>;
  explicit ModalAnswerer(Answer answer, UINT watchdogMs = 8000);
  ~ModalAnswerer();
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  int Answered() const { return answered_; }
  bool WatchdogFired() const { return watchdogFired_; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
  void Tick();

  Answer answer_;
  UINT_PTR timer_ = 0;
  DWORD started_ = 0;
  UINT watchdogMs_;
  int answered_ = 0;
  bool watchdogFired_ = false;
  std::vector<HWND> before_;
  std::vector<HWND> done_;
};

// Window text and class helpers for answers.
std::string WindowText(HWND window);
std::string ClassName(HWND window);
// The text of a message box (its static control 0xFFFF), or empty.
std::string MessageBoxText(HWND dialog);

}  // namespace vantrell::test
