#pragma once
// The notation of the recording log (docs/recording-format.md), shared by the
// objects' descriptions and the device context's trace lines.

#include <quorl/platform/objects.h>
#include <quorl/platform/types.h>

#include <string>
#include <string_view>

namespace quorl::log_format {

// "#RRGGBB"; a palette-relative colour is written "P#RRGGBB".
std::string Color(COLORREF color);
// The text in double quotes; '"', '\' and bytes outside printable ASCII are escaped.
std::string Quoted(std::string_view text);

std::string_view Name(PenStyle style);
std::string_view Name(BrushStyle style);
std::string_view Name(HatchStyle style);
std::string_view Name(BackgroundMode mode);
std::string_view Name(PolyFillMode mode);
std::string_view Name(HorizontalAlign align);
std::string_view Name(VerticalAlign align);
std::string_view Name(RegionShape shape);

}  // namespace quorl::log_format
