#include "shell/window_hooks.h"

#include <memory>
#include <vector>

namespace quorl::demo {
namespace {

// The watch cursor over the whole window while a long drawing runs. Nested
// requests keep it until the outermost one ends.
class WaitCursor {
 public:
  explicit WaitCursor(GtkWidget* window) : window_(window) {}

  void Show(bool busy) {
    depth_ += busy ? 1 : -1;
    if (depth_ < 0) depth_ = 0;
    GdkWindow* surface = gtk_widget_get_window(window_);
    if (surface == nullptr) return;
    GdkDisplay* display = gdk_window_get_display(surface);
    GdkCursor* cursor = depth_ > 0 ? gdk_cursor_new_from_name(display, "wait") : nullptr;
    gdk_window_set_cursor(surface, cursor);
    if (cursor != nullptr) g_object_unref(cursor);
    // The drawing keeps the main loop from running, so send the change now.
    gdk_display_flush(display);
  }

 private:
  GtkWidget* window_;
  int depth_ = 0;
};

// Reads Escape from the display's queue while the main loop is blocked by a
// drawing. Every other event is put back, in order, for the loop to handle
// once the drawing is done.
class EscapeKey {
 public:
  explicit EscapeKey(GtkWidget* window) : window_(window) {}

  bool Pressed() {
    // The surface plot asks after every grid point; reading the display that
    // often would cost more than the plot, and a user cannot tell 20 ms.
    const gint64 now = g_get_monotonic_time();
    if (now - lastPoll_ < kPollInterval) return false;
    lastPoll_ = now;

    GdkDisplay* display = gtk_widget_get_display(window_);
    bool pressed = false;
    std::vector<GdkEvent*> others;
    while (GdkEvent* event = gdk_display_get_event(display)) {
      if (event->type == GDK_KEY_PRESS && event->key.keyval == GDK_KEY_Escape) {
        pressed = true;
        gdk_event_free(event);
      } else {
        others.push_back(event);
      }
    }
    for (GdkEvent* event : others) {
      gdk_display_put_event(display, event);
      gdk_event_free(event);
    }
    return pressed;
  }

 private:
  static constexpr gint64 kPollInterval = 20000;  // microseconds

  GtkWidget* window_;
  gint64 lastPoll_ = 0;
};

}  // namespace

UserHooks WindowHooks(GtkWidget* window, ErrorBox& errors) {
  auto cursor = std::make_shared<WaitCursor>(window);
  auto escape = std::make_shared<EscapeKey>(window);
  UserHooks hooks;
  hooks.showError = [&errors](std::string_view message) { errors.Report(message); };
  hooks.showWaitCursor = [cursor](bool busy) { cursor->Show(busy); };
  hooks.escapePressed = [escape]() { return escape->Pressed(); };
  return hooks;
}

}  // namespace quorl::demo
