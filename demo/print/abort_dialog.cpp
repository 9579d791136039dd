#include "print/abort_dialog.h"

#include "scenes/print_path.h"

#include <utility>

namespace quorl::demo {
namespace {

constexpr gint kCancelId = 1701;

// The close box and Escape both ask to delete the dialog; it refuses.
gboolean RefuseToClose(GtkWidget*, GdkEvent*, gpointer) { return TRUE; }

}  // namespace

AbortDialog::AbortDialog(GtkWindow* owner, std::function<void()> onCancel)
    : owner_(owner),
      onCancel_(std::move(onCancel)),
      dialog_(gtk_dialog_new_with_buttons(kPrintingCaption, owner, GTK_DIALOG_DESTROY_WITH_PARENT, "Cancel",
                                          kCancelId, nullptr)) {
  GtkWindow* window = GTK_WINDOW(dialog_);
  gtk_window_set_deletable(window, FALSE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_default_size(window, 240, 130);
  g_signal_connect(dialog_, "delete-event", G_CALLBACK(RefuseToClose), nullptr);
  g_signal_connect(dialog_, "response", G_CALLBACK(OnResponse), this);

  GtkWidget* text = gtk_label_new(kPrintingText);
  gtk_widget_set_margin_top(text, 24);
  gtk_widget_set_margin_bottom(text, 16);
  gtk_widget_set_margin_start(text, 32);
  gtk_widget_set_margin_end(text, 32);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog_))), text, TRUE, TRUE, 0);
  gtk_widget_show(text);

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

void AbortDialog::OnResponse(GtkDialog*, gint response, gpointer self) {
  auto* dialog = static_cast<AbortDialog*>(self);
  if (response != kCancelId) return;
  // The owner of this object may destroy it from onCancel, so nothing of it is
  // touched after the call.
  const std::function<void()> cancel = dialog->onCancel_;
  dialog->Close();
  if (cancel) cancel();
}

}  // namespace quorl::demo
