// The Smith chart: chart geometry of a 400 x 300 plot area, the resistance
// circles and their labels, the reactance arcs clipped to the unit circle and
// labelled on both sides, the wavelength ring, impedances and reflection
// coefficients placed on the chart, non-square pixels, the pole z = -1, the
// wait cursor and the failure paths.

#include <quorl/graphs/smith_graph.h>
#include <quorl/platform/objects.h>
#include <quorl/platform/user_hooks.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/graph_fixture.h"
#include "graphs/refused_allocation.h"

namespace quorl {
namespace {

using testing::GraphOnCanvas;
using testing::Words;

// One text call read back from the recording log, with its position, its text and the escapement
// of the font that was selected when it was drawn.
struct Label {
  int x, y;
  std::string text;
  int escapement;  // of the font selected when it was drawn
};

// Every TextOut between lines [from, to) of the log, with its font's escapement.
std::vector<Label> Labels(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  std::vector<Label> labels;
  // Starts at 0, so text drawn before any font is selected in the range reports escapement 0.
  int escapement = 0;
  for (std::size_t i = from; i < to && i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    // The escapement is the fifth word of a font selection: "SelectObject Font 10 8 4500 ..."
    // gives 4500.
    if (w[0] == "SelectObject" && w[1] == "Font") escapement = std::stoi(w[4]);
    if (w[0] == "TextOut") {
      // The text runs from just after the first double quote to one character before the end of
      // the line, so the logged line must end with its closing quote: `TextOut 282 214 "1.0"`
      // gives 1.0.
      const std::size_t quote = lines[i].find('"');
      labels.push_back({std::stoi(w[1]), std::stoi(w[2]),
                        lines[i].substr(quote + 1, lines[i].size() - quote - 2), escapement});
    }
  }
  return labels;
}

// Returns the index of the first line at or after from that starts with prefix (rfind at position
// 0 is a starts-with test), or lines.size() when there is none, which is why callers compare the
// result with the size.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) return i;
  }
  return lines.size();
}

// A 572 x 428 window without legend: the plot area is 86..486 across and
// 64..364 down (400 x 300), so R = 150 about the centre (286, 214). The points
// are impedances r + jx where Z is -1, reflection coefficients (magnitude,
// angle) where it is 0.
struct SmithScene : GraphOnCanvas {
  // With equal third and fourth values PixelAspect is 1.0; the non-square test passes 192 and 96
  // and gets 2.0.
  explicit SmithScene(DeviceCaps caps = {640, 480, 96, 96})
      : GraphOnCanvas({0, 0, 572, 428}, RecordingOptions{8, 16, caps}) {
    descriptor.LegendMode = 2;
    descriptor.AutoScale = 1;
  }

  // Returns the graph after layout only, so tests can read its geometry or call a single drawing
  // step without running the whole pipeline.
  std::unique_ptr<qSmithGraph> LaidOut() { return GraphOnCanvas::LaidOut<qSmithGraph>(); }
};

// The radius is half the shorter side, 300 / 2 = 150, and the centre is the middle of the plot
// area: (86 + 200, 64 + 150) = (286, 214).
TEST(SmithGeometry, PlotAreaOf400By300GivesRadius150) {
  SmithScene scene;
  const auto graph = scene.LaidOut();
  EXPECT_EQ(graph->ChartRadius, 150);
  EXPECT_EQ(graph->ChartCenterX, 286);
  EXPECT_EQ(graph->ChartCenterY, 214);
  EXPECT_EQ(graph->PixelAspect, 1.0);
}

