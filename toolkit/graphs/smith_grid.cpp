// The Smith chart's grid: circles of constant resistance (labelled on the real
// axis), arcs of constant reactance clipped to the unit circle (labelled at the
// rim), the real axis, and the ring of wavelengths with its ticks and labels.
// Everything is drawn with the axis pen and left unfilled.

#include <quorl/graphs/smith_graph.h>

#include <quorl/core/surface.h>
#include <quorl/graphs/pixel_offset_p.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

namespace quorl {
namespace {

constexpr double kResistances[] = {0.0, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0};
constexpr double kReactances[] = {-10.0, 10.0, -5.0, 5.0, -2.0, 2.0, -1.0, 1.0, -0.5, 0.5, -0.2, 0.2};
// Where each reactance arc meets the unit circle, in degrees from the centre.
constexpr double kReactanceLabelDegrees[] = {-11.5, 11.5,  -22.7, 22.7,   -53.2, 53.2,
                                             -90.0, 90.0, -126.8, 126.8, -157.2, 157.2};
static_assert(std::size(kReactances) == std::size(kReactanceLabelDegrees));

constexpr double kLeftOfCentre = 3.1415927;                  // resistance labels: on the real axis, left
constexpr double kRadiansPerDegree = 0.01745329277777778;
constexpr double kTenthsOfDegreePerRadian = 572.9577866666166;
constexpr double kWavelengthStep = 0.6283185307;             // 36 degrees
constexpr double kFullTurn = 6.282185307;                    // just short of 2 pi: exactly ten steps

// Classic logical-font values of the rotated labels.
constexpr std::uint8_t kTrueTypePrecision = 4;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kLabelPitchAndFamily = 4;

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void qSmithGraph::DrawFrame() { DrawChartGrid(); }

void qSmithGraph::DrawChartGrid() {
  const int cx = ChartCenterX;
  const int cy = ChartCenterY;
  const double radius = ChartRadius;
  ResistanceCircleCount = static_cast<int>(std::size(kResistances));
  ReactanceArcCount = static_cast<int>(std::size(kReactances));
  MakePens();  // selects the axis pen

  // Circle r has its centre at R r / (1 + r) right of the chart's centre and
  // radius R / (1 + r): all of them touch the unit circle at its right end.
  for (const double r : kResistances) {
    const double g = 1 / (1 + r);
    const int xc = RoundToInt(radius * g * r + cx);
    const int rho = RoundToInt(radius * g);
    DrawEllipse(xc, cy, rho, PixelAspect);
    if (r <= 4.001) DrawRotatedLabel(xc, cy, rho + CharWidth / 2, kLeftOfCentre, Format("%2.1lf", r));
  }

  // The reactance arcs are whole circles; the clip keeps their part inside the
  // unit circle. The DC's own clip (or none) is put back afterwards, so the
  // caller's context keeps the clipping it had.
  const RECT box = HDC->GetClipBox();
  SavedClip = HDC->State().clip != nullptr ? CreateRectRgn(box.left, box.top, box.right, box.bottom) : nullptr;
  PlotClip = CreateEllipticRgn(cx - ChartRadius, RoundToInt(cy - radius * PixelAspect), cx + ChartRadius,
                               RoundToInt(cy + radius * PixelAspect));
  HDC->SelectClipRgn(PlotClip);
  for (const double x : kReactances) {
    // Arc x has its centre R / x above the right end of the real axis. Both
    // signs get the radius |R / x| rounded the same way, so each arc and its
    // mirror image are the same size.
    DrawEllipse(RoundToInt(cx + radius), RoundToInt(cy - radius / x), RoundToInt(std::fabs(radius / x)),
                PixelAspect);
  }
  DrawLine(cx - ChartRadius, cy, cx + ChartRadius, cy);
  HDC->SelectClipRgn(SavedClip);  // null removes clipping
  DeleteObject(PlotClip);
  if (SavedClip != nullptr) DeleteObject(SavedClip);
  PlotClip = nullptr;
  SavedClip = nullptr;

  // The arcs of +-10 crowd the right end, so they go unlabelled.
  for (std::size_t i = 0; i < std::size(kReactances); ++i) {
    const double v = std::fabs(kReactances[i]);
    if (v < 9.99) {
      DrawRotatedLabel(cx, cy, radius - 1.5 * CharWidth, kReactanceLabelDegrees[i] * kRadiansPerDegree,
                       Format("%2.1lf", v));
    }
  }
}

// Ten ticks 36 degrees apart from the right end, the wavelengths towards the
// generator inside the ring (0.00 .. 0.45) and towards the load outside it
// (0.50 .. 0.05), counter-clockwise.
void qSmithGraph::DrawWavelengthScale() {
  const double rho = 1.2 * ChartRadius;
  DrawEllipse(RoundedOffset(ChartCenterX, -1, 1.0), ChartCenterY, RoundToInt(rho), PixelAspect);
  double v = 0.0;
  double angle = 0.0;
  do {
    DrawRadialTick(ChartCenterX, ChartCenterY, rho + 4, rho - 4, angle);
    DrawRotatedLabel(ChartCenterX, ChartCenterY, rho - 2 * CharWidth, angle, Format("%1.2lf", v));
    DrawRotatedLabel(ChartCenterX, ChartCenterY, rho + 2 * CharWidth, angle, Format("%1.2lf", 0.5 - v));
    v += 0.05;
    angle += kWavelengthStep;
  } while (angle < kFullTurn);
}

// The ticks are symmetric about the real axis, so going down with +sin lands
// on the same ten places as the labels' -sin. Vertical offsets are stretched
// like the ring itself, so on non-square pixels the ticks still sit on it.
void qSmithGraph::DrawRadialTick(int x, int y, double r1, double r2, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle) * PixelAspect;
  DrawLine(RoundedOffset(x, 1, r1 * c), RoundedOffset(y, 1, r1 * s), RoundedOffset(x, 1, r2 * c),
           RoundedOffset(y, 1, r2 * s));
}

// The text is centred on its point and runs along the tangent, reading
// clockwise round the chart: the escapement is the radius direction plus 270
// degrees (4500 tenths, a quarter turn, for the labels left of the centre).
// The point's vertical offset is stretched like the circles it labels.
void qSmithGraph::DrawRotatedLabel(int x, int y, double distance, double angle, std::string_view text) {
  MakePens();
  HDC->SetTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline});
  LogFont log;
  log.Height = RoundToInt(1.2 * CharWidth);
  log.Width = CharWidth;
  log.Escapement = RoundToInt(angle * kTenthsOfDegreePerRadian + 2700.0);
  log.Orientation = 0;
  log.Weight = 400;
  log.CharSet = 0;
  log.OutPrecision = kTrueTypePrecision;
  log.ClipPrecision = 0;
  log.Quality = kProofQuality;
  log.PitchAndFamily = kLabelPitchAndFamily;
  log.FaceName = "Arial";
  HFONT font = CreateFontIndirect(log);
  HGDIOBJ previous = HDC->SelectObject(font);
  DrawText(RoundedOffset(x, 1, distance * std::cos(angle)),
           RoundedOffset(y, -1, distance * std::sin(angle) * PixelAspect), text);
  // A DC that had no font gets the device default back, so the label's is free to go.
  HDC->SelectObject(previous != nullptr ? previous : GetStockObject(StockObject::DeviceDefaultFont));
  DeleteObject(font);
  HDC->SetTextAlign({HorizontalAlign::Left, VerticalAlign::Top});
}

}  // namespace quorl
