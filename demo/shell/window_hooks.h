#pragma once
// What the toolkit asks of the window while it draws: errors go to the error
// box, the wait cursor shows over the window, and Escape is read from the
// window's pending key presses.

#include "shell/error_box.h"

#include <quorl/platform/user_hooks.h>

#include <gtk/gtk.h>

namespace quorl::demo {

// The hooks for `window`; `errors` must outlive them.
UserHooks WindowHooks(GtkWidget* window, ErrorBox& errors);

}  // namespace quorl::demo
