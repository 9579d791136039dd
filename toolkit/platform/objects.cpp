/*
 * Implements the shared base of the drawing objects, their one-line descriptions and their
 * deletion. Each base constructor decides whether an object joins a process-wide atomic live
 * count, and the destructor undoes just that through counted_. Every Describe builds a
 * space-separated line with Join from the log_format helpers. DeleteObject destroys an object
 * unless it is null, stock or still selected in a device context.
 */
#include <quorl/platform/objects.h>

#include "log_format_p.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace quorl {
namespace {

// Counted objects may be made and deleted from any thread that owns its own DC.
std::atomic<int> liveObjects{0};

// Puts exactly one space between the parts, so nested calls build a line from left to right, such
// as Pen followed by its style, width and colour.
std::string Join(std::string_view head, std::string_view tail) {
  std::string line(head);
  line += ' ';
  line += tail;
  return line;
}

}  // namespace

// Stock objects are never counted, so counted_ stores the choice and the destructor decrements
// only what was incremented here.
GdiObject::GdiObject(ObjectKind kind, bool stock) : kind_(kind), stock_(stock), counted_(!stock) {
  if (counted_) ++liveObjects;
}

GdiObject::GdiObject(ObjectKind kind, Uncounted) : kind_(kind), stock_(false), counted_(false) {}

GdiObject::~GdiObject() {
  if (counted_) --liveObjects;
}

int GdiObject::LiveCount() { return liveObjects.load(); }

Pen::Pen(PenStyle style_, int width_, COLORREF color_, bool stock)
    : GdiObject(ObjectKind::Pen, stock), style(style_), width(width_), color(color_) {}

std::string Pen::Describe() const {
  return Join(Join(Join("Pen", log_format::Name(style)), std::to_string(width)), log_format::Color(color));
}

Brush::Brush(BrushStyle style_, COLORREF color_, HatchStyle hatch_, const Pattern8x8& pattern_, bool stock)
    : GdiObject(ObjectKind::Brush, stock), style(style_), color(color_), hatch(hatch_), pattern(pattern_) {}

std::string Brush::Describe() const {
  const std::string head = Join("Brush", log_format::Name(style));
  switch (style) {
    case BrushStyle::Solid:
      return Join(head, log_format::Color(color));
    case BrushStyle::Hatch:
      return Join(Join(head, log_format::Name(hatch)), log_format::Color(color));
    case BrushStyle::Pattern: {
      std::string rows;
      // Each row becomes two uppercase hex digits with no separator, so rows alternating 0xAA and
      // 0x55 give AA55AA55AA55AA55.
      for (std::uint8_t row : pattern) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", row);
        rows += hex;
      }
      return Join(head, rows);
    }
    // A null brush has no colour or pattern to show, so its line is the head alone.
    case BrushStyle::Null:
      break;
  }
  return head;
}

Font::Font(const LogFont& log_, bool stock) : GdiObject(ObjectKind::Font, stock), log(log_) {}

std::string Font::Describe() const {
  // The flags print as 0 or 1 and the byte fields as numbers, giving thirteen numbers before the
  // quoted face name.
  const int fields[] = {log.Height,       log.Width,        log.Escapement,    log.Orientation, log.Weight,
                        log.Italic,       log.Underline,    log.StrikeOut,     log.CharSet,     log.OutPrecision,
                        log.ClipPrecision, log.Quality,     log.PitchAndFamily};
  std::string line = "Font";
  for (int field : fields) line = Join(line, std::to_string(field));
  return Join(line, log_format::Quoted(log.FaceName));
}

Region::Region(RegionShape shape_, const RECT& box_) : GdiObject(ObjectKind::Region, false), shape(shape_), box(box_) {}

Region::Region(ClipCopy, const Region& source)
    : GdiObject(ObjectKind::Region, Uncounted{}), shape(source.shape), box(source.box) {}

std::string Region::Describe() const {
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "%d %d %d %d", box.left, box.top, box.right, box.bottom);
  return Join(Join("Region", log_format::Name(shape)), numbers);
}

Palette::Palette(std::vector<COLORREF> entries_, bool stock)
    : GdiObject(ObjectKind::Palette, stock), entries(std::move(entries_)) {}

std::string Palette::Describe() const { return Join("Palette", std::to_string(entries.size())); }

Bitmap::Bitmap(int width_, int height_, std::vector<std::uint8_t> rows_)
    : GdiObject(ObjectKind::Bitmap, false), width(width_), height(height_), rows(std::move(rows_)) {}

std::string Bitmap::Describe() const {
  return Join(Join("Bitmap", std::to_string(width)), std::to_string(height));
}

bool DeleteObject(HGDIOBJ object) {
  // Null fails, while a stock object reports success without being destroyed.
  if (object == nullptr) return false;
  if (object->IsStock()) return true;
  // A selected object stays alive so that no device context is left holding a
  // dangling pointer; the leak then shows in the live count.
  if (object->Selections() > 0) return false;
  delete object;
  return true;
}

}  // namespace quorl
