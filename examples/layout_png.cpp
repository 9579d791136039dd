// Draws a graph object's graded background and its layout (plot area and
// legend box) into a PNG, and says where it wrote it.
//
//   layout_png [FILE.png] [WIDTH HEIGHT]

#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/quorl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Draws a graph object's graded background into an image of 800 x 600 pixels, or of the size
// given, outlines and labels its plot area and legend box, writes the image as PNG, and prints the
// path and size.
int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "layout.png";
  // Width and height are read only when both are given, so a lone WIDTH is ignored and the
  // defaults stay; a non-number reads as 0 and ends with the usage text and exit code 2.
  const int width = argc > 3 ? std::atoi(argv[2]) : 800;
  const int height = argc > 3 ? std::atoi(argv[3]) : 600;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "usage: layout_png [FILE.png] [WIDTH HEIGHT]\n");
    return 2;
  }

  quorl::ImageDevice image(width, height);
  const quorl::RECT window{0, 0, width, height};
  quorl::GraphDescriptor descriptor{};
  descriptor.HDC = image.Dc();
  descriptor.RWindow = &window;
  descriptor.ForeColor = quorl::ColorFromIndex(15);
  descriptor.GradientMode = 1;
  descriptor.GradientColors = 1;

  quorl::qGraph graph(&descriptor);
  // When BeginDraw fails, the program exits with code 1 and writes no file.
  if (!graph.BeginDraw()) return 1;
  graph.MakePens();
  graph.DrawRectOutline(quorl::RECT{graph.PlotLeft, graph.PlotTop, graph.PlotRight, graph.PlotBottom});
  graph.DrawRectOutline(graph.LegendRect);
  // Each label sits one character width in from its box's top-left corner, both across and down.
  graph.DrawText(graph.PlotLeft + graph.CharWidth, graph.PlotTop + graph.CharWidth, "plot area");
  graph.DrawText(graph.LegendRect.left + graph.CharWidth, graph.LegendRect.top + graph.CharWidth, "legend box");
  graph.EndDraw();

  if (!image.WritePng(path)) {
    std::fprintf(stderr, "Error: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("wrote %s (%d x %d)\n", path.c_str(), width, height);
  return 0;
}
