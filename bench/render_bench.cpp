// The software renderer drawing a whole frame of a level at the end panel (the
// wall scenario played to its end, two real seconds later), at 1280x720 and at
// 1920x1080. The game lays itself out at each size; the frame's draw list is
// rendered again and again. Then the renderer and cairo (bench/cairo_replay.h)
// draw the same list in turns, timed on the thread's CPU clock so that a busy
// machine slows both alike: `cairo_ms` and `ratio_to_cairo` (ours over
// cairo's). RAGDOLL_BENCH_FRAME=DIR writes each frame's PNG (and cairo's) there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/cairo_replay.h"
#include "bench/headless_game.h"
#include "bench/thread_clock.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/text/text_engine.h"

namespace {

void BM_RenderEndPanelFrame(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  static const bench::ScriptParts script = bench::LoadScenario("full_power_wall.script", "");
  bench::HeadlessGame game(width, height);
  game.Play(script.before);
  game.Play(eng::ParseScript("wait-real 2\n"));

  eng::TextEngine text;
  eng::SoftwareRenderer renderer(&text);
  eng::Image image;
  const eng::DrawList& list = game.drawList();
  renderer.Render(list, image);  // warms the glyph cache, as a running game has
  bench::CairoReplay cairo(list, renderer, text);
  cairo.Draw();
  if (const char* dir = std::getenv("RAGDOLL_BENCH_FRAME")) {
    const std::string path = std::string(dir) + "/end_panel_" + std::to_string(width) + "x" + std::to_string(height);
    std::string error;
    if (!eng::WritePng(image, path + ".png", &error)) std::fprintf(stderr, "%s\n", error.c_str());
    cairo_surface_write_to_png(cairo.surface(), (path + "_cairo.png").c_str());
  }
  for (auto _ : state) {
    renderer.Render(list, image);
    benchmark::DoNotOptimize(image);
  }
  constexpr int kTurns = 40;
  double ours = 0, theirs = 0;
  for (int i = 0; i < kTurns; ++i) {
    const double t0 = bench::ThreadSeconds();
    renderer.Render(list, image);
    const double t1 = bench::ThreadSeconds();
    cairo.Draw();
    theirs += bench::ThreadSeconds() - t1;
    ours += t1 - t0;
  }
  state.counters["cairo_ms"] = theirs / kTurns * 1e3;
  state.counters["ratio_to_cairo"] = ours / theirs;
  int texts = 0;
  for (const eng::DrawCommand& c : list.Commands()) texts += c.kind == eng::DrawCommand::Kind::Text;
  state.counters["commands"] = double(list.Commands().size());
  state.counters["texts"] = texts;
  state.counters["Mpixel_per_s"] =
      benchmark::Counter(double(width) * height * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_RenderEndPanelFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
