// The sample data the scenes pin down: exact values, counts and codes.

#include "demo_canvas.h"

#include "scenes/scenes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quorl::testing {
namespace {

TEST(FunctionScene, HundredthXIsTenWhileItsYComesFromTheRunningX) {
  DemoCanvas canvas;
  canvas.Paint(302);
  const demo::DemoState& state = canvas.State();
  // The running x after 99 steps, summed the same way.
  double running = -10.0;
  // Adding the step 99 times accumulates rounding, so running ends slightly above 10.0; the scene
  // stores exactly 10.0 as the hundredth x but computes that point's y from the drifted value.
  for (int step = 0; step < 99; ++step) running += 0.20202020202020202;
  ASSERT_GT(running, 10.0);

  const struct {
    int first;
    double k;
    int code;
  } curves[] = {{0, 1.0, '*'}, {100, 2.0, '+'}, {200, 4.0, 'o'}};
  for (const auto& curve : curves) {
    SCOPED_TRACE(curve.first);
    EXPECT_EQ(state.DemoX[curve.first], -10.0);
    EXPECT_LT(state.DemoX[curve.first + 98], 10.0);
    EXPECT_EQ(state.DemoX[curve.first + 99], 10.0);
    EXPECT_EQ(state.DemoY[curve.first + 99], curve.k * std::sin(running) / running);
    // This inequality shows that the check above really tells the drifted x apart from 10.0.
    EXPECT_NE(state.DemoY[curve.first + 99], curve.k * std::sin(10.0) / 10.0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(state.DemoCodes[curve.first + i], curve.code);
  }
}

// The first numbers of the C runtime's rand() from its fixed seed 1.
constexpr int kFirstRandomNumbers[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};

TEST(ScatterScene, FirstPaintAfterStartDrawsTheSeededPoints) {
  DemoCanvas canvas;
  const auto firstPaint = canvas.Paint(501);
  const demo::DemoState& state = canvas.State();
  // Seed 1 yields 41 first, so DemoY[0] is 41 % 20 + 0 + 50 = 51; from index 4 on, i / 4 adds 1,
  // e.g. DemoY[4] is 19169 % 20 + 1 + 50 = 60.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(state.DemoY[i], kFirstRandomNumbers[i] % 20 + i / 4 + 50.0) << i;
  }
  for (int i = 0; i <= 100; ++i) {
    EXPECT_EQ(state.DemoX[i], i);
    EXPECT_EQ(state.DemoZ[i], state.DemoY[i] - i);
    // Codes change every ten points, from 'A' for points 0 to 9 up to 'K' for point 100.
    EXPECT_EQ(state.DemoCodes[i], 'A' + i / 10);
  }
  // 101 numbers are drawn but 100 points passed: 100 dots of 3 x 3 pixels.
  EXPECT_EQ(LinesStartingWith(firstPaint, "SetPixel").size(), 900u);

  // A new canvas has a fresh state whose generator starts again from the same seed, so its first
  // paint repeats the first one line for line.
  DemoCanvas restarted;
  EXPECT_EQ(restarted.Paint(501), firstPaint);
}

TEST(ScatterScene, EveryPaintDrawsTheNext101Numbers) {
  for (const int id : {501, 502}) {
    SCOPED_TRACE(id);
    DemoCanvas canvas;
    const auto first = canvas.Paint(id);
    // A default RuntimeRandom advanced 101 times must end in the same state as the scene's
    // generator after one paint.
    demo::RuntimeRandom expected;
    for (int i = 0; i < 101; ++i) expected.Next();
    EXPECT_EQ(canvas.State().Random.state, expected.state);
    const auto second = canvas.Paint(id);
    // The second paint continues the same stream, so it draws different points.
    EXPECT_NE(second, first);
  }
}

TEST(BarScenes, SteppedSineValuesAndCodes) {
  // The level drops one index after the series changes.
  constexpr int kLevel[30] = {6, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 3, 3,
                              3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
  for (const int id : {801, 802, 101, 102}) {
    SCOPED_TRACE(id);
    DemoCanvas canvas;
    canvas.Paint(id);
    for (int i = 0; i < 30; ++i) {
      // At i = 6 the level is 5, so DemoY[6] is 3 sin(16.2) + 50; codes advance every six points,
      // so 'A' covers 0 to 5 and 'E' covers 24 to 29.
      EXPECT_EQ(canvas.State().DemoY[i], 3 * std::sin(2.7 * i) + 10.0 * kLevel[i]) << i;
      EXPECT_EQ(canvas.State().DemoCodes[i], 'A' + i / 6) << i;
    }
  }
}

TEST(BarScenes, TwoDimensionalPassesThreeSeriesAndThreeDimensionalFive) {
  DemoCanvas canvas;
  canvas.Paint(801);
  // The 2-D graph passes 18 of the 30 points, three series of six, while the 3-D graph passes all
  // 30.
  EXPECT_EQ(canvas.State().PrintDescriptor.NPoints, 18);
  EXPECT_EQ(canvas.State().PrintDescriptor.ThreeD, 0);
  canvas.Paint(802);
  EXPECT_EQ(canvas.State().PrintDescriptor.NPoints, 30);
  EXPECT_EQ(canvas.State().PrintDescriptor.ThreeD, 1);
  EXPECT_STREQ(canvas.State().PrintDescriptor.XLabels[11], "Dec");
  // The label list ends with a null right after its twelfth entry.
  EXPECT_EQ(canvas.State().PrintDescriptor.XLabels[12], nullptr);
}

TEST(AreaScenes, WedgesAndRibbonsPlaceEachSeriesOnZeroToFive) {
  DemoCanvas canvas;
  canvas.Paint(102);
  // In scene 102 each series of six points takes x from 0 to 5, as i % 6 gives.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(canvas.State().DemoX[i], i % 6) << i;
  canvas.Paint(103);
  // Scene 103 then fills points 0 to 50 with a damped sine, all in series 'A'.
  for (int i = 0; i <= 50; ++i) {
    EXPECT_EQ(canvas.State().DemoY[i], std::exp(-0.01 * i) * std::sin(0.2 * i)) << i;
    EXPECT_EQ(canvas.State().DemoCodes[i], 'A');
  }
}

TEST(PieScenes, ExplodedSlicesAndSliceCounts) {
  const struct {
    int id;
    std::array<int, 8> codes;
    const char* lastLegend;    // the legend of the last slice passed
    const char* firstUnused;   // the first legend not shown, or null
  } cases[] = {
      {901, {0, 0, 0, 0, 0, 0, 0, 0}, "Atlanta", "Honolulu"},
      {903, {0, 0, 0, 1, 1, 1, 1, 1}, "Atlanta", "Honolulu"},
      {904, {0, 0, 1, 1, 1, 1, 1, 1}, "Atlanta", "Honolulu"},
      {1101, {0, 0, 0, 0, 0, 0, 0, 0}, "San Diego", "Nashville"},
      {1102, {0, 0, 0, 0, 0, 0, 0, 0}, "Atlanta", "Honolulu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    DemoCanvas canvas;
    const auto lines = canvas.Paint(c.id);
    for (int i = 0; i < 8; ++i) {
      // A code of 1 marks an exploded slice: 903 explodes the last five slices and 904 the last
      // six.
      EXPECT_EQ(canvas.State().DemoCodes[i], c.codes[i]) << i;
      // Every slice is 12.5, so the eight slices total 100.
      EXPECT_EQ(canvas.State().DemoY[i], 12.5);
    }
    auto legend = [&](const char* name) {
      return !LinesContaining(lines, "TextOut", std::string("\"") + name + "\"").empty();
    };
    // One legend that must appear and the next one that must not together pin how many slices the
    // scene passes.
    EXPECT_TRUE(legend(c.lastLegend));
    EXPECT_FALSE(legend(c.firstUnused));
  }
}

TEST(MultipleScene, OddClientSizeGivesTheExtraPixelToTheRightAndBottomQuadrants) {
  // A size of 801 x 601 splits at 400 and 300: the left and top quadrants get the floor of half,
  // and the right and bottom ones get the extra pixel.
  DemoCanvas canvas(801, 601);
  const auto lines = canvas.Paint(1001);
  const std::vector<std::string> expected = {
      "FillRect 0 0 400 300 Brush Solid #008000",
      "FillRect 400 0 801 300 Brush Solid #800000",
      "FillRect 0 300 400 601 Brush Solid #000080",
      "FillRect 400 300 801 601 Brush Solid #800080",
  };
  std::vector<std::string> backgrounds;
  // Only the four quadrant backgrounds are kept, in drawing order, so other fills inside the
  // graphs do not disturb the comparison.
  for (const std::string& line : LinesStartingWith(lines, "FillRect")) {
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) backgrounds.push_back(line);
  }
  EXPECT_EQ(backgrounds, expected);
  for (const char* title : {"Bar Graph #1", "Bar Graph #2", "Bar Graph #3", "Bar Graph #4"}) {
    EXPECT_EQ(LinesContaining(lines, "TextOut", title).size(), 1u) << title;
  }
  // Sixteen points: DemoY runs from 1 to 16 and the codes change every four points.
  EXPECT_EQ(canvas.State().DemoCount, 16);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(canvas.State().DemoY[k], k + 1.0);
    EXPECT_EQ(canvas.State().DemoCodes[k], 'A' + k / 4);
  }
}

TEST(SurfaceScenes, DiscreteGridSpansExactlyMinusTenToTen) {
  DemoCanvas canvas;
  canvas.Paint(403);
  const demo::DemoState& state = canvas.State();
  // The 510 points are ten rows of 51.
  ASSERT_EQ(state.DemoCount, 510);
  EXPECT_EQ(state.DemoX[0], -10.0);
  EXPECT_EQ(state.DemoY[0], -10.0);
  // The last x of a row is computed rather than assigned, so it is only near 10, while the first x
  // and y are exactly -10.
  EXPECT_NEAR(state.DemoX[50], 10.0, 1e-12);
  EXPECT_NEAR(state.DemoY[509], 10.0, 1e-12);
  for (int n = 0; n < 510; ++n) {
    // The row n / 51 fixes both the code and a shared y; e.g. n = 52 is row 1, with code 'B' and
    // the y of DemoY[51].
    const int row = n / 51;
    EXPECT_EQ(state.DemoCodes[n], 'A' + row);
    EXPECT_EQ(state.DemoY[n], state.DemoY[row * 51]);
    EXPECT_GE(state.DemoX[n], -10.0);
    EXPECT_LE(state.DemoX[n], 10.0 + 1e-12);
    const double x = state.DemoX[n];
    const double y = state.DemoY[n];
    EXPECT_EQ(state.DemoZ[n], std::sin(0.5 * std::sqrt(x * x + y * y)));
  }
}

TEST(SurfaceScenes, FormulaTitleShowsTheFormulaUpperCased) {
  DemoCanvas canvas;
  const auto first = canvas.Paint(401);
  EXPECT_EQ(LinesContaining(first, "TextOut", "\"SIN(0.5 * SQRT(X * X + Y * Y))\"").size(), 1u);
  // No line may carry the lower-case formula, so the title is drawn only from the upper-cased
  // text.
  for (const std::string& line : first) EXPECT_EQ(line.find("sin(0.5"), std::string::npos) << line;

  // The same surface after a scene that left another point count behind.
  canvas.Paint(403);
  // Scene 403 leaves DemoCount at 510, and repainting 401 must still match its first paint, so 401
  // does not depend on a count left by another scene.
  EXPECT_EQ(canvas.State().DemoCount, 510);
  EXPECT_EQ(canvas.Paint(401), first);
}

TEST(XYScenes, SelectableDivisionsDrawTheSameData) {
  DemoCanvas sample;
  sample.Paint(301);
  DemoCanvas custom;
  custom.Paint(1201);
  const GraphDescriptor& a = sample.State().PrintDescriptor;
  const GraphDescriptor& b = custom.State().PrintDescriptor;
  ASSERT_EQ(a.NPoints, 13);
  ASSERT_EQ(b.NPoints, 13);
  // Both scenes pass the same 13 points, and the checks below show that only the division and
  // label settings differ.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(a.XData[i], b.XData[i]);
    EXPECT_EQ(a.YData[i], b.YData[i]);
    EXPECT_EQ(a.PointCodes[i], b.PointCodes[i]);
  }
  EXPECT_STREQ(a.Title, "Sample X/Y Graph");
  EXPECT_STREQ(b.Title, "Custom Axis Formats!");
  EXPECT_EQ((std::array{a.XDivisions, a.YDivisions, a.LabelFormat, a.LabelDigits}), (std::array{-1, -1, 0, 0}));
  EXPECT_EQ((std::array{b.XDivisions, b.YDivisions, b.LabelFormat, b.LabelDigits}), (std::array{10, 2, 2, 2}));
  // Everything else is the same.
  EXPECT_EQ((std::array{a.XMin, a.XMax, a.YMin, a.YMax}), (std::array{b.XMin, b.XMax, b.YMin, b.YMax}));
  EXPECT_EQ((std::array{a.BackColor, a.ForeColor}), (std::array{b.BackColor, b.ForeColor}));
  EXPECT_EQ((std::array{a.DrawLines, a.DrawMarkers, a.DrawGrid, a.GradientMode, a.GradientColors}),
            (std::array{b.DrawLines, b.DrawMarkers, b.DrawGrid, b.GradientMode, b.GradientColors}));
}

// Scenes that ignore the gradient option draw the same either way; the others
// switch between a plain and a graded background.
TEST(Scenes, GradientOptionChangesExactlyTheScenesThatHonourIt) {
  for (const int id : demo::kSceneIds) {
    SCOPED_TRACE(id);
    DemoCanvas withGradient;
    DemoCanvas plain;
    // The two canvases differ only in UseGradient, so comparing their paints shows whether a scene
    // reads the option.
    plain.State().UseGradient = 0;
    // Both canvases start from a fresh generator, so the random scenes 501 and 502 draw the same
    // points on each and can compare equal.
    const bool ignoresOption = id == 302 || id == 501 || id == 502 || id == 1001;
    EXPECT_EQ(withGradient.Paint(id) == plain.Paint(id), ignoresOption);
  }
}

}  // namespace
}  // namespace quorl::testing
