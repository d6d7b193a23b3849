// Drawing under Wine, measured side by side in one run:
// - painting the main title (an effect label 73 pixels high, as wide as a 1920 and a
//   3840-pixel screen, measured as the title is), with the allocations after its first
//   paint counted;
// - the per-pixel drawing of the Exit picture (48 x 48) onto a 48 x 48 canvas, against a
//   plain copy of the same area through a section made the same way (the drawing's own
//   work without its blending).
// Each pair runs in turn, round by round. Prints median times per call and the two ratios with
// their targets.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "controls/win32/effect_label.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"
#include "support/allocation_count.h"
#include "support/run_in_turn.h"
#include "support/statistics.h"
#include "ui/form_definition.h"
#include "ui/win32/application.h"
#include "ui/win32/form.h"
#include "ui/win32/png_graphic.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrell::DefProperty;
using vantrell::DefValue;

// A 32-bit top-down section in a memory device context, filled with one colour.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill)
      : dc_(nullptr), section_(vantrell::RgbDescription(width, -height, 32)),
        selected_(dc_.Get(), section_.Handle()) {
    vantrell::GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
    RECT all{0, 0, width, height};
    FillRect(dc_.Get(), &all, brush.Get());
  }
  HDC Dc() const { return dc_.Get(); }

 private:
  vantrell::MemoryDc dc_;
  vantrell::DibSurface section_;
  vantrell::SelectedObject selected_;
};

struct PerCall {
  double first;
  double second;
};

// The median time of one call of each of two draws, in microseconds: nine rounds of `calls`
// calls, each round running both in turn.
template <typename First, typename Second>
PerCall MedianMicrosecondsInTurn(int calls, First first, Second second) {
  std::vector<double> rounds[2];
  vantrell::bench::RunInTurn(9, 2, [&](int side) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) side == 0 ? first() : second();
    rounds[side].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls);
  });
  return {vantrell::bench::Median(rounds[0]), vantrell::bench::Median(rounds[1])};
}

// The main title as wide as a screen, on a canvas of its size.
class Title {
 public:
  explicit Title(int width) : label_(nullptr), canvas_(width, 73, RGB(185, 209, 234)) {
    label_.SetFont({"Tahoma", -40, vantrell::fsBold, vantrell::clWindowText, DEFAULT_CHARSET});
    label_.SetAlignment(vantrell::TextAlignment::Center);
    label_.SetProperty(DefProperty{"Layout", DefValue{DefValue::Kind::Identifier, 0, "tlCenter"}, 0});
    label_.SetCaption("Vantrell");  // measured: the title keeps its shadow insets
    label_.SetBounds({0, 0, width, 73});
    Paint();  // the first paint sizes the buffers
  }
  void Paint() { label_.Paint(canvas_.Dc()); }
  // What 50 paints allocate after the first.
  long Allocations() {
    const long before = vantrell::bench::AllocationCount();
    for (int i = 0; i < 50; ++i) Paint();
    return vantrell::bench::AllocationCount() - before;
  }

 private:
  vantrell::TvLabelFX label_;
  Canvas canvas_;
};

// The Exit picture, as the main window's definition stores it.
std::vector<std::uint8_t> ExitPicture() {
  const vantrell::DefObject form = vantrell::ParseDefinition(vantrell::LoadTextResource("FORM1"));
  for (const vantrell::DefObject& panel : form.children) {
    for (const vantrell::DefObject& control : panel.children) {
      if (control.name != "image6") continue;
      for (const DefProperty& property : control.properties) {
        if (property.name == "Picture.Data") {
          const std::vector<std::uint8_t>& data = property.value.bytes;
          return std::vector<std::uint8_t>(data.begin() + 1 + data[0], data.end());
        }
      }
    }
  }
  std::fprintf(stderr, "bench-drawing: image6 has no picture\n");
  std::exit(1);
}

// What a per-pixel draw does besides blending: a section of the destination's size, the
// area copied in and copied back out.
void PlainCopy(HDC dc, int size) {
  vantrell::MemoryDc memory(nullptr);
  vantrell::DibSurface section(vantrell::RgbDescription(size, -size, 32));
  vantrell::SelectedObject selected(memory.Get(), section.Handle());
  BitBlt(memory.Get(), 0, 0, size, size, dc, 0, 0, SRCCOPY);
  GdiFlush();
  BitBlt(dc, 0, 0, size, size, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace

int main() {
  vantrell::Application::Instance().Initialize(GetModuleHandleA(nullptr));

  Title narrow(1920), wide(3840);
  const long narrowAllocations = narrow.Allocations(), wideAllocations = wide.Allocations();
  const PerCall title = MedianMicrosecondsInTurn(20, [&] { narrow.Paint(); }, [&] { wide.Paint(); });
  std::printf("title paint 1920 x 73: %8.1f us, allocations after the first paint: %ld\n", title.first,
              narrowAllocations);
  std::printf("title paint 3840 x 73: %8.1f us, allocations after the first paint: %ld\n", title.second,
              wideAllocations);
  std::printf("title paint 3840 / 1920: %.2f (target at most 2.2; allocations target 0)\n", title.second / title.first);

  vantrell::PngGraphic exit;
  const std::vector<std::uint8_t> png = ExitPicture();
  exit.LoadFromData(png);
  Canvas canvas(48, 48, RGB(185, 209, 234));
  const auto draw = [&] { exit.Draw(canvas.Dc(), {0, 0, 48, 48}); };
  const auto copy = [&] { PlainCopy(canvas.Dc(), 48); };
  const PerCall picture = MedianMicrosecondsInTurn(2000, draw, copy);
  std::printf("per-pixel draw 48 x 48: %8.2f us\n", picture.first);
  std::printf("plain copy     48 x 48: %8.2f us\n", picture.second);
  std::printf("per-pixel / plain copy: %.2f (target at most 2)\n", picture.first / picture.second);
  return 0;
}
