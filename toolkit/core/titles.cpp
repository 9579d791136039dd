// The main title above the plot area, in a font fitted to the space there, and
// the two axis titles next to the axes in the device context's own font.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace quorl {

namespace {

// A missing title is drawn as an empty one.
std::string_view TextOrEmpty(const char* text) {
  return text != nullptr ? std::string_view(text) : std::string_view();
}

// Half the width of `text` in average characters. The length is capped so that
// an absurdly long title cannot overflow the position arithmetic; such a title
// runs off the window either way.
int HalfTextWidth(std::string_view text, int charWidth) {
  constexpr std::size_t kLongestPlaced = 1 << 16;
  const int length = static_cast<int>(std::min(text.size(), kLongestPlaced));
  return (length * charWidth) / 2;
}

}  // namespace

void qGraph::DrawTitles() {
  const int above = std::abs(RWindow.top - PlotTop);
  const int plotWidth = RectWidth(PlotRect);
  const RECT titleBox{PlotLeft + RoundToInt(0.15 * plotWidth), RWindow.top + RoundToInt(0.25 * above),
                      PlotRight - RoundToInt(0.15 * plotWidth), PlotTop - RoundToInt(0.25 * above)};
  const std::string_view title = TextOrEmpty(Title);
  DrawTextInRect(title, title, titleBox, 0, 1, 0, 0);

  if (AxisTitles == 0) return;
  // In 3-D the X title is centred under the front face of the box.
  const int right = ThreeD == 1 ? PlotRight - RoundToInt(0.2 * RectWidth(RWindow)) : PlotRight;
  const std::string_view xTitle = TextOrEmpty(XTitle);
  DrawText((PlotLeft + right) / 2 - HalfTextWidth(xTitle, CharWidth), PlotBottom + RoundToInt(2.75 * CharWidth),
           xTitle);
  const std::string_view yTitle = TextOrEmpty(YTitle);
  DrawText(PlotLeft - HalfTextWidth(yTitle, CharWidth), PlotTop - RoundToInt(3.33 * CharWidth), yTitle);
}

}  // namespace quorl
