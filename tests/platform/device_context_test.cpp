/*
 * Tests the device context that sits between drawing calls and a back end. SpyBackend records each
 * call that reaches the back end, with its rectangles and points, so tests can see what the
 * context passes on after ordering corners and dropping calls that draw nothing. Other tests use
 * the shared RecordingCanvas to read the trace lines the context writes for each call. The tests
 * also cover the default state, selection returning the previous object of its kind, selection
 * counts that let objects be deleted, and clip regions.
 */
#include <quorl/platform/device_context.h>
#include <quorl/platform/objects.h>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quorl {
namespace {

using testing::RecordingCanvas;

// Remembers what reached the back end, after the context has checked and normalised it.
struct SpyLog {
  // One entry per back end call, in order; boxes and points are appended flat across all calls, so
  // a test compares the whole sequence at once.
  std::vector<std::string> calls;
  std::vector<RECT> boxes;
  std::vector<POINT> points;
};

class SpyBackend final : public Backend {
 public:
  explicit SpyBackend(SpyLog& log) : log_(log) {}
  void Line(POINT from, POINT to, const DrawState&) override { Record("Line", {}, {from, to}); }
  void Polygon(std::span<const POINT> points, const DrawState&) override {
    Record("Polygon", {}, std::vector<POINT>(points.begin(), points.end()));
  }
  void Rectangle(const RECT& box, const DrawState&) override { Record("Rectangle", {box}, {}); }
  void FillRect(const RECT& box, const Brush&, const DrawState&) override { Record("FillRect", {box}, {}); }
  void Arc(const RECT& box, POINT start, POINT end, const DrawState&) override {
    Record("Arc", {box}, {start, end});
  }
  void SetPixel(POINT at, COLORREF, const DrawState&) override { Record("SetPixel", {}, {at}); }
  void Text(POINT at, std::string_view, const DrawState&) override { Record("Text", {}, {at}); }
  // Fixed metrics, and an extent of 5 pixels per character by 10 high, give text queries known
  // numbers without a real font: "abc" measures 15 by 10.
  TextMetrics Metrics(const Font&) override { return TextMetrics{10, 8, 2, 5}; }
  SIZE Extent(std::string_view text, const Font&) override { return SIZE{static_cast<int>(text.size()) * 5, 10}; }

 private:
  // Each call adds its name, then any boxes and points it carried, to the shared log.
  void Record(const char* name, std::vector<RECT> boxes, std::vector<POINT> points) {
    log_.calls.emplace_back(name);
    log_.boxes.insert(log_.boxes.end(), boxes.begin(), boxes.end());
    log_.points.insert(log_.points.end(), points.begin(), points.end());
  }
  SpyLog& log_;
};

class SpiedContext : public ::testing::Test {
 protected:
  SpyLog spy;
  // A 300 by 200 surface at 96 dots per inch across and 120 down, as the device caps test reads
  // back; each test gets a fresh spy and context.
  DeviceContext dc{std::make_unique<SpyBackend>(spy), DeviceCaps{300, 200, 96, 120}};
};

TEST_F(SpiedContext, StartsWithTheDeviceDefaults) {
  const DrawState& state = dc.State();
  EXPECT_EQ(state.pen, GetStockObject(StockObject::BlackPen));
  EXPECT_EQ(state.brush, GetStockObject(StockObject::WhiteBrush));
  EXPECT_EQ(state.font, GetStockObject(StockObject::DeviceDefaultFont));
  EXPECT_EQ(state.palette, GetStockObject(StockObject::DefaultPalette));
  EXPECT_EQ(state.textColor, RGB(0, 0, 0));
  EXPECT_EQ(state.backColor, RGB(255, 255, 255));
  EXPECT_EQ(state.backMode, BackgroundMode::Opaque);
  EXPECT_EQ(state.textAlign, (TextAlign{HorizontalAlign::Left, VerticalAlign::Top}));
  EXPECT_EQ(state.fillMode, PolyFillMode::Alternate);
  EXPECT_EQ(state.clip, nullptr);
  EXPECT_EQ(dc.CurrentPosition(), (POINT{0, 0}));
  EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::HorzRes), 300);
  EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::VertRes), 200);
  EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsX), 96);
  EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::LogPixelsY), 120);
}

