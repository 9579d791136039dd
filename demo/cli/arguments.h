#pragma once
// The command line of quorl-demo: what to draw, at which size and where to.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorl::demo {

enum class CliMode {
  Help,   // --help: print the usage
  Scene,  // --scene ID: one scene into a file
  All,    // --all DIR: every scene and an index page
  Print,  // --print ID: a print command onto a PDF page
};

struct CliOptions {
  CliMode mode = CliMode::Help;
  int id = 0;              // scene or print command
  std::string output;      // --output FILE (--scene, --print)
  std::string directory;   // --all DIR
  int width = 800;         // --size: the window's client size
  int height = 600;
  bool gradient = true;    // false with --no-gradient
  bool trace = false;      // --trace: the recording log on standard output
};

struct ParsedArguments {
  std::optional<CliOptions> options;  // set when the arguments make sense
  std::string error;                  // otherwise what is wrong with them
};

// Parses the arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> args);

// The usage text, ending in a newline.
std::string UsageText();

}  // namespace quorl::demo
