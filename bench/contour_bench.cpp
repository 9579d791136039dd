// A filled contour graph of a 250 x 250 grid in a 1600 x 1200 image: the two
// tracing passes, the fills and lines through Cairo, and the PNG file. The grid
// has the shape of the demo's contour scene at 12.5 times its resolution.

#include <quorl/core/surface.h>
#include <quorl/graphs/contour_graph.h>
#include <quorl/platform/cairo/cairo_device.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 250;
constexpr int kColumns = 250;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

const std::vector<double>& Grid() {
  static const std::vector<double> grid = [] {
    std::vector<double> z;
    z.reserve(kRows * kColumns);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) z.push_back(10 * std::cos((r - 124.5) / 50) * std::cos((c - 124.5) / 50));
    }
    return z;
  }();
  return grid;
}

void DrawFilledContours(quorl::HDC dc) {
  const quorl::RECT window{0, 0, kWidth, kHeight};
  quorl::GraphDescriptor d;
  d.HDC = dc;
  d.RWindow = &window;
  d.ZData = Grid().data();
  d.NPoints = kRows * kColumns;
  d.XMax = kRows;
  d.YMax = kColumns;
  d.ForeColor = quorl::ColorFromIndex(15);
  d.BackColor = quorl::ColorFromIndex(2);
  d.Title = "Contours:  Z = 10 cos(X)cos(Y)";
  d.LegendMode = 2;
  d.DrawGrid = 0;
  d.GradientMode = 4;
  d.GradientColors = 14;
  quorl::DrawContourGraph(&d);
}

void BM_FilledContourDraw(benchmark::State& state) {
  for (auto _ : state) {
    quorl::ImageDevice image(kWidth, kHeight);
    DrawFilledContours(image.Dc());
    benchmark::DoNotOptimize(image.Pixel(kWidth / 2, kHeight / 2));
  }
}
BENCHMARK(BM_FilledContourDraw)->Unit(benchmark::kMillisecond);

void BM_FilledContourDrawAndWritePng(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "quorl_contour_bench.png").string();
  for (auto _ : state) {
    quorl::ImageDevice image(kWidth, kHeight);
    DrawFilledContours(image.Dc());
    if (!image.WritePng(path)) state.SkipWithError("the PNG file could not be written");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_FilledContourDrawAndWritePng)->Unit(benchmark::kMillisecond);

}  // namespace