TEST_F(SpiedContext, SelectingReturnsThePreviousObjectOfTheSameKind) {
  // Each selection below returns the object it replaces, so the second round, which puts stock
  // objects back, gets these four back in turn.
  HPEN pen = CreatePen(PenStyle::Dash, 0, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HFONT font = CreateFontIndirect(LogFont{});
  HPALETTE palette = CreatePalette({RGB(7, 8, 9)});

  EXPECT_EQ(dc.SelectObject(pen), GetStockObject(StockObject::BlackPen));
  EXPECT_EQ(dc.SelectObject(brush), GetStockObject(StockObject::WhiteBrush));
  EXPECT_EQ(dc.SelectObject(font), GetStockObject(StockObject::DeviceDefaultFont));
  EXPECT_EQ(dc.SelectPalette(palette, false), GetStockObject(StockObject::DefaultPalette));
  // With the one-colour palette selected, realising it is expected to report 1.
  EXPECT_EQ(dc.RealizePalette(), 1);
  EXPECT_EQ(dc.SelectObject(GetStockObject(StockObject::NullPen)), pen);
  EXPECT_EQ(dc.SelectObject(GetStockObject(StockObject::NullBrush)), brush);
  EXPECT_EQ(dc.SelectObject(GetStockObject(StockObject::DeviceDefaultFont)), font);
  EXPECT_EQ(dc.SelectPalette(static_cast<HPALETTE>(GetStockObject(StockObject::DefaultPalette)), true), palette);
  // All four are out of the context now, so none counts a selection and each can be deleted.
  for (HGDIOBJ object : std::initializer_list<HGDIOBJ>{pen, brush, font, palette}) {
    EXPECT_EQ(object->Selections(), 0);
    EXPECT_TRUE(DeleteObject(object));
  }
}

TEST_F(SpiedContext, NullBitmapAndPaletteArgumentsChangeNothing) {
  HBITMAP bitmap = CreateBitmap(8, 8, nullptr);
  HPALETTE palette = CreatePalette({RGB(1, 1, 1)});
  const DrawState before = dc.State();
  // Null, a bitmap and a palette given to SelectObject each return null and change nothing in the
  // state; the palette is selected through SelectPalette, as in the test above.
  EXPECT_EQ(dc.SelectObject(nullptr), nullptr);
  EXPECT_EQ(dc.SelectObject(bitmap), nullptr);
  EXPECT_EQ(dc.SelectObject(palette), nullptr);
  EXPECT_EQ(dc.SelectPalette(nullptr, false), nullptr);
  EXPECT_EQ(dc.State().pen, before.pen);
  EXPECT_EQ(dc.State().brush, before.brush);
  EXPECT_EQ(dc.State().font, before.font);
  EXPECT_EQ(dc.State().palette, before.palette);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(palette));
}

// Each canvas's context counts as one selection of the pen; destroying both contexts at the end of
// the block gives the selections back, which lets the pen be deleted.
TEST(DeviceContextLifetime, ReleasesItsSelectionsWhenDestroyed) {
  HPEN pen = CreatePen(PenStyle::Solid, 1, RGB(9, 9, 9));
  {
    RecordingCanvas first;
    RecordingCanvas second;
    first.Dc()->SelectObject(pen);
    second.Dc()->SelectObject(pen);
    EXPECT_EQ(pen->Selections(), 2);
  }
  EXPECT_EQ(pen->Selections(), 0);
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(SpiedContext, ClipBoxIsTheSurfaceOrTheClipRegionsBox) {
  EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 300, 200}));
  const int live = GdiObject::LiveCount();
  // Corners given in reverse order; the clip box below comes back ordered as {10, 10, 200, 100}.
  HRGN region = CreateRectRgn(200, 100, 10, 10);
  dc.SelectClipRgn(region);
  // The context keeps its own copy: the caller may delete the region at once,
  // and the copy is no object of the caller's to count.
  EXPECT_TRUE(DeleteObject(region));
  EXPECT_EQ(GdiObject::LiveCount(), live);
  EXPECT_EQ(dc.GetClipBox(), (RECT{10, 10, 200, 100}));
  ASSERT_NE(dc.State().clip, nullptr);
  EXPECT_EQ(dc.State().clip->shape, RegionShape::Rectangle);

  // Null removes the clip, and the clip box is the whole 300 by 200 surface again.
  dc.SelectClipRgn(nullptr);
  EXPECT_EQ(dc.State().clip, nullptr);
  EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 300, 200}));
}

TEST_F(SpiedContext, SelectingARegionMakesItTheClip) {
  // SelectObject with a region sets the clip as SelectClipRgn does: it returns null and takes no
  // selection on the region, so the region is deleted at once while the context keeps an elliptic
  // clip.
  HRGN region = CreateEllipticRgn(0, 0, 40, 20);
  EXPECT_EQ(dc.SelectObject(region), nullptr);
  EXPECT_EQ(region->Selections(), 0);
  EXPECT_TRUE(DeleteObject(region));
  ASSERT_NE(dc.State().clip, nullptr);
  EXPECT_EQ(dc.State().clip->shape, RegionShape::Ellipse);
  EXPECT_EQ(dc.GetClipBox(), (RECT{0, 0, 40, 20}));
}

