#pragma once
// The device context: the state of one drawing surface (selected objects,
// colours, alignment, clip, current position) and the drawing calls on it.
// Calls are checked and normalised here, then handed to the back end; when a
// trace stream is set, every call is also written to it as one line (see
// docs/recording-format.md).

#include <quorl/platform/backend.h>
#include <quorl/platform/objects.h>
#include <quorl/platform/types.h>

#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace quorl {

class DeviceContext {
 public:
  DeviceContext(std::unique_ptr<Backend> backend, const DeviceCaps& caps);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  ~DeviceContext();

  // Selects a pen, brush or font and returns the one it replaces; a region is
  // copied as the clip region (as SelectClipRgn) and null is returned. A null
  // or bitmap argument changes nothing and returns null.
  HGDIOBJ SelectObject(HGDIOBJ object);
  HPALETTE SelectPalette(HPALETTE palette, bool forceBackground);
  int RealizePalette();
  // Copies the region as the clip region; null removes clipping.
  void SelectClipRgn(HRGN region);
  // The bounding box of the clip region, or of the whole surface.
  RECT GetClipBox() const;

  void MoveTo(int x, int y, POINT* previous = nullptr);
  void LineTo(int x, int y);
  void Polygon(std::span<const POINT> points);
  PolyFillMode SetPolyFillMode(PolyFillMode mode);
  // Corners may come in any order.
  void Rectangle(int left, int top, int right, int bottom);
  void FillRect(const RECT& box, HBRUSH brush);
  void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
  void SetPixel(int x, int y, COLORREF color);
  void TextOut(int x, int y, std::string_view text);

  TextAlign SetTextAlign(TextAlign align);
  COLORREF SetTextColor(COLORREF color);
  COLORREF SetBkColor(COLORREF color);
  BackgroundMode SetBkMode(BackgroundMode mode);

  TextMetrics GetTextMetrics() const;
  SIZE GetTextExtent(std::string_view text) const;
  int GetDeviceCaps(DeviceCap cap) const;

  const DrawState& State() const { return state_; }
  POINT CurrentPosition() const { return position_; }

  // Every call from now on is also written to `trace` (null stops it).
  void SetTrace(std::ostream* trace) { trace_ = trace; }
  // Pushes what was drawn to the target; called before a file is written.
  void Flush();

 private:
  void Trace(std::string_view line) const;
  // Adds `change` to how many contexts hold `object` selected (null is ignored).
  static void CountSelection(const GdiObject* object, int change);

  std::unique_ptr<Backend> backend_;
  DeviceCaps caps_;
  DrawState state_;
  std::optional<Region> clip_;
  POINT position_;
  std::ostream* trace_ = nullptr;
};

using HDC = DeviceContext*;

}  // namespace quorl
