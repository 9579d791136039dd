#pragma once
// The demo program with its window: the menu of scenes, printing and the
// dialogs. No GTK type shows here, so main() stays free of it.

namespace quorl::demo {

// Opens the window "QUORL NT DEMO" and runs until Exit or the window is
// closed; returns the exit status (0). When no display can be reached it
// prints why, with the command line's usage, and returns 2.
int RunWindow(int argc, char** argv);

}  // namespace quorl::demo
