#pragma once
// The main window "QUORL NT DEMO": the menu bar over the client area. It owns
// the demo state, turns menu commands into repaints, dialogs and print jobs,
// and shows the toolkit's errors.

#include "print/printer_choice.h"
#include "scenes/demo_state.h"
#include "shell/error_box.h"
#include "shell/menu_bar.h"
#include "shell/scene_canvas.h"

#include <quorl/platform/user_hooks.h>

#include <gtk/gtk.h>

#include <memory>

namespace quorl::demo {

class DemoWindow {
 public:
  DemoWindow();
  ~DemoWindow();
  DemoWindow(const DemoWindow&) = delete;
  DemoWindow& operator=(const DemoWindow&) = delete;

  // Shows the window and runs until Exit or until the window is closed.
  void Run();

 private:
  static void OnDestroyed(GtkWidget* window, gpointer self);

  // The command handler: what each menu command does to the window.
  void OnCommand(int id);
  void PrintCommand(int printId);

  std::unique_ptr<DemoState> state_;
  GtkWidget* window_;
  ErrorBox errors_;
  MenuBar menu_;
  SceneCanvas canvas_;
  PrinterChoice printer_;
  ScopedUserHooks hooks_;
};

}  // namespace quorl::demo