TEST(SmithGrid, ResistanceCirclesTouchTheRightEndAndTheSmallOnesAreLabelled) {
  SmithScene scene;
  const auto graph = scene.LaidOut();
  graph->DrawChartGrid();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // The clip onto the unit circle is selected only after the resistance circles and their labels,
  // so its index splits the resistance labels from the reactance ones.
  const std::size_t clip = IndexOf(lines, "SelectClipRgn Ellipse");
  const std::vector<std::string> arcs = scene.canvas.Calls("Arc");
  // Seven resistance circles come first, then twelve reactance arcs.
  ASSERT_EQ(arcs.size(), 7u + 12u);
  // An Arc whose start and end points coincide is logged as the whole ellipse. For resistance r
  // the circle's centre is cx + 150 r / (1 + r) and its radius 150 / (1 + r), so each passes
  // through the right end x = 436.
  EXPECT_EQ(arcs[0], "Arc 136 64 436 364 286 64 286 64") << "r = 0 is the unit circle";
  EXPECT_EQ(arcs[3], "Arc 286 139 436 289 361 139 361 139") << "r = 1: centre cx + 75, radius 75";
  EXPECT_EQ(arcs[6], "Arc 408 200 436 228 422 200 422 200") << "r = 10: centre cx + 136.4, radius 13.6";

  const std::vector<Label> labels = Labels(lines, 0, clip);
  std::vector<std::string> texts;
  for (const Label& l : labels) texts.push_back(l.text);
  // Only the first five circles are labelled; the larger resistances up to r = 10 have none.
  EXPECT_EQ(texts, (std::vector<std::string>{"0.0", "0.2", "0.5", "1.0", "2.0"}));
  // Just left of each circle's leftmost point, a quarter turn from horizontal.
  EXPECT_EQ(labels[0].x, 286 - 150 - 4);
  // labels[3] belongs to r = 1, whose leftmost point is 361 - 75 = 286, so the label sits at 282.
  EXPECT_EQ(labels[3].x, 361 - 75 - 4);
  for (const Label& l : labels) {
    EXPECT_EQ(l.y, 214);
    EXPECT_EQ(l.escapement, 4500);
  }
  // Matches the whole logged font selection, so a change in any of the label font's fields, its
  // face name included, fails here.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SelectObject Font 10 8 4500 0 400 0 0 0 0 4 0 2 4 \"Arial\""),
            lines.end());
}

TEST(SmithGrid, ReactanceArcsAreClippedToTheUnitCircle) {
  SmithScene scene;
  const auto graph = scene.LaidOut();
  graph->DrawChartGrid();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // The clip ellipse is the unit circle's box, so any part of a reactance arc outside the chart is
  // cut off.
  const std::size_t clip = IndexOf(lines, "SelectClipRgn Ellipse 136 64 436 364");
  // Searching from the clip index picks the release that belongs to this clip.
  const std::size_t unclip = IndexOf(lines, "SelectClipRgn None", clip);
  ASSERT_LT(clip, lines.size());
  ASSERT_LT(unclip, lines.size());
  // Keeps only the calls made strictly between selecting the clip and releasing it.
  std::vector<std::string> inside(lines.begin() + static_cast<long>(clip) + 1,
                                  lines.begin() + static_cast<long>(unclip));
  // x = -10 and +10 (centres 15 below and above the right end), ..., and the
  // real axis last.
  EXPECT_EQ(inside.front(), "Arc 421 214 451 244 436 214 436 214");
  // For reactance x the arc's radius is 150 / |x| and its centre lies that far above (x > 0) or
  // below (x < 0) the right end: x = +10 gives radius 15 centred at (436, 199), box 421..451 by
  // 184..214.
  EXPECT_EQ(inside[1], "Arc 421 184 451 214 436 184 436 184");
  // Radius 150 / 0.2 = 750, centre (436, 214 + 750) = (436, 964), so the box is 436 - 750 = -314
  // to 1186 across and 964 - 750 = 214 to 1714 down.
  EXPECT_EQ(inside[10], "Arc -314 214 1186 1714 436 214 436 214") << "x = -0.2: radius 750, below";
  EXPECT_EQ(std::vector<std::string>(inside.end() - 2, inside.end()),
            (std::vector<std::string>{"MoveTo 136 214", "LineTo 436 214"}));
  // Twelve arcs and the two-call real axis; no text is drawn while the clip is on.
  EXPECT_EQ(inside.size(), 12u + 2u);
  // The DC holds no clip afterwards, matching the state it had before drawing.
  EXPECT_EQ(scene.canvas.Dc()->State().clip, nullptr) << "the caller's DC had no clip and gets none back";
}

TEST(SmithGrid, ReactanceLabelsAppearAboveAndBelowExceptForTen) {
  SmithScene scene;
  const auto graph = scene.LaidOut();
  graph->DrawChartGrid();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // Everything after the clip release is reactance labelling.
  const std::vector<Label> labels = Labels(lines, IndexOf(lines, "SelectClipRgn None"), lines.size());
  // Five values each above and below the axis; the x = +-10 arcs get no label.
  ASSERT_EQ(labels.size(), 10u);
  for (const char* text : {"0.2", "0.5", "1.0", "2.0", "5.0"}) {
    const auto above = std::count_if(labels.begin(), labels.end(),
                                     [&](const Label& l) { return l.text == text && l.y < 214; });
    const auto below = std::count_if(labels.begin(), labels.end(),
                                     [&](const Label& l) { return l.text == text && l.y > 214; });
    EXPECT_EQ(above, 1) << text;
    EXPECT_EQ(below, 1) << text;
  }
  // x = +-1 meet the unit circle straight above and below the centre, 1.5
  // characters inside the rim; the text runs along the tangent.
  EXPECT_EQ(labels[4].text, "1.0");
  // 138 = 150 - 12, the rim less the inset of the existing comment; below the centre for
  // labels[4].
  EXPECT_EQ((POINT{labels[4].x, labels[4].y}), (POINT{286, 214 + 138}));
  EXPECT_EQ(labels[4].escapement, 1800);
  EXPECT_EQ((POINT{labels[5].x, labels[5].y}), (POINT{286, 214 - 138}));
  EXPECT_EQ(labels[5].escapement, 3600);
}

