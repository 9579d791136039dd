// Time to draw the demo's scenes into a 1600 x 1200 image: each scene on its
// own (the slowest is the one a user waits for at every repaint) and all 27
// one after the other (the gallery's drawing time).

#include "cli/command_line.h"
#include "scenes/scenes.h"

#include <quorl/platform/cairo/cairo_device.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

void BM_Scene(benchmark::State& state, int id) {
  auto demo = std::make_unique<quorl::demo::DemoState>();
  quorl::ImageDevice image(kWidth, kHeight);
  for (auto _ : state) {
    quorl::demo::PaintChosenScene(*demo, id, image.Dc(), kWidth, kHeight);
    benchmark::DoNotOptimize(image.Pixel(kWidth / 2, kHeight / 2));  // waits until the drawing is done
  }
}

void BM_AllScenes(benchmark::State& state) {
  auto demo = std::make_unique<quorl::demo::DemoState>();
  quorl::ImageDevice image(kWidth, kHeight);
  for (auto _ : state) {
    for (const int id : quorl::demo::kSceneIds) {
      quorl::demo::PaintChosenScene(*demo, id, image.Dc(), kWidth, kHeight);
    }
    benchmark::DoNotOptimize(image.Pixel(kWidth / 2, kHeight / 2));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(quorl::demo::kSceneIds.size()));
}

// One benchmark per scene, named by its menu id, then the whole gallery.
const bool kRegistered = [] {
  for (const int id : quorl::demo::kSceneIds) {
    benchmark::RegisterBenchmark(("BM_Scene/" + std::to_string(id)).c_str(), BM_Scene, id)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_AllScenes", BM_AllScenes)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
