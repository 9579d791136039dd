#pragma once
// A device context on one page of a GTK print job: the printable area, its
// origin at the area's top-left corner, in the printer's device units.

#include <quorl/platform/device_context.h>

#include <gtk/gtk.h>

#include <memory>

namespace quorl::demo {

// Fewest device units per inch on paper. A file printer reports PDF points,
// 72 to the inch, which would make the graph's one-unit lines a coarse 1/72
// inch; such a page is drawn in finer units instead, as a real printer's are.
inline constexpr double kLeastPrintDpi = 300.0;

// A device on `context`'s page, whose HORZRES and VERTRES are the printable
// width and height in device units.
std::unique_ptr<DeviceContext> CreatePrintPageDC(GtkPrintContext* context);

}  // namespace quorl::demo
