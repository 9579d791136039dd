// quorl-demo: with arguments the headless command line, without them the window.

#include "cli/arguments.h"
#include "cli/command_line.h"

#ifdef QUORL_DEMO_WINDOW
#include "shell/run_window.h"
#endif

#include <iostream>
#include <string_view>
#include <vector>

// With no arguments, opens the window when it is built with QUORL_DEMO_WINDOW; otherwise prints
// the usage and returns 2, the same status as wrong arguments.
int main(int argc, char** argv) {
  if (argc <= 1) {
#ifdef QUORL_DEMO_WINDOW
    return quorl::demo::RunWindow(argc, argv);
#else
    std::cerr << "quorl-demo: this build has no window; give a command\n\n" << quorl::demo::UsageText();
    return 2;
#endif
  }
  // The views point into argv, which outlives RunCommandLine; the program name is left out.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return quorl::demo::RunCommandLine(args, std::cout, std::cerr);
}