TEST_F(SpiedContext, ShapesReachTheBackEndWithOrderedCorners) {
  HBRUSH brush = CreateSolidBrush(0);
  // Rectangle(100, 50, 0, 0) reaches the back end as {0, 0, 100, 50}; the FillRect and Arc boxes
  // are ordered the same way, but the arc's start and end points pass through as given.
  dc.Rectangle(100, 50, 0, 0);
  dc.FillRect(RECT{30, 40, 10, 20}, brush);
  dc.Arc(80, 0, 0, 60, 1, 2, 3, 4);
  DeleteObject(brush);
  EXPECT_EQ(spy.calls, (std::vector<std::string>{"Rectangle", "FillRect", "Arc"}));
  EXPECT_EQ(spy.boxes, (std::vector<RECT>{{0, 0, 100, 50}, {10, 20, 30, 40}, {0, 0, 80, 60}}));
  EXPECT_EQ(spy.points, (std::vector<POINT>{{1, 2}, {3, 4}}));  // arc rays untouched
}

TEST_F(SpiedContext, LinesRunFromTheCurrentPosition) {
  POINT previous{-1, -1};
  // MoveTo reports the old position through `previous` and draws nothing, so only the two LineTo
  // calls reach the spy, each as a pair from the current position to the new point.
  dc.MoveTo(10, 20, &previous);
  EXPECT_EQ(previous, (POINT{0, 0}));
  dc.LineTo(30, 40);
  dc.LineTo(50, 60);
  EXPECT_EQ(dc.CurrentPosition(), (POINT{50, 60}));
  EXPECT_EQ(spy.points, (std::vector<POINT>{{10, 20}, {30, 40}, {30, 40}, {50, 60}}));
}

TEST_F(SpiedContext, DegenerateCallsDrawNothingButAreStillTraced) {
  std::ostringstream trace;
  // An empty polygon, a one-point polygon, empty text and a null brush give the back end nothing
  // to draw, yet each still writes its trace line, with the null brush written as None.
  dc.SetTrace(&trace);
  const POINT one[] = {{5, 5}};
  dc.Polygon({});
  dc.Polygon(one);
  dc.TextOut(1, 2, "");
  dc.FillRect(RECT{0, 0, 5, 5}, nullptr);
  EXPECT_TRUE(spy.calls.empty());
  EXPECT_EQ(trace.str(), "Polygon\nPolygon 5 5\nTextOut 1 2 \"\"\nFillRect 0 0 5 5 None\n");
}

