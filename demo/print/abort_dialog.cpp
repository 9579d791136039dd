#include "print/abort_dialog.h"

#include "scenes/print_path.h"

#include <utility>

namespace quorl::demo {
namespace {

// The close box and Escape both ask to delete the dialog; it refuses.
gboolean RefuseToClose(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

}  // namespace

AbortDialog::AbortDialog(GtkWindow* owner, std::function<void()> onCancel)
    : owner_(owner),
      onCancel_(std::move(onCancel)),
      dialog_(gtk_dialog_new()) {
  GtkWindow* window = GTK_WINDOW(dialog_);
  gtk_window_set_title(window, kPrintingCaption);
  gtk_window_set_transient_for(window, owner);
  gtk_window_set_destroy_with_parent(window, TRUE);
  gtk_window_set_deletable(window, FALSE);
  gtk_window_set_resizable(window, FALSE);
  g_signal_connect(dialog_, "delete-event", G_CALLBACK(RefuseToClose), nullptr);

  // The text over a Cancel button in the middle, as the classic dialog has them.
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 24);
  gtk_container_set_border_width(GTK_CONTAINER(column), 28);
  gtk_box_pack_start(GTK_BOX(column), gtk_label_new(kPrintingText), FALSE, FALSE, 0);
  GtkWidget* cancel = gtk_button_new_with_label("Cancel");
  gtk_widget_set_halign(cancel, GTK_ALIGN_CENTER);
  gtk_widget_set_size_request(cancel, 120, -1);
  g_signal_connect(cancel, "clicked", G_CALLBACK(OnCancel), this);
  gtk_box_pack_start(GTK_BOX(column), cancel, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog_))), column, TRUE, TRUE, 0);
  gtk_widget_show_all(column);
  gtk_widget_grab_focus(cancel);

  // Waits until the dialog is mapped, so it is seen even when the page is quick.
  gtk_widget_show_now(dialog_);
  gtk_widget_set_sensitive(GTK_WIDGET(owner_), FALSE);
}

AbortDialog::~AbortDialog() { Close(); }

void AbortDialog::Close() {
  if (dialog_ == nullptr) return;
  gtk_widget_destroy(dialog_);
  dialog_ = nullptr;
  gtk_widget_set_sensitive(GTK_WIDGET(owner_), TRUE);
}

void AbortDialog::OnCancel(GtkButton*, gpointer self) {
  auto* dialog = static_cast<AbortDialog*>(self);
  // The owner of this object may destroy it from onCancel, so nothing of it is
  // touched after the call.
  const std::function<void()> cancel = dialog->onCancel_;
  dialog->Close();
  if (cancel) cancel();
}

}  // namespace quorl::demo
