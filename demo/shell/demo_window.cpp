/*
 * Builds the main window and wires its parts: the constructor creates the GTK window, then the
 * error box, menu bar and canvas, packs the menu above the canvas and watches for the window's
 * destruction. Run shows everything and blocks in gtk_main until the destroy handler quits the
 * loop. The initialiser list relies on the members' declared order: state_ comes before canvas_,
 * and window_ before errors_ and hooks_.
 */
#include "shell/demo_window.h"

#include "scenes/commands.h"
#include "shell/window_hooks.h"

#include <algorithm>
#include <utility>

namespace quorl::demo {
namespace {

// The size the window opens at, when the screen has room for it.
constexpr int kOpeningWidth = 800;
constexpr int kOpeningHeight = 600;

GtkWidget* NewMainWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), kWindowTitle);
  int width = kOpeningWidth;
  int height = kOpeningHeight;
  GdkDisplay* display = gtk_widget_get_display(window);
  if (GdkMonitor* monitor = gdk_display_get_primary_monitor(display)) {
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    // Caps each side at three quarters of the work area; a 1024 x 768 area gives 768 x 576 instead
    // of 800 x 600.
    width = std::min(width, area.width * 3 / 4);
    height = std::min(height, area.height * 3 / 4);
  }
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  return window;
}

}  // namespace

DemoWindow::DemoWindow()
    : state_(std::make_unique<DemoState>()),
      window_(NewMainWindow()),
      errors_(GTK_WINDOW(window_)),
      menu_([this](int id) { OnCommand(id); }),
      canvas_(*state_),
      hooks_(WindowHooks(window_, errors_)) {
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(column), menu_.Widget(), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), canvas_.Widget(), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window_), column);
  g_signal_connect(window_, "destroy", G_CALLBACK(OnDestroyed), this);
}

DemoWindow::~DemoWindow() {
  // Cleared first, so that the destroy handler does not end a main loop.
  if (GtkWidget* window = std::exchange(window_, nullptr)) gtk_widget_destroy(window);
}

void DemoWindow::Run() {
  gtk_widget_show_all(window_);
  gtk_main();
}

void DemoWindow::OnDestroyed(GtkWidget*, gpointer self) {
  auto* window = static_cast<DemoWindow*>(self);
  if (window->window_ == nullptr) return;
  // Cleared so that the destructor later skips gtk_widget_destroy on a window GTK has already
  // destroyed.
  window->window_ = nullptr;
  gtk_main_quit();
}

}  // namespace quorl::demo
