// The large X/Y job as one whole process: 1,000,000 points in 10 series, lines
// and no markers, drawn into a 1600 x 1200 image and written as PNG.
//
//   million_points [FILE.png] [POINTS]

#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/quorl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Builds 10 series of sine curves (1,000,000 points by default) and draws them as an auto-scaled
// X/Y graph with lines, grid and legend into a 1600 x 1200 image. It then writes the image as PNG
// and prints the point count.
int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "million_points.png";
  const long points = argc > 2 ? std::atol(argv[2]) : 1000000;
  constexpr int kSeries = 10;
  // The count is bounded before it is narrowed to int, and the floor of 10 gives each series at
  // least one point.
  if (points < kSeries || points > 100000000) {
    std::fprintf(stderr, "usage: million_points [FILE.png] [POINTS from 10 to 100000000]\n");
    return 2;
  }

  const int count = static_cast<int>(points);
  const int perSeries = count / kSeries;
  std::vector<double> x(count), y(count);
  std::vector<int> codes(count);
  for (int i = 0; i < count; ++i) {
    // Points left over by the division join the last series: with 1,000,005 points, perSeries is
    // 100000, and i = 1,000,004 gives 10, clamped to 9, so that point's t reaches 1.00004.
    const int series = std::min(i / perSeries, kSeries - 1);
    const double t = static_cast<double>(i - series * perSeries) / perSeries;
    x[i] = t;
    // Series s (counted from 0) makes s + 1 sine periods over t, its amplitude shrinking by 0.08
    // per series, plus a fast ripple of amplitude 0.1.
    y[i] = std::sin(6.283185307179586 * (t * (series + 1))) * (1.0 - 0.08 * series) + 0.1 * std::sin(997.0 * t);
    codes[i] = series + 1;
  }

  constexpr int kWidth = 1600, kHeight = 1200;
  quorl::ImageDevice image(kWidth, kHeight);
  const quorl::RECT window{0, 0, kWidth, kHeight};
  static const char* const kNames[kSeries] = {"one", "two",   "three", "four", "five",
                                              "six", "seven", "eight", "nine", "ten"};
  quorl::GraphDescriptor descriptor{};
  descriptor.HDC = image.Dc();
  descriptor.RWindow = &window;
  descriptor.XData = x.data();
  descriptor.YData = y.data();
  descriptor.PointCodes = codes.data();
  descriptor.NPoints = count;
  descriptor.BackColor = quorl::ColorFromIndex(15);
  descriptor.DrawLines = 1;
  descriptor.DrawGrid = 1;
  descriptor.AutoScale = 1;
  descriptor.Title = "1,000,000 points";
  descriptor.XTitle = "t";
  descriptor.YTitle = "f(t)";
  for (int i = 0; i < kSeries; ++i) descriptor.Legends[i] = kNames[i];
  quorl::DrawXYGraph(&descriptor);

  if (!image.WritePng(path)) {
    std::fprintf(stderr, "Error: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %s (%d points)\n", path.c_str(), count);
  return 0;
}
