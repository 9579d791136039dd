/*
 * Turns quorl-demo's command-line arguments into CliOptions, or into an error message.
 * ParseArguments reads the arguments in one pass. Bare flags set booleans. Every other known flag
 * takes the next argument, using ParseInt for ids and ParseSize for sizes, and a bad token fails
 * at once. After the loop, --help wins over everything else; otherwise Validate checks that
 * exactly one mode was given and that the output and trace fit that mode. UsageText builds the
 * help text and lists the scene ids in it.
 */
#include "cli/arguments.h"

#include "scenes/commands.h"
#include "scenes/scenes.h"

#include <quorl/platform/cairo/cairo_device.h>

#include <algorithm>
#include <charconv>

namespace quorl::demo {
namespace {

// Far beyond any window, yet small enough for an image in memory.
constexpr int kMaxSide = 16384;

// Accepts only when the whole text is a decimal int. "12x", "" and values out of int range give
// nullopt, while "-5" parses.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "WxH" with both sides in 1..kMaxSide.
bool ParseSize(std::string_view text, CliOptions& options) {
  // Splits at the first 'x' only, so "800x600" gives 800 and 600, while "800x600x2" fails because
  // the height part "600x2" is not a number.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const std::optional<int> width = ParseInt(text.substr(0, x));
  const std::optional<int> height = ParseInt(text.substr(x + 1));
  // The options are written only after every check passes, so a rejected size leaves the previous
  // --size or the default 800x600 in place.
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide) return false;
  options.width = *width;
  options.height = *height;
  return true;
}

bool IsScene(int id) { return std::find(kSceneIds.begin(), kSceneIds.end(), id) != kSceneIds.end(); }

bool IsPrintCommand(int id) { return id == kPrintBarMono || id == kPrintBarColour || id == kPrintXY; }

// The options stay empty, which is how callers tell a failure apart from a result.
ParsedArguments Fail(std::string error) { return ParsedArguments{std::nullopt, std::move(error)}; }

// Checks the combination once every argument is read.
ParsedArguments Validate(const CliOptions& options, int modes, bool hasOutput) {
  // modes counts every --scene, --print and --all, so repeating the same flag twice is also
  // rejected here.
  if (modes == 0) return Fail("nothing to do: give --scene, --all or --print");
  if (modes > 1) return Fail("give only one of --scene, --all and --print");
  switch (options.mode) {
    case CliMode::Scene:
      if (!IsScene(options.id)) return Fail("there is no scene " + std::to_string(options.id));
      // A scene needs somewhere to go, a file or the trace, or the run would draw for nothing.
      if (!hasOutput && !options.trace) return Fail("--scene needs --output FILE or --trace");
      if (hasOutput && !FormatFromPath(options.output)) {
        return Fail(options.output + ": the output must end in .png, .svg, .pdf or .ps");
      }
      break;
    case CliMode::Print:
      if (!IsPrintCommand(options.id)) return Fail("the print commands are 1301, 1302 and 1303");
      if (!hasOutput && !options.trace) return Fail("--print needs --output FILE.pdf or --trace");
      // An unknown extension also fails here, since it cannot compare equal to Pdf.
      if (hasOutput && FormatFromPath(options.output) != OutputFormat::Pdf) {
        return Fail(options.output + ": the printed page is written as .pdf");
      }
      break;
    case CliMode::All:
      if (hasOutput) return Fail("--all writes into its directory; leave out --output");
      if (options.trace) return Fail("--trace goes with --scene or --print");
      break;
    case CliMode::Help: break;
  }
  return ParsedArguments{options, {}};
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> args) {
  CliOptions options;
  int modes = 0;
  bool hasOutput = false;
  bool help = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      help = true;
      continue;
    }
    if (arg == "--no-gradient") {
      options.gradient = false;
      continue;
    }
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    // Only these five flags take a value; anything else is rejected at once, even when --help was
    // already seen.
    const bool takesValue = arg == "--scene" || arg == "--print" || arg == "--all" || arg == "--output" ||
                            arg == "--size";
    if (!takesValue) return Fail("unknown argument " + std::string(arg));
    // The flag is the last argument, so there is no value to read.
    if (i + 1 == args.size()) return Fail(std::string(arg) + " needs a value");
    // ++i consumes the value, so it is never read as a flag; "--output --trace" therefore names a
    // file "--trace".
    const std::string_view value = args[++i];
    if (arg == "--scene" || arg == "--print") {
      const std::optional<int> id = ParseInt(value);
      if (!id) return Fail(std::string(arg) + " needs a number, not " + std::string(value));
      options.mode = arg == "--scene" ? CliMode::Scene : CliMode::Print;
      options.id = *id;
      ++modes;
    } else if (arg == "--all") {
      options.mode = CliMode::All;
      options.directory = value;
      ++modes;
    } else if (arg == "--output") {
      if (hasOutput) return Fail("give --output once");
      options.output = value;
      hasOutput = true;
    } else if (!ParseSize(value, options)) {
      return Fail("--size needs WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxSide) + ", not " +
                  std::string(value));
    }
  }
  // --help makes every mode conflict irrelevant, but errors raised inside the loop have already
  // returned.
  if (help) {
    options.mode = CliMode::Help;
    return ParsedArguments{options, {}};
  }
  return Validate(options, modes, hasOutput);
}

std::string UsageText() {
  // The scene ids, fourteen to a line.
  std::string ids;
  for (std::size_t i = 0; i < kSceneIds.size(); ++i) {
    // A new line starts at every fourteenth id, the first included, indented under the option
    // text. With 27 ids this gives lines of 14 and 13.
    ids += (i % 14 == 0 ? "\n                 " : " ") + std::to_string(kSceneIds[i]);
  }
  return "usage: quorl-demo --scene ID [--size WxH] [--no-gradient] [--trace] [--output FILE]\n"
         "       quorl-demo --all DIR [--size WxH] [--no-gradient]\n"
         "       quorl-demo --print ID [--size WxH] [--trace] [--output FILE.pdf]\n"
         "       quorl-demo --help\n"
         "Without arguments the demo window opens, when it is built and a display is there.\n"
         "\n"
         "  --scene ID     draw one scene; the extension of FILE picks the format\n"
         "                 (.png, .svg, .pdf or .ps). The scenes are the menu ids:" + ids + "\n"
         "  --all DIR      every scene as DIR/scene-ID.png, and DIR/index.html showing them\n"
         "  --print ID     a print command onto a US-letter PDF page at 300 dpi:\n"
         "                 1301 bar graph in black and white, 1302 bar graph in colour,\n"
         "                 1303 X/Y graph\n"
         "  --size WxH     size of the window the scenes fill, in pixels (default 800x600)\n"
         "  --no-gradient  plain backgrounds, as with the gradient option switched off\n"
         "  --trace        write every drawing call of the scene or page to standard output\n"
         "  --help         show this text\n"
         "\n"
         "A drawing error prints \"Error: <message>\" and gives exit status 1 (the file is\n"
         "still written); wrong arguments give exit status 2.\n";
}

}  // namespace quorl::demo
