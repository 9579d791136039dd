#pragma once
// Printing a scene: the print commands redraw their scene on the window, which
// refreshes PrintDescriptor, adjust that copy for paper (white background, no
// gradient, black-and-white patterns for 1301 and 1303) and draw it once more
// over a whole printer page. The dialogs around it belong to the window; this
// part needs only two device contexts.

#include "scenes/demo_state.h"

#include <quorl/core/descriptor.h>

namespace quorl::demo {

using GraphEntry = void (*)(const GraphDescriptor* descriptor);

inline constexpr const char* kPrintDocumentName = "print test";
inline constexpr const char* kPrintingCaption = "Printing in Progress!";
inline constexpr const char* kPrintingText = "QUORL NT Toolkit--Printing...";
inline constexpr const char* kPrintCancelledText = "\tPrinting Cancelled...";
inline constexpr const char* kPrintCancelledCaption = "QUORL NT Demo Program";

// Before the print dialog: draws the scene of `printId` (802 for 1301 and
// 1302, 301 for 1303) on `windowDc` over `windowRect`, makes it the current
// scene and adjusts PrintDescriptor for paper. Returns the entry function that
// prints it, or null (and changes nothing) when `printId` is no print command.
GraphEntry PreparePrint(DemoState& state, int printId, HDC windowDc, const RECT& windowRect);

// Draws PrintDescriptor with `entry` onto `printerDc` over the page rectangle
// (0, 0, HORZRES, VERTRES). PrintDescriptor itself keeps the window's device
// and rectangle, so it never points at a page that is gone.
void DrawPrintPage(const DemoState& state, GraphEntry entry, HDC printerDc);

// PreparePrint, then DrawPrintPage: the print command without its dialogs.
// False when `printId` is no print command.
bool PrintScene(DemoState& state, int printId, HDC windowDc, const RECT& windowRect, HDC printerDc);

}  // namespace quorl::demo
