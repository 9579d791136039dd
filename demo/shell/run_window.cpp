#include "shell/run_window.h"

#include "cli/arguments.h"
#include "scenes/commands.h"
#include "shell/demo_window.h"

#include <gtk/gtk.h>

#include <iostream>

namespace quorl::demo {

int RunWindow(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) {
    std::cerr << "quorl-demo: no display to open the window on; give a command\n\n" << UsageText();
    return 2;
  }
  // The window's class, as the window manager sees it.
  gdk_set_program_class(kWindowClass);
  {
    DemoWindow window;
    window.Run();
  }
  return 0;
}

}  // namespace quorl::demo
