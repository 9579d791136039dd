#pragma once
// The toolkit's error messages in the window: each shows in a modal box with
// the caption "Error" and a warning sign, once the paint (or print page) that
// raised it has finished, never from inside the drawing.

#include <gtk/gtk.h>

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace quorl::demo {

class ErrorBox {
 public:
  explicit ErrorBox(GtkWindow* owner);
  ~ErrorBox();
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  // Queues `message`; the box shows when the main loop is next idle.
  void Report(std::string_view message);

  // A new menu command: messages already shown may show again. Until then a
  // repaint that fails the same way (the box itself uncovers the window) does
  // not raise the same box over and over.
  void Rearm();

 private:
  static gboolean ShowPending(gpointer self);

  GtkWindow* owner_;
  std::deque<std::string> pending_;
  std::set<std::string> shown_;  // since the last command
  guint idleSource_ = 0;
};

}  // namespace quorl::demo
