/*
 * Formats values for the recording log. Colours become hexadecimal "#RRGGBB" with a "P" prefix
 * when palette-relative, texts become double-quoted ASCII with escapes, and each enumeration maps
 * to a fixed name. The device context's trace lines and the objects' descriptions use these so
 * both share one notation.
 */
#include "log_format_p.h"

#include <cstdio>

namespace quorl::log_format {

std::string Color(COLORREF color) {
  // The longest output, "P#RRGGBB", needs nine bytes with its terminator.
  char text[16];
  // For example, red 255, green 128 and blue 0 give "#FF8000".
  std::snprintf(text, sizeof text, "%s#%02X%02X%02X", (color & kPaletteRelative) != 0 ? "P" : "", RedOf(color),
                GreenOf(color), BlueOf(color));
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A quote or backslash gets a backslash before it, so a"b is written "a\"b".
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      // Keeps the log one line per call and plain ASCII whatever the text holds.
      char escape[8];
      // A tab becomes \x09 and byte 0xB0 becomes \xB0; four characters plus the terminator fit in
      // the buffer.
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

// Values outside an enumeration (an integer cast by a caller) are named "Unknown"
// so that a log line never loses its shape.

std::string_view Name(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return "Solid";
    case PenStyle::Dash: return "Dash";
    case PenStyle::Dot: return "Dot";
    case PenStyle::DashDot: return "DashDot";
    case PenStyle::DashDotDot: return "DashDotDot";
    case PenStyle::Null: return "Null";
  }
  return "Unknown";
}

std::string_view Name(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid: return "Solid";
    case BrushStyle::Hatch: return "Hatch";
    case BrushStyle::Pattern: return "Pattern";
    case BrushStyle::Null: return "Null";
  }
  return "Unknown";
}

std::string_view Name(HatchStyle style) {
  switch (style) {
    case HatchStyle::Horizontal: return "Horizontal";
    case HatchStyle::Vertical: return "Vertical";
    case HatchStyle::ForwardDiagonal: return "ForwardDiagonal";
    case HatchStyle::BackwardDiagonal: return "BackwardDiagonal";
    case HatchStyle::Cross: return "Cross";
    case HatchStyle::DiagonalCross: return "DiagonalCross";
  }
  return "Unknown";
}

std::string_view Name(BackgroundMode mode) {
  switch (mode) {
    case BackgroundMode::Transparent: return "Transparent";
    case BackgroundMode::Opaque: return "Opaque";
  }
  return "Unknown";
}

std::string_view Name(PolyFillMode mode) {
  switch (mode) {
    case PolyFillMode::Alternate: return "Alternate";
    case PolyFillMode::Winding: return "Winding";
  }
  return "Unknown";
}

std::string_view Name(HorizontalAlign align) {
  switch (align) {
    case HorizontalAlign::Left: return "Left";
    case HorizontalAlign::Right: return "Right";
    case HorizontalAlign::Center: return "Center";
  }
  return "Unknown";
}

std::string_view Name(VerticalAlign align) {
  switch (align) {
    case VerticalAlign::Top: return "Top";
    case VerticalAlign::Baseline: return "Baseline";
  }
  return "Unknown";
}

// These names begin ClipText's trace of a clip, before the four box coordinates.
std::string_view Name(RegionShape shape) {
  switch (shape) {
    case RegionShape::Rectangle: return "Rectangle";
    case RegionShape::Ellipse: return "Ellipse";
  }
  return "Unknown";
}

}  // namespace quorl::log_format
