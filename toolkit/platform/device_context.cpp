/*
 * Keeps the state of one drawing surface and forwards each drawing call to the back end together
 * with that state. Each call first writes a trace line when a trace stream is set, then checks or
 * normalises its arguments. Selected pens, brushes, fonts and palettes are counted on selection
 * and release, and the constructor and destructor pair these counts for the objects held at start
 * and end. A clip region is never held by reference: clip_ owns a copy and state_.clip points into
 * it. position_ is shared by MoveTo and LineTo.
 */
#include <quorl/platform/device_context.h>

#include "log_format_p.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

namespace quorl {
namespace {

// Orders the corners so left <= right and top <= bottom, e.g. (10, 5, 2, 8) gives {2, 5, 10, 8}.
RECT Normalised(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

std::string Describe(const GdiObject* object) { return object != nullptr ? object->Describe() : "None"; }

// The clip's shape and box, as SelectClipRgn writes it.
std::string ClipText(const Region* region) {
  // A null region is written as "None", so removing the clip still leaves a readable trace line.
  if (region == nullptr) return "None";
  std::ostringstream text;
  text << log_format::Name(region->shape) << ' ' << region->box.left << ' ' << region->box.top << ' '
       << region->box.right << ' ' << region->box.bottom;
  return text.str();
}

// Writes the name, then each argument after a space, e.g. Line("MoveTo", 3, 4) gives "MoveTo 3 4".
template <typename... Args>
std::string Line(std::string_view name, const Args&... args) {
  std::ostringstream line;
  line << name;
  ((line << ' ' << args), ...);
  return line.str();
}

}  // namespace

// The state hands out selected objects read-only; the selection count is the
// context's own bookkeeping on them.
void DeviceContext::CountSelection(const GdiObject* object, int change) {
  if (object != nullptr) const_cast<GdiObject*>(object)->selections_ += change;
}

// The context starts with the stock black pen, white brush, default font and default palette, each
// counted once so that the destructor's decrements balance.
DeviceContext::DeviceContext(std::unique_ptr<Backend> backend, const DeviceCaps& caps)
    : backend_(std::move(backend)), caps_(caps) {
  state_.pen = static_cast<const Pen*>(GetStockObject(StockObject::BlackPen));
  state_.brush = static_cast<const Brush*>(GetStockObject(StockObject::WhiteBrush));
  state_.font = static_cast<const Font*>(GetStockObject(StockObject::DeviceDefaultFont));
  state_.palette = static_cast<const Palette*>(GetStockObject(StockObject::DefaultPalette));
  CountSelection(state_.pen, 1);
  CountSelection(state_.brush, 1);
  CountSelection(state_.font, 1);
  CountSelection(state_.palette, 1);
}

DeviceContext::~DeviceContext() {
  // Releases the four objects selected at the end; the clip copy is owned by clip_ and needs no
  // count.
  CountSelection(state_.pen, -1);
  CountSelection(state_.brush, -1);
  CountSelection(state_.font, -1);
  CountSelection(state_.palette, -1);
}

HGDIOBJ DeviceContext::SelectObject(HGDIOBJ object) {
  // The trace is written before the null check, so a null argument still logs "SelectObject None".
  if (trace_ != nullptr) Trace(Line("SelectObject", Describe(object)));
  if (object == nullptr) return nullptr;
  // Swaps `slot` to `replacement` and hands back the object it held.
  auto swap = [](auto& slot, auto* replacement) -> HGDIOBJ {
    auto* previous = slot;
    // Reselecting the object a slot already holds adds one and takes one away, leaving its count
    // as it was.
    CountSelection(replacement, 1);
    CountSelection(previous, -1);
    slot = replacement;
    return const_cast<GdiObject*>(static_cast<const GdiObject*>(previous));
  };
  switch (object->Kind()) {
    case ObjectKind::Pen: return swap(state_.pen, static_cast<const Pen*>(object));
    case ObjectKind::Brush: return swap(state_.brush, static_cast<const Brush*>(object));
    case ObjectKind::Font: return swap(state_.font, static_cast<const Font*>(object));
    case ObjectKind::Region:
      // clip_ builds its own Region from the argument and state_.clip points at it; the argument's
      // selection count is not changed.
      clip_.emplace(Region::ClipCopy{}, *static_cast<const Region*>(object));
      state_.clip = &*clip_;
      return nullptr;
    case ObjectKind::Palette:  // palettes go through SelectPalette
    case ObjectKind::Bitmap:   // a bitmap has no place in a drawing context
      break;
  }
  // A palette or bitmap leaves every slot unchanged.
  return nullptr;
}

HPALETTE DeviceContext::SelectPalette(HPALETTE palette, bool forceBackground) {
  if (trace_ != nullptr) Trace(Line("SelectPalette", palette != nullptr ? std::to_string(palette->entries.size()) : "None",
             forceBackground ? 1 : 0));
  // A null palette keeps the current one selected.
  if (palette == nullptr) return nullptr;
  const Palette* previous = state_.palette;
  CountSelection(palette, 1);
  CountSelection(previous, -1);
  state_.palette = palette;
  // The replaced palette comes back, so the caller can reselect it later.
  return const_cast<Palette*>(previous);
}

int DeviceContext::RealizePalette() {
  if (trace_ != nullptr) Trace("RealizePalette");
  // Every entry maps onto the device: its colours are all drawn as asked.
  return state_.palette != nullptr ? static_cast<int>(state_.palette->entries.size()) : 0;
}

void DeviceContext::SelectClipRgn(HRGN region) {
  if (trace_ != nullptr) Trace(Line("SelectClipRgn", ClipText(region)));
  // state_.clip is cleared before the copy is destroyed, so the state never points at a region
  // that no longer exists.
  if (region == nullptr) {
    state_.clip = nullptr;
    clip_.reset();
    return;
  }
  // state_.clip is set after the emplace, which is needed whenever clip_ was empty before.
  clip_.emplace(Region::ClipCopy{}, *region);
  state_.clip = &*clip_;
}

RECT DeviceContext::GetClipBox() const {
  if (clip_) return clip_->box;
  // Without a clip, the box is the whole surface from the caps, e.g. 800 by 600 gives {0, 0, 800,
  // 600}.
  return RECT{0, 0, caps_.horzRes, caps_.vertRes};
}

void DeviceContext::MoveTo(int x, int y, POINT* previous) {
  if (trace_ != nullptr) Trace(Line("MoveTo", x, y));
  // The caller gets the old position before it is overwritten.
  if (previous != nullptr) *previous = position_;
  position_ = POINT{x, y};
}

void DeviceContext::LineTo(int x, int y) {
  if (trace_ != nullptr) Trace(Line("LineTo", x, y));
  const POINT to{x, y};
  backend_->Line(position_, to, state_);
  // The end point becomes the new start, so consecutive LineTo calls draw a connected polyline.
  position_ = to;
}

void DeviceContext::Polygon(std::span<const POINT> points) {
  if (trace_ != nullptr) {
    std::ostringstream line;
    line << "Polygon";
    // Every vertex is logged as an x y pair, in order.
    for (const POINT& point : points) line << ' ' << point.x << ' ' << point.y;
    Trace(line.str());
  }
  // A single point encloses nothing and has no edge to frame.
  if (points.size() < 2) return;
  backend_->Polygon(points, state_);
}

PolyFillMode DeviceContext::SetPolyFillMode(PolyFillMode mode) {
  if (trace_ != nullptr) Trace(Line("SetPolyFillMode", log_format::Name(mode)));
  // Returns the mode that was in effect before.
  return std::exchange(state_.fillMode, mode);
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  if (trace_ != nullptr) Trace(Line("Rectangle", left, top, right, bottom));
  // The back end always receives ordered corners.
  backend_->Rectangle(Normalised(left, top, right, bottom), state_);
}

void DeviceContext::FillRect(const RECT& box, HBRUSH brush) {
  if (trace_ != nullptr) Trace(Line("FillRect", box.left, box.top, box.right, box.bottom, Describe(brush)));
  // A null brush is logged but draws nothing. The brush passed in is used, not the selected one.
  if (brush == nullptr) return;
  backend_->FillRect(Normalised(box.left, box.top, box.right, box.bottom), *brush, state_);
}

void DeviceContext::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  if (trace_ != nullptr) Trace(Line("Arc", left, top, right, bottom, xStart, yStart, xEnd, yEnd));
  // Only the bounding box is normalised; the start and end points are passed on as given.
  backend_->Arc(Normalised(left, top, right, bottom), POINT{xStart, yStart}, POINT{xEnd, yEnd}, state_);
}

void DeviceContext::SetPixel(int x, int y, COLORREF color) {
  if (trace_ != nullptr) Trace(Line("SetPixel", x, y, log_format::Color(color)));
  // The colour comes from the argument, not from the selected pen.
  backend_->SetPixel(POINT{x, y}, color, state_);
}

void DeviceContext::TextOut(int x, int y, std::string_view text) {
  if (trace_ != nullptr) Trace(Line("TextOut", x, y, log_format::Quoted(text)));
  if (text.empty()) return;
  backend_->Text(POINT{x, y}, text, state_);
}

TextAlign DeviceContext::SetTextAlign(TextAlign align) {
  if (trace_ != nullptr) Trace(Line("SetTextAlign", log_format::Name(align.horizontal), log_format::Name(align.vertical)));
  return std::exchange(state_.textAlign, align);
}

COLORREF DeviceContext::SetTextColor(COLORREF color) {
  if (trace_ != nullptr) Trace(Line("SetTextColor", log_format::Color(color)));
  return std::exchange(state_.textColor, color);
}

COLORREF DeviceContext::SetBkColor(COLORREF color) {
  if (trace_ != nullptr) Trace(Line("SetBkColor", log_format::Color(color)));
  return std::exchange(state_.backColor, color);
}

BackgroundMode DeviceContext::SetBkMode(BackgroundMode mode) {
  if (trace_ != nullptr) Trace(Line("SetBkMode", log_format::Name(mode)));
  return std::exchange(state_.backMode, mode);
}

// state_.font starts as the stock font, and SelectObject only swaps in non-null fonts, so it is
// never null here.
TextMetrics DeviceContext::GetTextMetrics() const { return backend_->Metrics(*state_.font); }

SIZE DeviceContext::GetTextExtent(std::string_view text) const { return backend_->Extent(text, *state_.font); }

int DeviceContext::GetDeviceCaps(DeviceCap cap) const {
  switch (cap) {
    case DeviceCap::HorzRes: return caps_.horzRes;
    case DeviceCap::VertRes: return caps_.vertRes;
    case DeviceCap::LogPixelsX: return caps_.logPixelsX;
    case DeviceCap::LogPixelsY: return caps_.logPixelsY;
  }
  // A capability outside the four known ones reports 0.
  return 0;
}

void DeviceContext::Flush() {
  if (trace_ != nullptr) Trace("Flush");
  backend_->Flush();
}

// Callers test trace_ before they format a line, so drawing without a trace
// costs no formatting.
void DeviceContext::Trace(std::string_view line) const {
  // One line per call, each ending in a newline.
  if (trace_ != nullptr) *trace_ << line << '\n';
}

}  // namespace quorl
