// Lines, rectangles, polygons, 3-D boxes and prism faces, and ellipses on the
// graph's device context.

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>

#include <cstdlib>
#include <span>

namespace quorl {

void qGraph::MoveTo(int x, int y) { HDC->MoveTo(x, y); }

void qGraph::LineTo(int x, int y) { HDC->LineTo(x, y); }

void qGraph::DrawLine(int x1, int y1, int x2, int y2) {
  HDC->MoveTo(x1, y1);
  HDC->LineTo(x2, y2);
}

void qGraph::DrawRectOutline(const RECT& rect) {
  HDC->SelectObject(AxisPen);
  HDC->MoveTo(rect.left, rect.top);
  HDC->LineTo(rect.right, rect.top);
  HDC->LineTo(rect.right, rect.bottom);
  HDC->LineTo(rect.left, rect.bottom);
  HDC->LineTo(rect.left, rect.top);
}

// Palette-relative, so that a palette device paints the nearest colour of the
// palette the graded background selected.
void qGraph::FillRectRGB(int left, int top, int right, int bottom, int red, int green, int blue) {
  HBRUSH brush = CreateSolidBrush(PaletteRGB(red, green, blue));
  HGDIOBJ previous = HDC->SelectObject(brush);
  HDC->Rectangle(left, top, right, bottom);
  HDC->SelectObject(previous);
  DeleteObject(brush);
}

void qGraph::DrawPolygon(const POINT* points, int count, HBRUSH brush, HPEN pen) {
  if (points == nullptr || count <= 0) return;
  HGDIOBJ previousPen = HDC->SelectObject(pen);
  HGDIOBJ previousBrush = HDC->SelectObject(brush);
  HDC->SetPolyFillMode(PolyFillMode::Alternate);
  HDC->Polygon(std::span<const POINT>(points, static_cast<std::size_t>(count)));
  HDC->SelectObject(previousBrush);
  HDC->SelectObject(previousPen);
}

void qGraph::DrawBox3D(int x1, int y1, int x2, int y2, int depth, HBRUSH brush, HPEN pen) {
  if (depth > 0) {
    const POINT top[] = {{x1, y1}, {x1 + depth, y1 - depth}, {x2 + depth, y1 - depth}, {x2, y1}};
    DrawPolygon(top, 4, brush, pen);

    const POINT side[] = {{x2 + depth, y1 - depth}, {x2, y1}, {x2, y2}, {x2 + depth, y2 - depth}};
    HBRUSH shaded = (ShadeShift > 0 && brush != nullptr) ? MakeShadedBrush(brush->color) : nullptr;
    DrawPolygon(side, 4, shaded != nullptr ? shaded : brush, pen);
    if (shaded != nullptr) DeleteObject(shaded);
  }
  const POINT front[] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
  DrawPolygon(front, 4, brush, pen);
}

void qGraph::DrawPrismFaces(POINT p1, POINT p2, POINT p3, POINT p4, POINT p5, POINT p6, HBRUSH brush,
                            HPEN pen, int allFaces) {
  const POINT front[] = {p3, p4, p5, p6};
  DrawPolygon(front, 4, brush, pen);
  if (!allFaces) return;

  const POINT top[] = {p1, p2, p3, p4};
  DrawPolygon(top, 4, brush, pen);

  // The side face hangs from p6 as deep as the step from p2 to p3.
  const POINT side[] = {p2, p3, p6, {p6.x, p6.y + std::abs(p3.y - p2.y)}};
  HBRUSH shaded = (ShadeShift > 0 && brush != nullptr) ? MakeShadedBrush(brush->color) : nullptr;
  DrawPolygon(side, 4, shaded != nullptr ? shaded : brush, pen);
  if (shaded != nullptr) DeleteObject(shaded);
}

// The arc starts and ends at the top of the ellipse, so it is drawn whole.
void qGraph::DrawEllipse(int cx, int cy, int r, double ratio) {
  const int ry = RoundToInt(r * ratio);
  const int top = RoundToInt(cy - r * ratio);
  HDC->Arc(cx - r, cy - ry, cx + r, cy + ry, cx, top, cx, top);
}

}  // namespace quorl
