// The command handler of the main window: a menu command changes the demo
// state, then the window repaints, shows a box or a dialog, prints or ends.

#include "print/print_job.h"
#include "scenes/commands.h"
#include "scenes/print_path.h"
#include "shell/demo_window.h"
#include "shell/message_box.h"

#include <quorl/platform/cairo/cairo_device.h>

#include <algorithm>

namespace quorl::demo {
namespace {

// GTK draws a window only from its paint, so a print command redraws its
// scene on an image of the window's size, then has the window repaint.
ImageDevice WindowStandIn(const RECT& client) {
  return ImageDevice(std::max(1, client.right), std::max(1, client.bottom));
}

}  // namespace

void DemoWindow::OnCommand(int id) {
  errors_.Rearm();
  const CommandOutcome outcome = HandleCommand(*state_, id);
  GtkWindow* window = GTK_WINDOW(window_);
  switch (outcome.action) {
    case WindowAction::Nothing: break;
    case WindowAction::Repaint: canvas_.Repaint(); break;
    case WindowAction::Print: PrintCommand(outcome.printId); break;
    case WindowAction::About: ShowMessageBox(window, kAboutText, kAboutCaption, MessageIcon::Warning); break;
    case WindowAction::Exit: gtk_main_quit(); break;
    case WindowAction::ToggledGradient:
      menu_.SetChecked(kGradientOption, state_->UseGradient != 0);
      canvas_.Repaint();
      break;
    case WindowAction::PrintSetup: printer_.Setup(window); break;
  }
}

void DemoWindow::PrintCommand(int printId) {
  // The command first shows its scene, which becomes the current one.
  const RECT client = canvas_.ClientRect();
  PreparePrint(*state_, printId, WindowStandIn(client).Dc(), client);
  canvas_.Repaint();

  // The window may repaint while the dialog is up, and a paint of the scene
  // refreshes the print copy with the window's colours and gradient; so the
  // copy is made ready for paper again right before the page is drawn.
  PrintOnePage(GTK_WINDOW(window_), printer_, [this, printId](HDC page) {
    const RECT client = canvas_.ClientRect();
    PrintScene(*state_, printId, WindowStandIn(client).Dc(), client, page);
  });
}

}  // namespace quorl::demo
