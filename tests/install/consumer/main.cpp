// The README's first example, built against an installed toolkit.
#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/quorl.h>

#include <cstdio>

// Draws a four-point line graph, auto-scaled, onto an 800 by 600 image device and writes it as a
// PNG to the path in the first argument; exits 1 without that argument or when writing fails.
int main(int argc, char** argv) {
  quorl::ImageDevice image(800, 600);
  const quorl::RECT window{0, 0, 800, 600};
  double x[] = {0, 1, 2, 3}, y[] = {1, 3, 2, 4};
  int codes[] = {1, 1, 1, 1};

  quorl::GraphDescriptor graph{};
  graph.HDC = image.Dc();
  graph.RWindow = &window;
  graph.XData = x;
  graph.YData = y;
  graph.PointCodes = codes;
  graph.NPoints = 4;
  graph.DrawLines = 1;
  graph.AutoScale = 1;
  quorl::DrawXYGraph(&graph);
  if (argc < 2 || !image.WritePng(argv[1])) return 1;
  std::printf("wrote %s\n", argv[1]);
  return 0;
}
