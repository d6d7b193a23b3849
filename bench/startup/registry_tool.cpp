// What the start-up benchmark does inside the Wine prefix, one command a run:
//   seed N            N App Paths entries in place of those there
//   clear             no App Paths entries
//   bare-window       the yardstick of our start-up: the fewest registry calls of the list,
//                     then a plain window shown, until it is closed
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/app_paths_seed.h"

namespace {

int RunBareWindow() {
  vantrell::bench::BareListLoad();
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
  };
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VantrellBenchBareWindow";
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "Bare list window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "seed" && argc > 2) {
    vantrell::bench::ClearAppPaths();
    vantrell::bench::SeedAppPaths(std::atoi(argv[2]));
    return 0;
  }
  if (command == "clear") {
    vantrell::bench::ClearAppPaths();
    return 0;
  }
  if (command == "bare-window") return RunBareWindow();
  std::fprintf(stderr, "usage: bench_startup_registry seed N | clear | bare-window\n");
  return 2;
}
