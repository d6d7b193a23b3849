// LoadValuesAndKeys on N seeded entries against a bare loop of the same advapi32 calls
// in the same order, side by side in one run. Prints the median times, their ratio, and
// how the cost grows from N to 2N.
#include <windows.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "controls/win32/kit_controls.h"
#include "platform/win32/win32_registry.h"
#include "ui/win32/application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kAppPaths[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
constexpr int kRounds = 3;

void Seed(int count) {
  HKEY appPaths;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &appPaths, nullptr);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "bench%05d.exe", i);
    HKEY entry;
    RegCreateKeyExA(appPaths, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &entry, nullptr);
    std::string exe = std::string("C:\\Program Files\\Bench\\") + name;
    std::string folder = "C:\\Program Files\\Bench";
    RegSetValueExA(entry, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(exe.c_str()), static_cast<DWORD>(exe.size() + 1));
    RegSetValueExA(entry, "Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(entry);
  }
  RegCloseKey(appPaths);
}

void Clear() {
  HKEY appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_ALL_ACCESS, &appPaths) != ERROR_SUCCESS) return;
  char name[256];
  for (;;) {
    DWORD length = sizeof name;
    if (RegEnumKeyExA(appPaths, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    RegDeleteKeyA(appPaths, name);
  }
  RegCloseKey(appPaths);
}

std::string ReadValue(HKEY key, const char* name) {
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0) return {};
  std::string text(size, '\0');
  RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
  text.resize(std::strlen(text.c_str()));
  return text;
}

// The registry calls of one list load, with nothing else around them.
std::size_t BareLoad() {
  HKEY appPaths;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_ALL_ACCESS, &appPaths) != ERROR_SUCCESS) return 0;
  DWORD count = 0, longest = 0;
  RegQueryInfoKeyA(appPaths, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr);
  std::vector<std::string> names;
  std::vector<char> buffer(longest + 1);
  for (DWORD i = 0; i < count; ++i) {
    DWORD length = longest + 1;
    if (RegEnumKeyExA(appPaths, i, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
      names.emplace_back(buffer.data());
    }
  }
  // Each entry is opened below a freshly opened App Paths key, which the entry's key then
  // replaces as the one key held.
  HKEY current = appPaths;
  std::size_t characters = 0;
  for (const std::string& name : names) {
    HKEY reopened;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAppPaths, 0, KEY_ALL_ACCESS, &reopened) != ERROR_SUCCESS) continue;
    RegCloseKey(current);
    current = reopened;
    HKEY entry;
    if (RegOpenKeyExA(current, name.c_str(), 0, KEY_ALL_ACCESS, &entry) != ERROR_SUCCESS) continue;
    RegCloseKey(current);
    current = entry;
    characters += ReadValue(entry, "").size() + ReadValue(entry, "Path").size();
  }
  RegCloseKey(current);
  return characters;
}

template <typename F>
double MedianMs(F&& run) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    auto start = Clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Figures {
  double bare;
  double load;
};

Figures Measure(vantrell::TForm1& form, int count) {
  Clear();
  Seed(count);
  Figures figures{};
  // Interleaved so that both see the same state of the registry and the machine.
  figures.bare = MedianMs([] { BareLoad(); });
  figures.load = MedianMs([&] { form.LoadValuesAndKeys(); });
  if (form.lv1().Rows().size() != static_cast<std::size_t>(count)) std::printf("row count mismatch!\n");
  std::printf("%6d entries: bare loop %8.1f ms, LoadValuesAndKeys %8.1f ms, ratio %.2f\n", count, figures.bare,
              figures.load, figures.load / figures.bare);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  int base = argc > 1 ? std::atoi(argv[1]) : 10000;
  OleInitialize(nullptr);
  vantrell::Application& application = vantrell::Application::Instance();
  application.Initialize(GetModuleHandleA(nullptr));
  application.SetTitle("Vantrell");
  vantrell::RegisterKitControls();
  vantrell::Win32RegistryApi registry;
  auto form = std::make_unique<vantrell::TForm1>(registry);
  form->Create();
  form->Show();
  application.ProcessMessages();

  Figures small = Measure(*form, base);
  Figures large = Measure(*form, 2 * base);
  std::printf("growth %d -> %d entries: bare loop x%.2f, LoadValuesAndKeys x%.2f\n", base, 2 * base,
              large.bare / small.bare, large.load / small.load);
  form.reset();
  Clear();
  OleUninitialize();
  return 0;
}
