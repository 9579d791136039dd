/*
 * Runs quorl-demo's headless modes. RunCommandLine parses the arguments and prints the usage, with
 * status 2 for errors or 0 for --help. Otherwise it installs an ErrorReport for the rest of the
 * run and dispatches to RunScene, WriteGallery or RunPrint. Each run builds a fresh DemoState.
 * PaintChosenScene first selects the scene through HandleCommand, as the menu would, and then
 * paints it. The file and the trace of a scene draw the same scene from the same random state.
 */
#include "cli/command_line.h"

#include "cli/gallery.h"
#include "scenes/commands.h"
#include "scenes/print_path.h"

#include <quorl/platform/cairo/cairo_device.h>
#include <quorl/platform/recording/recording.h>
#include <quorl/platform/user_hooks.h>

#include <iostream>
#include <memory>

namespace quorl::demo {
namespace {

// Writes every error the toolkit reports to `err` and counts them.
class ErrorReport {
 public:
  // The lambda holds its own reference to the shared counter. It captures `err` by reference, so
  // `err` must outlive this object.
  explicit ErrorReport(std::ostream& err)
      : count_(std::make_shared<int>(0)),
        hooks_(UserHooks{[&err, count = count_](std::string_view message) {
                           err << "Error: " << message << '\n';
                           ++*count;
                         },
                         {},
                         {}}) {}
  int Count() const { return *count_; }

 private:
  std::shared_ptr<int> count_;
  // Declared after count_, so the hooks are built after the counter exists and are destroyed
  // before it.
  ScopedUserHooks hooks_;
};

// The recording device's text metrics follow its resolution, as a real
// device's default font does.
std::unique_ptr<DeviceContext> CreateTraceDC(int width, int height, int dpi, std::ostream& out) {
  RecordingOptions options;
  // The value is multiplied before the division, so it rounds down: at 300 dpi, a width of 8
  // becomes 8 * 300 / 96 = 25.
  options.averageCharWidth = options.averageCharWidth * dpi / 96;
  options.charHeight = options.charHeight * dpi / 96;
  options.caps = DeviceCaps{width, height, dpi, dpi};
  return CreateRecordingDC(options, out);
}

bool RunScene(const CliOptions& options, std::ostream& out, std::ostream& err) {
  auto state = std::make_unique<DemoState>();
  state->UseGradient = options.gradient;
  // The trace shows the same points as the file: both start from the same random state.
  const RuntimeRandom start = state->Random;
  bool written = true;
  // An empty output means a trace-only run, which counts as written.
  if (!options.output.empty()) {
    written = RenderToFile(options.output, options.width, options.height, 96, [&](HDC dc) {
      PaintChosenScene(*state, options.id, dc, options.width, options.height);
    });
    if (!written) err << "Error: cannot write " << options.output << '\n';
  }
  if (options.trace) {
    state->Random = start;
    const auto trace = CreateTraceDC(options.width, options.height, 96, out);
    PaintChosenScene(*state, options.id, trace.get(), options.width, options.height);
  }
  return written;
}

bool RunPrint(const CliOptions& options, std::ostream& out, std::ostream& err) {
  auto state = std::make_unique<DemoState>();
  state->UseGradient = options.gradient;
  // The print command redraws its scene on the window first; here an image stands in for it.
  ImageDevice window(options.width, options.height);
  const GraphEntry entry =
      PreparePrint(*state, options.id, window.Dc(), RECT{0, 0, options.width, options.height});
  bool written = true;
  if (!options.output.empty()) {
    const auto page = DocumentDevice::Create(DocumentFormat::Pdf, options.output, kPageWidth, kPageHeight, kPrintDpi);
    // A page that cannot be created, or whose Finish fails, counts as not written.
    written = page != nullptr;
    if (page) {
      DrawPrintPage(*state, entry, page->Dc());
      written = page->Finish();
    }
    if (!written) err << "Error: cannot write " << options.output << '\n';
  }
  if (options.trace) {
    // The trace uses the page's size and 300 dpi, so its text metrics match the PDF's.
    const auto trace = CreateTraceDC(kPageWidth, kPageHeight, kPrintDpi, out);
    DrawPrintPage(*state, entry, trace.get());
  }
  return written;
}

}  // namespace

void PaintChosenScene(DemoState& state, int id, HDC dc, int width, int height) {
  // The command must run first, so the state holds the chosen scene before PaintScene draws it.
  HandleCommand(state, id);
  PaintScene(state, dc, RECT{0, 0, width, height});
}

bool RenderSceneToFile(int id, const std::string& path, int width, int height, bool gradient) {
  auto state = std::make_unique<DemoState>();
  state->UseGradient = gradient;
  return RenderToFile(path, width, height, 96,
                      [&](HDC dc) { PaintChosenScene(*state, id, dc, width, height); });
}

int RunCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.options) {
    err << "quorl-demo: " << parsed.error << "\n\n" << UsageText();
    return 2;
  }
  const CliOptions& options = *parsed.options;
  if (options.mode == CliMode::Help) {
    out << UsageText();
    return 0;
  }
  // Installed only after parsing, so toolkit errors are counted for the drawing modes and not for
  // usage or help.
  const ErrorReport errors(err);
  bool written = false;
  switch (options.mode) {
    case CliMode::Scene: written = RunScene(options, out, err); break;
    case CliMode::All: written = WriteGallery(options, out, err); break;
    case CliMode::Print: written = RunPrint(options, out, err); break;
    case CliMode::Help: break;
  }
  // Flushes any trace output before the status is returned.
  out.flush();
  // For example, a file that was written plus one toolkit error still gives 1.
  return written && errors.Count() == 0 ? 0 : 1;
}

}  // namespace quorl::demo
