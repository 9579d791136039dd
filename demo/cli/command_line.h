#pragma once
// quorl-demo without a window: one scene into a PNG, SVG, PDF or PostScript
// file, every scene into a gallery, or a print command onto a PDF page.

#include "cli/arguments.h"
#include "scenes/demo_state.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace quorl::demo {

// The printed page: US letter at 300 dpi, all of it printable.
inline constexpr int kPrintDpi = 300;
inline constexpr int kPageWidth = 2550;   // 8.5 inches
inline constexpr int kPageHeight = 3300;  // 11 inches

// Runs the command line `args` (the arguments after the program name) and
// returns the exit status: 0 done, 1 a drawing error or a file not written,
// 2 wrong arguments (the usage goes to `err`).
int RunCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Chooses scene `id` as its menu item would and paints it over (0, 0, width, height).
void PaintChosenScene(DemoState& state, int id, HDC dc, int width, int height);

// Draws scene `id` with a fresh state into `path` (format by extension).
// False when the file could not be written.
bool RenderSceneToFile(int id, const std::string& path, int width, int height, bool gradient);

}  // namespace quorl::demo
