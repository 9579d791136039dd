#pragma once
// The modeless dialog "Printing in Progress!" that stays up while a page
// prints: a line of text and a Cancel button. Its close box is disabled, so
// only Cancel or the end of the job takes it away. While it is up the main
// window is disabled, so no second job can start.

#include <gtk/gtk.h>

#include <functional>

namespace quorl::demo {

class AbortDialog {
 public:
  // Shows the dialog over `owner`, waits until it is on screen, and disables
  // `owner`. `onCancel` runs once the user has pressed Cancel, after the
  // dialog is gone and `owner` is enabled again.
  AbortDialog(GtkWindow* owner, std::function<void()> onCancel);
  // Takes the dialog away (if Cancel has not) and enables `owner` again.
  ~AbortDialog();
  AbortDialog(const AbortDialog&) = delete;
  AbortDialog& operator=(const AbortDialog&) = delete;

 private:
  static void OnCancel(GtkButton* button, gpointer self);
  void Close();

  GtkWindow* owner_;
  std::function<void()> onCancel_;
  GtkWidget* dialog_;
};

}  // namespace quorl::demo
