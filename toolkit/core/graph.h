#pragma once
// qGraph: the short-lived graph object that draws one graph. It copies the
// descriptor, runs a pipeline of virtual steps on the descriptor's device
// context and releases everything it made in EndDraw. By itself it draws an
// X/Y line graph; every graph type derives from it and replaces some steps.
//
// The fields are public on purpose: the graph types and the tests read the
// computed layout, ranges and coordinates directly.

#include <quorl/core/descriptor.h>
#include <quorl/platform/device_context.h>
#include <quorl/platform/objects.h>
#include <quorl/platform/types.h>

#include <string>
#include <string_view>

namespace quorl {

class qGraph {
 public:
  explicit qGraph(const GraphDescriptor* descriptor);
  qGraph(const qGraph&) = delete;
  qGraph& operator=(const qGraph&) = delete;
  virtual ~qGraph();

  // ---- The pipeline, in slot order -------------------------------------
  virtual int PrepareData();   // count the series; 0 abandons the drawing
  virtual void Draw();         // run the whole pipeline (base: nothing)
  virtual void DrawAxes();     // pens, Y labels, X labels, 2-D outline
  virtual void PlotData();     // series as lines and markers
  virtual void DrawFrame();    // 3-D or 2-D frame
  virtual void DrawFrame2D();  // 2-D grid lines
  virtual void DrawFrame3D();  // 3-D box and grid
  virtual void DrawLegend();   // legend box
  virtual int BeginDraw();     // check, prepare the DC, background, layout
  virtual int ScaleData();     // base: ScaleXYData
  virtual void DrawTitles();   // main title and axis titles
  virtual void DrawXLabels();  // X tick labels
  virtual void DrawYLabels();  // Y tick labels
  virtual void EndDraw();      // release everything the drawing made
  void DrawAfterScaling();     // axes, frame, data, legend, titles: the steps that follow a successful ScaleData

  // ---- Layout (BeginDraw) ----------------------------------------------
  void LayOutPlotArea();
  void LayOutLegendBox();

  // ---- Drawing-surface operations ---------------------------------------
  void MakePens();
  void MakeBrushes();
  void DeletePens();
  void DeleteBrushes();
  void SelectStockTools();
  void RestoreTools();
  void ReadTextMetrics();
  HBRUSH MakeShadedBrush(COLORREF color) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawRectOutline(const RECT& rect);
  void FillRectRGB(int left, int top, int right, int bottom, int red, int green, int blue);
  void DrawPolygon(const POINT* points, int count, HBRUSH brush, HPEN pen);
  void DrawBox3D(int x1, int y1, int x2, int y2, int depth, HBRUSH brush, HPEN pen);
  void DrawPrismFaces(POINT p1, POINT p2, POINT p3, POINT p4, POINT p5, POINT p6, HBRUSH brush, HPEN pen,
                      int allFaces);
  void DrawEllipse(int cx, int cy, int r, double ratio);
  void DrawText(int x, int y, std::string_view text);
  void SetTextAlignMode(int mode);
  void DrawTextInRect(std::string_view measureText, std::string_view text, const RECT& rect, int capHeight,
                      int forceFit, int bold, COLORREF colour);
  HFONT MakeFittedFont(const RECT& rect, std::string_view text, int bold, int capHeight);
  void DrawMarker(int x, int y, int code);

  // ---- Scaling ------------------------------------------------------------
  void FindRanges();
  void AutoDivisions();
  static void NiceRange(double& min, double& max, int& divisions);
  static void NiceStep(double min, double max, int& divisions, double& step);
  int ScaleXYData();
  int ScaleYData(int depth);
  int ScaleYData3D();

  // ---- Axes and labels ----------------------------------------------------
  void XLabelsAlong(int a, int b);
  void YLabelsAlong(int bottom, int top);
  void FormatTickLabel(double value, std::string& text) const;

  // ---- Titles and legend --------------------------------------------------
  std::string LongestLegendSample() const;

  // ---- Graded background --------------------------------------------------
  COLORREF SchemeColor(int intensity) const;
  HPALETTE MakeGradientPalette();
  void DrawGradedBackground();

  // ---- Fields, in declaration order ---------------------------------------
  int Live = 0;
  int DrawGrid = 0;
  int PlotHeight = 0;
  int PlotWidth = 0;
  int GridStyle = 0;
  RECT PlotRect{};
  int XDivisions = 5;
  int YDivisions = 5;
  int PlotLeft = 0;
  int PlotRight = 0;
  int PlotTop = 0;
  int PlotBottom = 0;
  HBITMAP PatternBitmaps[10] = {};
  HBRUSH SeriesBrushes[10] = {};
  HGDIOBJ SavedPen = nullptr;
  HGDIOBJ SavedBrush = nullptr;
  HRGN SavedClip = nullptr;
  HPEN SeriesPens[10] = {};
  HPEN AxisPen = nullptr;
  HPEN GridPen = nullptr;
  HRGN PlotClip = nullptr;
  int PensMade = 0;
  int BrushesMade = 0;
  COLORREF ForeColor = 0;
  COLORREF BackColor = 0;
  COLORREF SeriesColors[10] = {};
  const char* XTitle = nullptr;
  const char* XLabels[30] = {};
  const char* Legends[10] = {};
  const char* Title = nullptr;
  const char* YTitle = nullptr;
  double XMax = 0, XMin = 0, YMax = 0, YMin = 0, ZMax = 0, ZMin = 0;
  double UserXMin = 0, UserYMin = 0, UserZMin = 0, UserXMax = 0, UserYMax = 0, UserZMax = 0;
  int XAxisType = 0;
  int YAxisType = 0;
  int NPoints = 0;
  double* XData = nullptr;  // writable: the polar graph converts Cartesian input in place
  double* YData = nullptr;
  const double* ZData = nullptr;
  int* PointCodes = nullptr;
  int* XPixels = nullptr;
  int* YPixels = nullptr;
  double* YHeights = nullptr;
  int ThreeD = 0;
  int AutoScale = 0;
  int CharWidth = 0;
  int CharHeight = 0;
  int LabelFormat = 0;
  int LabelDigits = 0;
  int GradientMode = 0;
  int GradientColors = 0;
  int BarOption = 0;
  int FillStyle = 0;
  char* FormulaText = nullptr;
  ::quorl::HDC HDC = nullptr;
  int LegendMode = 0;
  int XLabelMode = 0;
  int DrawLines = 0;
  int SeriesCount = 0;
  int FirstSeriesPoints = 0;
  int SurfaceFlags = 0;
  RECT LegendRect{};
  RECT LegendWork{};
  RECT RWindow{};
  RECT BackRect{};
  int DrawMarkers = 0;
  int AxisTitles = 0;
  int ShadeShift = 0;
};

// X/Y line graph: series of (X, Y) points as lines and markers.
void DrawXYGraph(const GraphDescriptor* descriptor);

}  // namespace quorl
