#include "startup/launch_timer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "startup/child_process.h"

namespace vantrell::bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kMapTimeout = std::chrono::seconds(60);
constexpr unsigned kExitTimeoutMs = 10000;

struct CloseDisplay {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, CloseDisplay>;

// The process that made the window, as Wine marks each of its windows; 0 when unmarked.
long ProcessOf(Display* display, Window window) {
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  long process = 0;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type,
                         &format, &count, &left, &data) == Success &&
      data && format == 32 && count == 1) {
    process = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return process;
}

// Waits for a child of the root window made by `process` to be mapped.
std::optional<Window> WaitForMap(Display* display, pid_t process, Clock::time_point start) {
  const Window root = DefaultRootWindow(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == root && ProcessOf(display, event.xmap.window) == process) {
        return event.xmap.window;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + kMapTimeout - Clock::now());
    if (left.count() <= 0 || waitpid(process, nullptr, WNOHANG) == process) return std::nullopt;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long>(left.count(), 100)));
  }
}

// VmRSS, the figure Wine gives a Windows program as its working set.
std::size_t ResidentBytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      std::size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
  }
  return 0;
}

// WM_DELETE_WINDOW, which Wine turns into the window's close command.
void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// A window may be gone by the time its map is read (another process's short-lived one): the
// request then fails, which Xlib's default handler would make fatal.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Makes sure the process is gone before the next launch.
void End(pid_t process, Display* display, std::optional<Window> window) {
  if (window) AskToClose(display, *window);
  if (WaitForExit(process, window ? kExitTimeoutMs : 0)) return;
  if (window) std::fprintf(stderr, "bench_startup: the window did not close; the process is killed\n");
  kill(process, SIGKILL);
  WaitForExit(process, kExitTimeoutMs);
}

}  // namespace

std::optional<LaunchFigures> TimeLaunch(const std::vector<std::string>& command, unsigned settleMs,
                                        const std::function<bool(unsigned long window)>& whileShown) {
  DisplayConnection display(XOpenDisplay(nullptr));
  if (!display) return std::nullopt;
  XSetErrorHandler(&IgnoreError);
  // Every top-level window is a child of the root: its map shows there.
  XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
  XSync(display.get(), False);
  const auto start = Clock::now();
  const pid_t process = StartProcess(command);
  if (process < 0) return std::nullopt;
  const std::optional<Window> window = WaitForMap(display.get(), process, start);
  LaunchFigures figures;
  figures.msToMap = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  bool accepted = false;
  if (window) {
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    figures.residentBytes = ResidentBytes(process);
    accepted = whileShown(*window);
  }
  End(process, display.get(), window);
  if (!accepted) return std::nullopt;
  return figures;
}

}  // namespace vantrell::bench
