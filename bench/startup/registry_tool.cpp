// What the start-up benchmark does inside the Wine prefix, one command a run:
//   seed N            N App Paths entries in place of those there, and regedit set to open
//                     at the App Paths key (its LastKey)
//   clear             no App Paths entries
//   bare-load         prints the milliseconds of the bare registry calls of one list load
//   shows-app-paths X succeeds when the window with X id X is regedit's, showing App Paths
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/owned_key.h"
#include "store/app_paths.h"
#include "support/app_paths_seed.h"

namespace {

constexpr char kRegeditSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit";
const std::string kAppPathsKey = std::string("HKEY_LOCAL_MACHINE\\") + vantrell::kAppPathsSubKey;

// Regedit opens at the key its own setting LastKey names, as it left it when last closed.
bool OpenRegeditAtAppPaths() {
  vantrell::OwnedKey settings;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRegeditSettings, 0, nullptr, 0, KEY_SET_VALUE, nullptr, settings.Receive(),
                      nullptr) != ERROR_SUCCESS) {
    return false;
  }
  return RegSetValueExA(settings.Get(), "LastKey", 0, REG_SZ, reinterpret_cast<const BYTE*>(kAppPathsKey.c_str()),
                        static_cast<DWORD>(kAppPathsKey.size() + 1)) == ERROR_SUCCESS;
}

struct WindowSearch {
  HANDLE xWindow;
  HWND found;
};

// Wine keeps each top-level window's X window in this property.
BOOL CALLBACK FindByXWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  if (GetPropA(window, "__wine_x11_whole_window") != search->xWindow) return TRUE;
  search->found = window;
  return FALSE;
}

// The key regedit names in its status bar ends in the App Paths key.
bool ShowsAppPaths(unsigned long long xWindow) {
  WindowSearch search{reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(xWindow)), nullptr};
  EnumWindows(&FindByXWindow, reinterpret_cast<LPARAM>(&search));
  HWND status = search.found ? FindWindowExA(search.found, nullptr, STATUSCLASSNAMEA, nullptr) : nullptr;
  // A status bar keeps no window text that another process could read: it answers WM_GETTEXT.
  char text[1024] = "";
  DWORD_PTR copied = 0;
  if (status) {
    SendMessageTimeoutA(status, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
  }
  const std::size_t length = std::strlen(text), wanted = std::strlen(vantrell::kAppPathsSubKey);
  const bool shows = length >= wanted && _stricmp(text + length - wanted, vantrell::kAppPathsSubKey) == 0;
  if (!shows) std::fprintf(stderr, "regedit shows \"%s\", not the App Paths key\n", text);
  return shows;
}

double BareLoadMs() {
  const auto start = std::chrono::steady_clock::now();
  vantrell::bench::BareListLoad();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "seed" && argc > 2) {
    vantrell::bench::ClearAppPaths();
    vantrell::bench::SeedAppPaths(std::atoi(argv[2]));
    return OpenRegeditAtAppPaths() ? 0 : 1;
  }
  if (command == "clear") {
    vantrell::bench::ClearAppPaths();
    return 0;
  }
  if (command == "bare-load") {
    std::printf("%.3f\n", BareLoadMs());
    return 0;
  }
  if (command == "shows-app-paths" && argc > 2) return ShowsAppPaths(std::strtoull(argv[2], nullptr, 10)) ? 0 : 1;
  std::fprintf(stderr, "usage: bench_startup_registry seed N | clear | bare-load | shows-app-paths XWINDOW\n");
  return 2;
}
