// The large X/Y job: 1,000,000 points in 10 series, lines and no markers,
// drawn into a 1600 x 1200 image, with and without writing the PNG.

#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/quorl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The points are split evenly among these series, and Curves puts any remainder into the last one.
constexpr int kSeries = 10;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// Holds three arrays of equal length. The points of each series are contiguous, and series k
// carries code k + 1.
struct Curves {
  explicit Curves(int count) : x(count), y(count), codes(count) {
    // For example, 100000 points give 10000 per series.
    const int perSeries = count / kSeries;
    for (int i = 0; i < count; ++i) {
      // std::min puts the leftover points into the last series. With 1000005 points and perSeries
      // 100000, points 1000000..1000004 compute series 10, which is clamped to 9.
      const int series = std::min(i / perSeries, kSeries - 1);
      // Within a series t runs from 0 toward 1. Leftover points in the last series go on past 1,
      // for example t = 1.0 at i = 1000000.
      const double t = static_cast<double>(i - series * perSeries) / perSeries;
      x[i] = t;
      // Series k draws k + 1 sine periods over its span, plus a fast ripple of amplitude 0.1.
      y[i] = std::sin(6.283185307179586 * t * (series + 1)) + 0.1 * std::sin(997.0 * t);
      codes[i] = series + 1;
    }
  }
  std::vector<double> x, y;
  std::vector<int> codes;
};

void DrawCurves(Curves& curves, quorl::HDC dc) {
  const quorl::RECT window{0, 0, kWidth, kHeight};
  // Value-initialized, so every field not set below is zero.
  quorl::GraphDescriptor descriptor{};
  descriptor.HDC = dc;
  descriptor.RWindow = &window;
  descriptor.XData = curves.x.data();
  descriptor.YData = curves.y.data();
  descriptor.PointCodes = curves.codes.data();
  descriptor.NPoints = static_cast<int>(curves.x.size());
  descriptor.BackColor = quorl::ColorFromIndex(15);
  descriptor.DrawLines = 1;
  // The axis ranges come from the data rather than from the descriptor.
  descriptor.AutoScale = 1;
  descriptor.LegendMode = 2;
  descriptor.Title = "X/Y";
  quorl::DrawXYGraph(&descriptor);
}

void BM_XYGraphIntoImage(benchmark::State& state) {
  Curves curves(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    quorl::ImageDevice image(kWidth, kHeight);
    DrawCurves(curves, image.Dc());
    // Reading a pixel after the draw uses the result, so the work is not optimized away.
    benchmark::DoNotOptimize(image.Pixel(kWidth / 2, kHeight / 2));
  }
  // Counts points, so the two Args compare per point.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_XYGraphIntoImage)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_XYGraphToPng(benchmark::State& state) {
  Curves curves(1000000);
  const std::string path = "/tmp/quorl_xy_bench.png";
  for (auto _ : state) {
    quorl::ImageDevice image(kWidth, kHeight);
    DrawCurves(curves, image.Dc());
    benchmark::DoNotOptimize(image.WritePng(path));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_XYGraphToPng)->Unit(benchmark::kMillisecond);

}  // namespace
