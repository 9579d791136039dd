#pragma once
// qPolarGraph: curves given as radius and angle around a centre, over a grid of
// concentric circles and two axes through the centre. XData holds the radius
// (a negative radius lies on the opposite side), YData the angle in radians,
// counter-clockwise from 3 o'clock. With axis type kPolarCartesian on either
// axis the arrays hold X and Y instead: they are converted to radius and angle
// in place for the length of the draw and converted back at its end.
// Vertical radii are stretched by the device's LOGPIXELSX / LOGPIXELSY, so
// circles stay round on devices with non-square pixels.

#include <quorl/core/descriptor.h>
#include <quorl/core/graph.h>

namespace quorl {

// XAxisType or YAxisType value that marks Cartesian input of a polar graph.
inline constexpr int kPolarCartesian = 4;

class qPolarGraph : public qGraph {
 public:
  explicit qPolarGraph(const GraphDescriptor* descriptor);
  ~qPolarGraph() override;

  int PrepareData() override;  // series count, at most 10
  void Draw() override;        // the grid is drawn before the curves are scaled
  void DrawFrame() override;   // circles and the axes through the centre
  int BeginDraw() override;    // base, conversion, radii and aspect
  int ScaleData() override;    // radius and angle to device coordinates
  void DrawYLabels() override; // radius labels up the left side, both signs
  void EndDraw() override;     // conversion back, then the base release

  bool IsCartesian() const;
  void ConvertToPolar();
  void ConvertToCartesian();

  int PolarRadius = 0;       // device radius of the outer circle
  double PolarAspect = 1;    // LOGPIXELSX / LOGPIXELSY
  int PolarCenterX = 0;
  int PolarCenterY = 0;
  double MaxRadius = 0;      // largest radius in the data, at least 0
  // The radius drawn on the outer circle: MaxRadius, or when no radius is
  // positive the largest magnitude, so curves of negative radii still fill the
  // grid (on the opposite side). 0 only when every radius is 0.
  double FullScaleRadius = 0;
  bool Converted = false;    // the caller's arrays hold radius and angle now
};

// Polar graph of the descriptor's XData (radius) and YData (angle), or of X and
// Y when XAxisType or YAxisType is kPolarCartesian.
void DrawPolarGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