TEST(SmithRing, TicksAndWavelengthsRoundTheChart) {
  SmithScene scene;
  const auto graph = scene.LaidOut();
  // Draws only the ring, without the grid, so every arc, tick and label in the log belongs to it.
  graph->DrawWavelengthScale();
  const std::vector<std::string> lines = scene.canvas.Lines();
  // A single full ellipse of radius 180 about (285, 214): box 105..465 by 34..394.
  EXPECT_EQ(scene.canvas.Calls("Arc"), std::vector<std::string>{"Arc 105 34 465 394 285 34 285 34"});
  // Ten ticks, each logged as a MoveTo followed by its LineTo.
  EXPECT_EQ(scene.canvas.Calls("MoveTo").size(), 10u);
  // The first tick lies on the horizontal through the centre at the right and runs inward from 470
  // to 462.
  EXPECT_EQ(lines[IndexOf(lines, "MoveTo")] + " " + lines[IndexOf(lines, "MoveTo") + 1], "MoveTo 470 214 LineTo 462 214");

  // Two labels per tick, the inside one first, as labels[0] and labels[1] show.
  const std::vector<Label> labels = Labels(lines, 0, lines.size());
  ASSERT_EQ(labels.size(), 20u);
  // At the right: 0.00 inside the ring, 0.50 outside; at the left 0.25 twice.
  EXPECT_EQ(labels[0].text, "0.00");
  // Inside labels sit 164 pixels from the centre, outside ones 196.
  EXPECT_EQ((POINT{labels[0].x, labels[0].y}), (POINT{286 + 164, 214}));
  EXPECT_EQ(labels[1].text, "0.50");
  EXPECT_EQ((POINT{labels[1].x, labels[1].y}), (POINT{286 + 196, 214}));
  EXPECT_EQ(labels[0].escapement, 2700);
  for (const int i : {10, 11}) {
    EXPECT_EQ(labels[i].text, "0.25");
    EXPECT_EQ(labels[i].y, 214);
    EXPECT_EQ(labels[i].escapement, 4500);
  }
  EXPECT_EQ(labels[10].x, 286 - 164);
  EXPECT_EQ(labels[11].x, 286 - 196);
  EXPECT_EQ(labels[19].text, "0.05") << "the last outside label";
}

