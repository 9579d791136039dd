#pragma once
// One print command's job: the print dialog, then a single page named
// "print test" drawn behind the abort dialog.

#include "print/printer_choice.h"

#include <quorl/platform/device_context.h>

#include <gtk/gtk.h>

#include <functional>

namespace quorl::demo {

// Draws the page onto the printer's device context, over
// (0, 0, HORZRES, VERTRES).
using PageDrawer = std::function<void(HDC page)>;

// Runs the print dialog over `owner`, starting on `printer` and keeping what
// the user confirms there. A cancelled dialog shows "\tPrinting Cancelled...".
// Otherwise `drawPage` draws the one page while "Printing in Progress!" is up
// and `owner` is disabled; Cancel there ends the job without printing it.
// QUORL_DEMO_PRINT_DELAY_MS holds the page back that long, as a slow printer
// would, so that Cancel can be tried.
void PrintOnePage(GtkWindow* owner, PrinterChoice& printer, const PageDrawer& drawPage);

}  // namespace quorl::demo
