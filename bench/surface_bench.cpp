// The whole cost of a fine formula surface as the demo's F(X,Y) scene draws
// it: 201 x 101 evaluations of its formula, 20000 cells painted back to front
// into a 1600 x 1200 image, and the image written as PNG. The parts are also
// measured alone: the drawing onto a recording device that draws nothing, and
// the PNG encoding.

#include <quorl/core/surface.h>
#include <quorl/graphs/surface_graph.h>
#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/platform/recording/recording.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr char kFormula[] = "sin(0.5 * sqrt(X * X + Y * Y))";

std::string PngPath() { return (std::filesystem::temp_directory_path() / "quorl_surface_bench.png").string(); }

// The F(X,Y) scene's descriptor with the fine grid. The formula lives in a
// writable buffer, since the evaluator writes its upper-cased form back.
struct FineSurface {
  explicit FineSurface(quorl::HDC dc) {
    std::strcpy(formula, kFormula);
    descriptor.HDC = dc;
    descriptor.RWindow = &window;
    descriptor.ForeColor = quorl::ColorFromIndex(15);
    descriptor.BackColor = quorl::ColorFromIndex(0);
    descriptor.LegendMode = 2;
    descriptor.DrawLines = 1;
    descriptor.DrawGrid = 1;
    descriptor.XMin = -10;
    descriptor.XMax = 10;
    descriptor.YMin = -10;
    descriptor.YMax = 10;
    descriptor.ZMin = -1;
    descriptor.ZMax = 1;
    descriptor.GradientMode = 4;
    descriptor.GradientColors = 7;
    descriptor.SurfaceFlags = quorl::kSurfaceFineGrid;
    descriptor.FormulaText = formula;
    descriptor.Title = formula;
  }

  char formula[52] = {};
  quorl::RECT window{0, 0, kWidth, kHeight};
  quorl::GraphDescriptor descriptor{};
};

void BM_FineSurfaceToPng(benchmark::State& state) {
  const std::string path = PngPath();
  for (auto _ : state) {
    quorl::ImageDevice image(kWidth, kHeight);
    FineSurface surface(image.Dc());
    quorl::DrawSurfaceGraph(&surface.descriptor);
    if (!image.WritePng(path)) state.SkipWithError("the PNG could not be written");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_FineSurfaceToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FineSurfaceOnRecordingDevice(benchmark::State& state) {
  std::ostringstream log;
  const auto dc = quorl::CreateRecordingDC(quorl::RecordingOptions{7, 16, {kWidth, kHeight, 96, 96}}, log);
  dc->SetTrace(nullptr);  // measure the graph, not the writing of its log
  for (auto _ : state) {
    FineSurface surface(dc.get());
    quorl::DrawSurfaceGraph(&surface.descriptor);
  }
}
BENCHMARK(BM_FineSurfaceOnRecordingDevice)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WritePngOfFineSurface(benchmark::State& state) {
  const std::string path = PngPath();
  quorl::ImageDevice image(kWidth, kHeight);
  FineSurface surface(image.Dc());
  quorl::DrawSurfaceGraph(&surface.descriptor);
  for (auto _ : state) {
    if (!image.WritePng(path)) state.SkipWithError("the PNG could not be written");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_WritePngOfFineSurface)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
