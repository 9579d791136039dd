// The free helpers: rounding to device units, rectangle measures, the colour
// table, the error box and the wait cursor.

#include "support/test_support.h"

#include <quorl/core/surface.h>
#include <quorl/platform/user_hooks.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace quorl {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RoundCase {
  double x;
  int rounded;
  int truncated;
};

// RoundToInt rounds halves towards plus infinity, so 2.5 gives 3 and -2.5 gives -2. TruncToInt
// rounds towards zero. NaN gives 0. Values beyond int range, including infinities, saturate at
// INT_MIN or INT_MAX. For example, 2147483646.5 rounds to INT_MAX but truncates to 2147483646.
TEST(RoundToIntTest, HalfRoundsUpAndOutOfRangeValuesStayDefined) {
  const RoundCase cases[] = {
      {2.5, 3, 2},           {-2.5, -2, -2},          {-2.6, -3, -2},         {2.4999, 2, 2},
      {-0.5, 0, 0},          {-0.51, -1, 0},          {0.0, 0, 0},            {7.0, 7, 7},
      {kNaN, 0, 0},          {1e300, INT_MAX, INT_MAX}, {-1e300, INT_MIN, INT_MIN}, {kInf, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN}, {2147483646.5, INT_MAX, 2147483646}, {-2147483648.7, INT_MIN, INT_MIN},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(RoundToInt(c.x), c.rounded) << "x = " << c.x;
    EXPECT_EQ(TruncToInt(c.x), c.truncated) << "x = " << c.x;
  }
}

struct RectCase {
  RECT rect;
  int width;
  int height;
  POINT center;
};

// Width and height are absolute differences, so the corner order doesn't matter. The centre is the
// sum of the two edges halved with truncation.
TEST(RectHelpersTest, MeasureEitherOrientationAndTruncateTheCentre) {
  const RectCase cases[] = {
      {{0, 0, 1000, 500}, 1000, 500, {500, 250}},
      {{1000, 500, 0, 0}, 1000, 500, {500, 250}},
      {{-3, -5, 0, 0}, 3, 5, {-1, -2}},  // -3 / 2 truncates towards zero
      {{1, 1, 4, 8}, 3, 7, {2, 4}},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, INT_MAX, {0, 0}},
  };
  for (const RectCase& c : cases) {
    EXPECT_EQ(RectWidth(c.rect), c.width);
    EXPECT_EQ(RectHeight(c.rect), c.height);
    EXPECT_EQ(RectCenter(c.rect), c.center);
  }
}

// Indexes 0 to 63 read the colour table, and any index outside it gives black.
TEST(ColorFromIndexTest, TableEntriesAndBlackOutsideTheTable) {
  const struct {
    int index;
    COLORREF color;
  } cases[] = {
      {0, RGB(0, 0, 0)},        {1, RGB(0, 0, 128)},      {10, RGB(0, 255, 0)},   {15, RGB(255, 255, 255)},
      {26, RGB(192, 64, 0)},    {45, RGB(0, 192, 255)},   {52, RGB(192, 255, 96)}, {63, RGB(64, 0, 64)},
      {-1, RGB(0, 0, 0)},       {64, RGB(0, 0, 0)},       {INT_MIN, RGB(0, 0, 0)}, {INT_MAX, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(ColorFromIndex(c.index), c.color) << "index " << c.index;
  // The table holds repeated colours: entries 16 and 40 are equal, and so are entries 17 and 49.
  EXPECT_EQ(ColorFromIndex(16), ColorFromIndex(40));
  EXPECT_EQ(ColorFromIndex(17), ColorFromIndex(49));
}

TEST(ReportErrorTest, PassesTheMessageToTheErrorHook) {
  testing::ErrorCapture errors;
  // The text reaches the hook unchanged, once, through the ErrorCapture.
  ReportError("Error--HDC Invalid or Not Set!");
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"Error--HDC Invalid or Not Set!"});
}

// Mode 1 begins a wait and 0 ends one. Nested waits are counted, so the hook sees true only at the
// outermost begin and false only when that wait ends. An end with no open wait, and the modes 2
// and -1, never reach the hook.
TEST(WaitCursorTest, HookSeesOnePairPerOutermostWait) {
  const struct {
    std::vector<int> modes;
    std::vector<bool> shown;
  } cases[] = {
      {{1, 0}, {true, false}},
      {{1, 1, 0, 0}, {true, false}},
      {{0}, {}},
      {{2, -1}, {}},
      {{1, 7, 0, 0}, {true, false}},
  };
  for (const auto& c : cases) {
    std::vector<bool> shown;
    UserHooks hooks;
    // Each case builds its own hooks and scope, so the calls it records belong to that case alone.
    hooks.showWaitCursor = [&shown](bool busy) { shown.push_back(busy); };
    ScopedUserHooks scope(hooks);
    for (int mode : c.modes) WaitCursor(mode);
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace quorl