TEST_F(SpiedContext, StateSettersReturnThePreviousValue) {
  // Each setter hands back the value it replaced, starting from the defaults checked above;
  // TextAlign{} compares equal to the default of left and top.
  EXPECT_EQ(dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(dc.SetTextColor(0), RGB(1, 2, 3));
  EXPECT_EQ(dc.SetBkColor(RGB(4, 5, 6)), RGB(255, 255, 255));
  EXPECT_EQ(dc.SetBkMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
  EXPECT_EQ(dc.SetPolyFillMode(PolyFillMode::Winding), PolyFillMode::Alternate);
  const TextAlign centred{HorizontalAlign::Center, VerticalAlign::Baseline};
  EXPECT_EQ(dc.SetTextAlign(centred), TextAlign{});
  EXPECT_EQ(dc.State().textAlign, centred);
  EXPECT_EQ(dc.State().backColor, RGB(4, 5, 6));
  EXPECT_EQ(dc.State().backMode, BackgroundMode::Transparent);
  EXPECT_EQ(dc.State().fillMode, PolyFillMode::Winding);
}

// One parameterised case: `name` becomes the test's name through the naming lambda at the end,
// `call` acts on a context and `line` is the single trace line it must leave.
struct TraceCase {
  const char* name;
  std::function<void(DeviceContext&)> call;
  const char* line;
};

class TraceLine : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceLine, WritesTheCallAsTheCallerGaveIt) {
  // A new canvas per case, so the recorded lines hold only this case's call.
  RecordingCanvas canvas;
  GetParam().call(*canvas.Dc());
  EXPECT_EQ(canvas.Lines(), std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    DeviceContext, TraceLine,
    ::testing::Values(
        TraceCase{"SelectStockPen", [](DeviceContext& dc) { dc.SelectObject(GetStockObject(StockObject::NullPen)); },
                  "SelectObject Pen Null 0 #000000"},
        TraceCase{"SelectRegion",
                  [](DeviceContext& dc) {
                    // Only one line is expected, so deleting the region after selecting it adds no
                    // trace line.
                    HRGN region = CreateRectRgn(10, 10, 200, 100);
                    dc.SelectObject(region);
                    DeleteObject(region);
                  },
                  "SelectObject Region Rectangle 10 10 200 100"},
        TraceCase{"SelectNothing", [](DeviceContext& dc) { dc.SelectObject(nullptr); }, "SelectObject None"},
        TraceCase{"SelectPalette",
                  [](DeviceContext& dc) {
                    dc.SelectPalette(static_cast<HPALETTE>(GetStockObject(StockObject::DefaultPalette)), true);
                  },
                  "SelectPalette 20 1"},
        TraceCase{"RealizePalette", [](DeviceContext& dc) { dc.RealizePalette(); }, "RealizePalette"},
        TraceCase{"SelectClipRgn",
                  [](DeviceContext& dc) {
                    // Reversed corners: the trace shows the region's ordered box, 10 20 30 40,
                    // while the Rectangle case below keeps the caller's 100 50 0 0.
                    HRGN region = CreateEllipticRgn(30, 40, 10, 20);
                    dc.SelectClipRgn(region);
                    DeleteObject(region);
                  },
                  "SelectClipRgn Ellipse 10 20 30 40"},
        TraceCase{"RemoveClip", [](DeviceContext& dc) { dc.SelectClipRgn(nullptr); }, "SelectClipRgn None"},
        TraceCase{"MoveTo", [](DeviceContext& dc) { dc.MoveTo(10, -20); }, "MoveTo 10 -20"},
        TraceCase{"LineTo", [](DeviceContext& dc) { dc.LineTo(30, 40); }, "LineTo 30 40"},
        TraceCase{"Polygon",
                  [](DeviceContext& dc) {
                    const POINT points[] = {{10, 20}, {30, 40}, {50, 60}};
                    dc.Polygon(points);
                  },
                  "Polygon 10 20 30 40 50 60"},
        TraceCase{"SetPolyFillMode", [](DeviceContext& dc) { dc.SetPolyFillMode(PolyFillMode::Winding); },
                  "SetPolyFillMode Winding"},
        TraceCase{"RectangleExchanged", [](DeviceContext& dc) { dc.Rectangle(100, 50, 0, 0); },
                  "Rectangle 100 50 0 0"},
        TraceCase{"FillRect",
                  [](DeviceContext& dc) {
                    // A solid brush is traced with its colour as # and six hex digits, the form
                    // SetPixel and SetTextColor use too; a colour made by PaletteRGB is written
                    // with a leading P.
                    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
                    dc.FillRect(RECT{0, 0, 100, 50}, brush);
                    DeleteObject(brush);
                  },
                  "FillRect 0 0 100 50 Brush Solid #123456"},
        TraceCase{"Arc", [](DeviceContext& dc) { dc.Arc(0, 0, 100, 100, 50, 0, 50, 0); }, "Arc 0 0 100 100 50 0 50 0"},
        TraceCase{"SetPixel", [](DeviceContext& dc) { dc.SetPixel(5, 6, RGB(255, 0, 255)); }, "SetPixel 5 6 #FF00FF"},
        TraceCase{"TextOut", [](DeviceContext& dc) { dc.TextOut(10, 20, "Hello"); }, "TextOut 10 20 \"Hello\""},
        TraceCase{"TextOutEscaped", [](DeviceContext& dc) { dc.TextOut(0, 0, "a\"b\\c\n\xB0"); },
                  "TextOut 0 0 \"a\\\"b\\\\c\\x0A\\xB0\""},
        TraceCase{"SetTextAlign",
                  [](DeviceContext& dc) { dc.SetTextAlign({HorizontalAlign::Right, VerticalAlign::Top}); },
                  "SetTextAlign Right Top"},
        TraceCase{"SetTextColor", [](DeviceContext& dc) { dc.SetTextColor(RGB(0xAB, 0xCD, 0xEF)); },
                  "SetTextColor #ABCDEF"},
        TraceCase{"SetBkColor", [](DeviceContext& dc) { dc.SetBkColor(PaletteRGB(1, 2, 3)); },
                  "SetBkColor P#010203"},
        TraceCase{"SetBkMode", [](DeviceContext& dc) { dc.SetBkMode(BackgroundMode::Transparent); },
                  "SetBkMode Transparent"},
        TraceCase{"Flush", [](DeviceContext& dc) { dc.Flush(); }, "Flush"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trace, QueriesWriteNothingAndANullStreamStopsTheLog) {
  RecordingCanvas canvas;
  HDC dc = canvas.Dc();
  // Queries such as text metrics, extents, device caps and the clip box only return values and
  // leave no trace line.
  dc->GetTextMetrics();
  dc->GetTextExtent("abc");
  dc->GetDeviceCaps(DeviceCap::LogPixelsX);
  dc->GetClipBox();
  EXPECT_TRUE(canvas.Lines().empty());
  // A null stream turns tracing off, so the following LineTo leaves no line.
  dc->SetTrace(nullptr);
  dc->LineTo(1, 1);
  EXPECT_TRUE(canvas.Lines().empty());
}

}  // namespace
}  // namespace quorl
