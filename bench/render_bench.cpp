// The software renderer drawing a whole frame of a level at the end panel (the
// wall scenario played to its end, two real seconds later), at 1280x720 and at
// 1920x1080. The game lays itself out at each size; the frame's draw list is
// rendered again and again. RAGDOLL_BENCH_FRAME=DIR writes each frame's PNG there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/headless_game.h"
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
  if (const char* dir = std::getenv("RAGDOLL_BENCH_FRAME")) {
    std::string path = std::string(dir) + "/end_panel_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    std::string error;
    if (!eng::WritePng(image, path, &error)) std::fprintf(stderr, "%s\n", error.c_str());
  }
  for (auto _ : state) {
    renderer.Render(list, image);
    benchmark::DoNotOptimize(image);
  }
  int texts = 0;
  for (const eng::DrawCommand& c : list.Commands()) texts += c.kind == eng::DrawCommand::Kind::Text;
  state.counters["commands"] = double(list.Commands().size());
  state.counters["texts"] = texts;
  state.counters["Mpixel_per_s"] =
      benchmark::Counter(double(width) * height * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_RenderEndPanelFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
