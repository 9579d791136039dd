// The legend box: a framed box with one entry per series (at most ten), each a
// colour swatch or a line sample with its markers, and the series name. All
// names share one font, chosen by fitting the longest name.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorl {

namespace {

constexpr int kMaxEntries = 10;
constexpr std::size_t kLongestSample = 80;
// The search for where a series starts stops at this point index.
constexpr int kSeriesWalkLimit = 1024;

// Length of `text`, counted up to `limit`: a longer (or unterminated) text is
// never read past its first `limit` characters.
std::size_t BoundedLength(const char* text, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && text[length] != '\0') ++length;
  return length;
}

// Where the entries of one legend go: side by side below the plot area, or
// stacked down the box at the left.
struct EntryLayout {
  bool below = false;
  int rowHeight = 0;
  int swatchWidth = 0;
  int sampleDrop = 0;  // from the entry's top to its line sample
  int x = 0;           // left edge of entry 0's swatch
  int xStep = 0;       // below: from one entry to the next
  int y = 0;           // top of entry 0's swatch
  int rowGap = 0;      // left: the gap above every row
  RECT text{};         // entry 0's name box: its top and bottom below, its left and right at the left

  int Left(int i) const { return x + i * xStep; }
  int Top(int i) const { return below ? y : y + i * rowHeight + (i + 1) * rowGap; }
  RECT TextBox(int i) const {
    if (below) return RECT{Left(i), text.top, Left(i) + swatchWidth, text.bottom};
    return RECT{text.left, Top(i) + RoundToInt(0.15 * rowHeight), text.right, Top(i) + RoundToInt(0.85 * rowHeight)};
  }
};

// The entries' places in the adjusted LegendRect of `g`.
EntryLayout LayOutEntries(const qGraph& g, bool below, int entriesWidth, double gap) {
  const POINT centre = RectCenter(g.LegendRect);
  const int width = RectWidth(g.LegendRect);
  const int height = RectHeight(g.LegendRect);
  const int windowHeight = RectHeight(g.RWindow);
  EntryLayout layout;
  layout.below = below;
  if (below) {
    layout.rowHeight = RoundToInt(0.5 * height);
    layout.swatchWidth = RoundToInt(0.07 * RectWidth(g.RWindow));
    layout.sampleDrop = layout.rowHeight / 4;
    layout.x = centre.x - entriesWidth / 2;
    layout.xStep = RoundToInt(layout.swatchWidth + gap);
    layout.y = centre.y - RoundToInt(0.1 * height);
    layout.text.top = g.LegendRect.top + RoundToInt(0.15 * height);
    layout.text.bottom = g.LegendRect.top + RoundToInt(0.325 * height);
  } else {
    layout.rowHeight = RoundToInt(0.05 * windowHeight);
    layout.swatchWidth = RoundToInt(0.333 * width);
    layout.sampleDrop = layout.rowHeight / 2;
    layout.x = centre.x - g.CharWidth / 2 - layout.swatchWidth;
    layout.y = g.LegendRect.top;
    layout.rowGap = RoundToInt(0.5 * 0.05 * windowHeight);
    layout.text.left = centre.x + RoundToInt(0.05 * width);
    layout.text.right = g.LegendRect.right - RoundToInt(0.05 * width);
  }
  return layout;
}

// The first point of the series after the one that starts at `first`: the walk
// compares raw codes and never passes the last point or the walk limit.
int NextSeriesStart(const qGraph& g, int first) {
  int j = first;
  if (g.PointCodes != nullptr) {
    while (j < kSeriesWalkLimit && j + 1 < g.NPoints && g.PointCodes[j + 1] == g.PointCodes[j]) ++j;
  }
  return j + 1;
}

// The swatch of entry `series`: a filled box when the graph paints with
// brushes, else a line in the series pen with the series' marker at both ends.
void DrawLegendSwatch(qGraph& g, int series, int firstPoint, int x0, int y, const EntryLayout& layout) {
  if (g.BrushesMade != 0) {
    g.DrawBox3D(x0, y, x0 + layout.swatchWidth, y + layout.rowHeight, 0, g.SeriesBrushes[series], g.AxisPen);
    return;
  }
  const int yl = y + layout.sampleDrop;
  g.HDC->SelectObject(g.SeriesPens[series]);
  g.DrawLine(x0, yl, x0 + layout.swatchWidth, yl);
  // A legend may show more series than there are points; those get no marker.
  const bool hasCode = g.PointCodes != nullptr && firstPoint < g.NPoints;
  if (g.DrawMarkers != 0 && hasCode) {
    const int code = g.PointCodes[firstPoint];
    g.DrawMarker(x0, yl - g.CharWidth / 2, code);
    g.DrawMarker(x0 + layout.swatchWidth, yl - g.CharWidth / 2, code);
  }
}

}  // namespace

std::string qGraph::LongestLegendSample() const {
  const int shown = std::clamp(SeriesCount, 0, kMaxEntries);
  std::size_t longest = 0;
  for (int i = 0; i < shown; ++i) {
    // A missing name counts as empty.
    if (Legends[i] != nullptr) longest = std::max(longest, BoundedLength(Legends[i], kLongestSample));
  }
  return std::string(longest, 'A');
}

void qGraph::DrawLegend() {
  if (LegendMode == 2) return;
  // Any placement other than "below" is the one at the left, as in the layout.
  const bool below = LegendMode == 1;
  const int n = SeriesCount;
  const int windowWidth = RectWidth(RWindow);
  const int windowHeight = RectHeight(RWindow);
  const POINT windowCentre = RectCenter(RWindow);
  const double gap = 0.07 * 0.375 * windowWidth;  // between entries placed side by side
  const int entriesWidth = RoundToInt(0.07 * windowWidth * n + gap * (n - 1));

  if (below) {
    const int half = entriesWidth / 2 + 3 * CharWidth;
    LegendRect.left = windowCentre.x - half;
    LegendRect.right = windowCentre.x + half;
  } else {
    const int boxHeight = RoundToInt((1.5 * n + 0.5) * 0.05 * windowHeight);
    LegendRect.top = windowCentre.y - boxHeight / 2;
    LegendRect.bottom = windowCentre.y + boxHeight / 2;
  }
  LegendWork = LegendRect;
  // Graphs that draw their legend before anything else still need the pens.
  if (PensMade == 0) MakePens();
  DrawRectOutline(LegendRect);
  HDC->SetTextColor(ForeColor);
  const std::string sample = LongestLegendSample();

  const EntryLayout layout = LayOutEntries(*this, below, entriesWidth, gap);
  int firstPoint = 0;  // first point of the series of the current entry
  for (int i = 0; i < n && i < kMaxEntries; ++i) {
    if (i > 0) firstPoint = NextSeriesStart(*this, firstPoint);
    DrawLegendSwatch(*this, i, firstPoint, layout.Left(i), layout.Top(i), layout);
    // Callers give every shown series a name; a missing one is drawn as an empty name.
    const std::string_view name = Legends[i] != nullptr ? std::string_view(Legends[i]) : std::string_view();
    DrawTextInRect(sample, name, layout.TextBox(i), 1, 0, 0, 0);
  }
}

}  // namespace quorl