TEST(SmithPoints, ImpedancesAndReflectionCoefficientsLandOnTheChart) {
  SmithScene scene;
  // 1 + j0 (matched: the centre), 0 + j1 (the top), polar (1, 0) (the right
  // end), 0 + j0 (short: the left end), polar (0.5, pi/2).
  scene.SetPoints({1, 0, 1, 0, 0.5}, {0, 1, 0, 0, 1.57079635}, {-1, -1, 0, -1, 0}, {1, 1, 1, 1, 1});
  const auto graph = scene.LaidOut();
  // The pixel arrays are read only after ScaleData has returned 1.
  ASSERT_EQ(graph->ScaleData(), 1);
  // An impedance z goes to the reflection coefficient (z - 1) / (z + 1): z = j gives (j - 1) / (j
  // + 1) = j, the top (286, 64); z = 0 gives -1, the left end (136, 214).
  const POINT expected[] = {{286, 214}, {286, 64}, {436, 214}, {136, 214}, {286, 139}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ((POINT{graph->XPixels[i], graph->YPixels[i]}), expected[i]) << i;
}

TEST(SmithPoints, NonSquarePixelsStretchEveryEllipseAndPoint) {
  // Horizontal 192 against vertical 96 gives PixelAspect 2.0, which doubles every vertical
  // distance on the chart.
  SmithScene scene({640, 480, 192, 96});
  scene.SetPoints({0}, {1}, {-1}, {1});
  const auto graph = scene.LaidOut();
  EXPECT_EQ(graph->PixelAspect, 2.0);
  graph->DrawChartGrid();
  ASSERT_EQ(graph->ScaleData(), 1);
  graph->DrawWavelengthScale();
  // z = j lies at the top of the chart, now 2 * 150 = 300 pixels above the centre.
  EXPECT_EQ((POINT{graph->XPixels[0], graph->YPixels[0]}), (POINT{286, 214 - 300}));
  const std::vector<std::string> lines = scene.canvas.Lines();
  const std::vector<std::string> arcs = scene.canvas.Calls("Arc");
  EXPECT_EQ(arcs[0], "Arc 136 -86 436 514 286 -86 286 -86");
  EXPECT_EQ(arcs[3], "Arc 286 64 436 364 361 64 361 64");
  // The ring's vertical semi-axis doubles from 180 to 360 while the horizontal one stays 180.
  EXPECT_EQ(arcs.back(), "Arc 105 -146 465 574 285 -146 285 -146");
  EXPECT_LT(IndexOf(lines, "SelectClipRgn Ellipse 136 -86 436 514"), lines.size());
  // Every tick of the ring sits on the stretched ring.
  const std::size_t ring = IndexOf(lines, "Arc 105 -146");
  for (std::size_t i = IndexOf(lines, "MoveTo", ring); i < lines.size(); i = IndexOf(lines, "MoveTo", i + 1)) {
    const std::vector<std::string> from = Words(lines[i]);
    const std::vector<std::string> to = Words(lines[i + 1]);
    // The tick's midpoint relative to the centre; divided by the semi-axes 180 and 360 it must lie
    // on the unit circle within 1%. The first tick's midpoint is x = 466, giving 180 / 180 = 1.
    const double mx = (std::stoi(from[1]) + std::stoi(to[1])) / 2.0 - 286;
    const double my = (std::stoi(from[2]) + std::stoi(to[2])) / 2.0 - 214;
    EXPECT_NEAR(std::hypot(mx / 180, my / 360), 1.0, 0.01) << lines[i];
  }
}

TEST(SmithPoints, ThePoleHasNoPlaceButItsNeighboursDo) {
  SmithScene scene;
  // z = 1, then z = -1 (reflection infinite), then z = -1 + j1 (reflection 1 + 2j, outside).
  scene.SetPoints({1, -1, -1}, {0, 0, 1}, {-1, -1, -1}, {30, 30, 30});
  scene.descriptor.DrawLines = 1;
  scene.descriptor.DrawMarkers = 1;
  // Kept to show that drawing leaves the caller's x values, and the pointer to them, as they were.
  const std::vector<double> givenX = scene.xs;
  DrawSmithGraph(&scene.descriptor);
  EXPECT_EQ(scene.canvas.Calls("Polygon"),
            (std::vector<std::string>{"Polygon 286 214 282 222 290 222", "Polygon 436 -86 432 -78 440 -78"}));
  EXPECT_EQ(scene.xs, givenX);
  EXPECT_EQ(scene.descriptor.XData, scene.xs.data());
}

TEST(SmithPoints, SeriesAreJoinedByTheBasePlotterWithoutClipping) {
  SmithScene scene;
  // Series 1 has the centre and the top; series 2 polar points of magnitude 0.5 at angles 0 and
  // pi, at x = 361 and 211.
  scene.SetPoints({1, 0, 0.5, 0.5}, {0, 1, 0, 3.14159265}, {-1, -1, 0, 0}, {1, 1, 2, 2});
  scene.descriptor.DrawLines = 1;
  scene.descriptor.AutoScale = 0;
  DrawSmithGraph(&scene.descriptor);
  const std::vector<std::string> lines = scene.canvas.Lines();
  // The selection of the first series' pen marks where plotting begins.
  const std::size_t plot = IndexOf(lines, "SelectObject Pen Solid 0 #000080");  // series pen 0
  ASSERT_LT(plot, lines.size());
  const std::vector<std::string> rest(lines.begin() + static_cast<long>(plot), lines.end());
  EXPECT_NE(std::find(rest.begin(), rest.end(), "MoveTo 286 64"), rest.end());
  EXPECT_NE(std::find(rest.begin(), rest.end(), "LineTo 286 214"), rest.end());
  EXPECT_NE(std::find(rest.begin(), rest.end(), "MoveTo 211 214"), rest.end());
  EXPECT_NE(std::find(rest.begin(), rest.end(), "LineTo 361 214"), rest.end());
  // No clip is selected while the series are drawn, so lines are not cut at the rim.
  EXPECT_EQ(std::count_if(rest.begin(), rest.end(), [](const std::string& l) { return l.rfind("SelectClipRgn", 0) == 0; }),
            0);
}

// ---- Pipeline, cursor and failures ----------------------------------------

struct CursorLog {
  // Each wait-cursor argument in the order the hooks received it.
  std::vector<bool> calls;
  std::vector<std::string> messages;
  // The lambdas hold this, so the log must outlive the hooks that are installed from it.
  UserHooks Hooks() {
    UserHooks hooks;
    hooks.showWaitCursor = [this](bool busy) { calls.push_back(busy); };
    hooks.showError = [this](std::string_view m) { messages.emplace_back(m); };
    return hooks;
  }
};

TEST(SmithPipeline, WaitCursorCallsComeInPairs) {
  struct Case {
    const char* name;
    int series;
    bool dc;
    std::vector<bool> cursor;
    std::vector<std::string> messages;
  };
  // A normal draw, a null HDC and one series more than the limit of ten.
  const Case cases[] = {
      {"drawn", 2, true, {true, false}, {}},
      {"no DC", 2, false, {true, false}, {"Error--HDC Invalid or Not Set!"}},
      {"too many series", 11, true, {}, {"Too Many Data Groups!"}},
  };
  for (const Case& c : cases) {
    SmithScene scene;
    std::vector<int> codes;
    // Codes 1 to n give n distinct series.
    for (int s = 0; s < c.series; ++s) codes.push_back(s + 1);
    scene.SetPoints(std::vector<double>(codes.size(), 0.5), std::vector<double>(codes.size(), 0.0),
                    std::vector<double>(codes.size(), 0.0), codes);
    if (!c.dc) scene.descriptor.HDC = nullptr;
    CursorLog log;
    // Compared with the count after drawing, so any object left alive fails the case.
    const int live = GdiObject::LiveCount();
    {
      // The hooks are installed only for the duration of the block.
      const ScopedUserHooks hooks(log.Hooks());
      DrawSmithGraph(&scene.descriptor);
    }
    EXPECT_EQ(log.calls, c.cursor) << c.name;
    EXPECT_EQ(log.messages, c.messages) << c.name;
    EXPECT_EQ(GdiObject::LiveCount(), live) << c.name;
    // With too many series the refusal comes before any drawing and before the wait cursor.
    if (c.series > 10) {
      EXPECT_TRUE(scene.canvas.Lines().empty()) << c.name;
    }
  }
}

TEST(SmithPipeline, RefusedCoordinatesLeaveOnlyThePointsOut) {
  SmithScene scene;
  scene.SetPoints({1, 0, 1, 0.5}, {0, 1, 0, 1}, {-1, -1, 0, 0}, {30, 30, 31, 31});
  scene.descriptor.DrawMarkers = 1;
  scene.descriptor.DrawLines = 1;
  scene.descriptor.Title = "Smith";
  testing::ErrorCapture errors;
  {
    // The refused size matches five ints, one more than the four points.
    const testing::ScopedAllocationRefusal refusal(sizeof(int) * (4 + 1));
    DrawSmithGraph(&scene.descriptor);
    EXPECT_EQ(refusal.Refused(), 1);
  }
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Insufficient Memory--Smith Graph"});
  // The grid's 19 arcs and the ring's one still appear after the refusal.
  EXPECT_EQ(scene.canvas.Calls("Arc").size(), 7u + 12u + 1u) << "grid and ring";
  EXPECT_TRUE(scene.canvas.Calls("Polygon").empty()) << "no markers";
  const std::vector<std::string> texts = scene.canvas.Calls("TextOut");
  // The title is drawn exactly once even though the points failed.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("\"Smith\"") != std::string::npos; }),
            1)
      << "the title";
}

TEST(SmithPipeline, CallersClipAndToolsComeBack) {
  SmithScene scene;
  scene.SetPoints({0.5}, {0}, {0}, {1});
  // The handle is deleted right after selection; the test then expects the DC's clip box to remain
  // this rectangle after drawing.
  HRGN callerClip = CreateRectRgn(10, 20, 500, 400);
  scene.canvas.Dc()->SelectClipRgn(callerClip);
  DeleteObject(callerClip);
  // The previous pen is kept so the DC can be handed back as it was at the end of the test.
  const HGDIOBJ pen = scene.canvas.Dc()->SelectObject(GetStockObject(StockObject::WhitePen));
  DrawSmithGraph(&scene.descriptor);
  // Both the caller's clip and the caller's pen must be in place after DrawSmithGraph returns.
  EXPECT_EQ(scene.canvas.Dc()->GetClipBox(), (RECT{10, 20, 500, 400}));
  EXPECT_EQ(static_cast<const GdiObject*>(scene.canvas.Dc()->State().pen), GetStockObject(StockObject::WhitePen));
  scene.canvas.Dc()->SelectObject(pen);
}

}  // namespace
}  // namespace quorl
