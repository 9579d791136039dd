#pragma once
// A modal message box: a caption, an optional icon, a text and an OK button.

#include <gtk/gtk.h>

namespace quorl::demo {

enum class MessageIcon {
  None,     // text only
  Warning,  // the exclamation mark of warnings and errors
};

// Shows the box over `owner` and returns when the user has closed it.
void ShowMessageBox(GtkWindow* owner, const char* text, const char* caption, MessageIcon icon);

}  // namespace quorl::demo
