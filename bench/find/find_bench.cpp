// A keystroke in the Find field and one in the list (type-ahead), in the real main window over
// 1,000, 10,000 and 50,000 seeded entries, and the scans behind them alone against the scans as
// they were (earlier_scans.h), side by side in one run, each round running each side once in
// turn. Every time is of the key's handling (the filter or the search, the list's own work,
// the status), not of the painting that follows, which is timed apart. The scroll bars the
// platform's list draws inside its own calls are painting as well: each key is shown both with
// that drawing counted as painting and as part of the key. Prints medians and lower quartiles
// per key (on a busy machine the quartile shows what the key's own work costs better), the
// registry calls and the allocations each key makes.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "earlier_scans.h"
#include "platform/forwarding_registry_api.h"
#include "platform/win32/win32_registry.h"
#include "scroll_bar_drawing.h"
#include "support/allocation_count.h"
#include "support/app_paths_seed.h"
#include "support/main_window.h"
#include "support/run_in_turn.h"
#include "support/statistics.h"
#include "ui/caption_search.h"
#include "ui/case_fold.h"
#include "ui/row_filter.h"
#include "ui/row_search_text.h"
#include "ui/win32/application.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrell::bench::Median;
using vantrell::bench::Quantile;
using vantrell::bench::RunInTurn;
using vantrell::bench::ScrollBarDrawingTimer;
constexpr int kRounds = 5;
// Longer than the list's pause after which a typed letter starts a new search.
constexpr DWORD kTypeAheadPauseMs = 1100;

// The real registry, counting the calls made of it.
class CountedRegistry : public vantrell::ForwardingRegistryApi {
 public:
  using ForwardingRegistryApi::ForwardingRegistryApi;
  long Calls() const { return calls_; }

 protected:
  void BeforeCall() override { ++calls_; }

 private:
  long calls_ = 0;
};
CountedRegistry* gRegistry = nullptr;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// The name a user types, ten characters long: the last entry's, so that the searches run far.
std::string TypedName(int count) {
  char name[32];
  std::snprintf(name, sizeof name, "bench%05d", count - 1);
  return name;
}

// The time the list spends painting while a key is handled: the platform's list paints the
// rows it scrolls to at once, inside the key's handling. Timed by a subclass over the list.
double gPaintMs = 0;
double gScrollBarInPaintMs = 0;  // scroll-bar drawing within those paint messages, counted in gPaintMs

LRESULT CALLBACK TimePainting(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message != WM_PAINT && message != WM_ERASEBKGND && message != WM_NCPAINT) {
    return DefSubclassProc(window, message, wParam, lParam);
  }
  const double drawnBefore = ScrollBarDrawingTimer::DrawnMs();
  const auto start = Clock::now();
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  gPaintMs += MsSince(start);
  gScrollBarInPaintMs += ScrollBarDrawingTimer::DrawnMs() - drawnBefore;
  return result;
}

struct KeyFigures {
  std::vector<double> ms;
  std::vector<double> beyondAllDrawingMs;  // ms less the scroll bars drawn outside paint messages
  std::vector<double> scrollBarMs;         // those scroll bars' drawing
  std::vector<double> paintInsideMs;  // painting done within the key's handling
  std::vector<double> paintMs;
  long allocations = 0;
  long registryCalls = 0;
  int keys = 0;
};

void Press(HWND window, char c) {
  const WORD key = static_cast<WORD>(VkKeyScanA(c) & 0xFF);
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
  SendMessageA(window, WM_KEYUP, key, 0xC0000001);
}

// Types `text` into `window` key by key, timing each key's handling and then its painting.
void TypeTimed(HWND window, HWND painted, const std::string& text, KeyFigures& figures) {
  for (char c : text) {
    const long before = vantrell::bench::AllocationCount();
    const long callsBefore = gRegistry->Calls();
    gPaintMs = 0;
    gScrollBarInPaintMs = 0;
    const double drawnBefore = ScrollBarDrawingTimer::DrawnMs();
    const auto start = Clock::now();
    Press(window, c);
    const double all = MsSince(start);
    const double scrollBarMs = ScrollBarDrawingTimer::DrawnMs() - drawnBefore - gScrollBarInPaintMs;
    figures.ms.push_back(all - gPaintMs);
    figures.beyondAllDrawingMs.push_back(all - gPaintMs - scrollBarMs);
    figures.scrollBarMs.push_back(scrollBarMs);
    figures.paintInsideMs.push_back(gPaintMs);
    figures.allocations += vantrell::bench::AllocationCount() - before;
    figures.registryCalls += gRegistry->Calls() - callsBefore;
    ++figures.keys;
    const auto paint = Clock::now();
    UpdateWindow(painted);
    figures.paintMs.push_back(MsSince(paint));
    vantrell::Application::Instance().ProcessMessages();
  }
}

void PrintKeys(const char* what, int count, const KeyFigures& figures) {
  std::printf("%6d entries: %-26s %8.3f ms a key beyond painting, %8.3f ms with the scroll bars' drawing as "
              "painting (lower quartiles %7.3f ms, %7.3f ms; painting in it %7.3f ms, scroll bars drawn in it %7.3f "
              "ms, painting after it %7.3f ms), %.1f registry calls and %.1f allocations a key\n",
              count, what, Median(figures.ms), Median(figures.beyondAllDrawingMs), Quantile(figures.ms, 0.25),
              Quantile(figures.beyondAllDrawingMs, 0.25), Median(figures.paintInsideMs), Median(figures.scrollBarMs),
              Median(figures.paintMs), static_cast<double>(figures.registryCalls) / figures.keys,
              static_cast<double>(figures.allocations) / figures.keys);
}

// The scans alone, on the rows the window holds: the new ones on texts folded once per load,
// against the earlier ones, a key at a time over the typed name.
void MeasureScans(const std::vector<vantrell::ListRow>& rows, const std::string& name) {
  const int count = static_cast<int>(rows.size());
  std::vector<std::string> searchTexts;
  for (const vantrell::ListRow& row : rows) searchTexts.push_back(vantrell::SearchTextOf(row));
  std::vector<std::size_t> positions(rows.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  std::vector<std::size_t> shown;
  std::string folded;
  std::vector<double> filterNew, filterOld, findNew, findOld;
  long newAllocations = 0;
  int found = 0;
  shown.reserve(rows.size());
  RunInTurn(kRounds, 2, [&](int side) {
    for (std::size_t length = 1; length <= name.size(); ++length) {
      const std::string_view typed = std::string_view(name).substr(0, length);
      if (side == 0) {
        const long before = vantrell::bench::AllocationCount();
        auto start = Clock::now();
        vantrell::RowFilter filter;
        folded.clear();
        vantrell::AppendFolded(typed, folded);
        filter.foldedText.swap(folded);
        vantrell::FilterRows(filter, positions, searchTexts, shown);
        filter.foldedText.swap(folded);
        filterNew.push_back(MsSince(start));
        start = Clock::now();
        folded.clear();
        vantrell::AppendFolded(typed, folded);
        found += vantrell::FindCaption({positions, positions, searchTexts}, {folded, true, true}, 0);
        findNew.push_back(MsSince(start));
        newAllocations += vantrell::bench::AllocationCount() - before;
      } else {
        auto start = Clock::now();
        vantrell::bench::FilterFoldingEveryKey(rows, typed, shown);
        filterOld.push_back(MsSince(start));
        start = Clock::now();
        found += vantrell::bench::EarlierFindCaption(
            rows.size(), [&](std::size_t row) -> const std::string& { return rows[row].caption; }, typed, true, true,
            0);
        findOld.push_back(MsSince(start));
      }
    }
  });
  std::printf("%6d entries: filter scan  %8.3f ms a key, folding every row each key %8.3f ms (x%.1f)\n", count,
              Median(filterNew), Median(filterOld), Median(filterOld) / Median(filterNew));
  std::printf("%6d entries: type-ahead scan %8.3f ms a key, as it was %8.3f ms (x%.1f); %.1f allocations a key "
              "(both new scans)%s\n",
              count, Median(findNew), Median(findOld), Median(findOld) / Median(findNew),
              static_cast<double>(newAllocations) / static_cast<double>(kRounds * name.size()), found < 0 ? "!" : "");
}

void Measure(vantrell::TForm1& form, int count) {
  vantrell::bench::ClearAppPaths();
  vantrell::bench::SeedAppPaths(count);
  form.LoadValuesAndKeys();
  vantrell::Application::Instance().ProcessMessages();
  const std::string name = TypedName(count);
  HWND list = form.lv1().Handle();
  HWND field = form.Get<vantrell::Edit>("edtFind").Handle();
  constexpr UINT_PTR kPaintTimer = 0x7043;
  SetWindowSubclass(list, TimePainting, kPaintTimer, 0);

  // The real keystrokes, in turn: the Find field (each round clears it first) and the list.
  KeyFigures filterKeys, findKeys;
  RunInTurn(kRounds, 2, [&](int side) {
    if (side == 0) {
      form.Get<vantrell::Edit>("edtFind").SetText("");
      vantrell::Application::Instance().ProcessMessages();
      SetFocus(field);
      TypeTimed(field, list, name, filterKeys);
      form.Get<vantrell::Edit>("edtFind").SetText("");
    } else {
      SetFocus(list);
      Sleep(kTypeAheadPauseMs);
      TypeTimed(list, list, name, findKeys);
    }
    vantrell::Application::Instance().ProcessMessages();
  });
  const vantrell::ListRow* selected = form.lv1().Selected();
  if (!selected || selected->caption != name + ".exe") std::printf("type-ahead did not reach %s!\n", name.c_str());
  PrintKeys("a key in the Find field", count, filterKeys);
  PrintKeys("a key typed in the list", count, findKeys);
  RemoveWindowSubclass(list, TimePainting, kPaintTimer);
  MeasureScans(form.lv1().Rows(), name);
}

}  // namespace

int main() {
  vantrell::bench::StartApplication();
  vantrell::Win32RegistryApi real;
  CountedRegistry registry(real);
  gRegistry = &registry;
  std::unique_ptr<vantrell::TForm1> form = vantrell::bench::OpenMainWindow(registry);
  const ScrollBarDrawingTimer scrollBars(form->lv1().Handle());
  if (!scrollBars.Active()) std::printf("the list's library imports no SetScrollInfo: its scroll bars count as the key's\n");
  for (int count : {1000, 10000, 50000}) Measure(*form, count);
  form.reset();
  vantrell::bench::ClearAppPaths();
  vantrell::bench::EndApplication();
  return 0;
}
