#include "print/print_job.h"

#include "print/abort_dialog.h"
#include "print/print_page.h"
#include "scenes/print_path.h"
#include "shell/message_box.h"

#include <memory>

namespace quorl::demo {
namespace {

// Longest hold QUORL_DEMO_PRINT_DELAY_MS may ask for: ten minutes.
constexpr guint64 kLongestDelayMs = 600000;

// One job from the dialog to its end.
struct PrintRun {
  GtkWindow* owner;
  const PageDrawer& drawPage;
  GtkPrintOperation* operation;
  std::unique_ptr<AbortDialog> abort;
  GtkPrintContext* context = nullptr;
  guint heldPage = 0;    // the source that will draw the page, while it waits
  bool started = false;  // the user confirmed the dialog and the job began
};

guint PageDelayMs() {
  const char* text = g_getenv("QUORL_DEMO_PRINT_DELAY_MS");
  if (text == nullptr) return 0;
  const guint64 delay = g_ascii_strtoull(text, nullptr, 10);
  return static_cast<guint>(delay < kLongestDelayMs ? delay : kLongestDelayMs);
}

// Cancel in the abort dialog: ends the job; the page is not printed.
void CancelJob(PrintRun* run) {
  gtk_print_operation_cancel(run->operation);
  if (run->heldPage != 0) {
    g_source_remove(run->heldPage);
    run->heldPage = 0;
    // A deferred page must be finished for the job to come to its end.
    gtk_print_operation_draw_page_finish(run->operation);
  }
}

void OnBeginPrint(GtkPrintOperation*, GtkPrintContext*, gpointer data) {
  auto* run = static_cast<PrintRun*>(data);
  run->started = true;
  run->abort = std::make_unique<AbortDialog>(run->owner, [run] { CancelJob(run); });
}

gboolean DrawHeldPage(gpointer data) {
  auto* run = static_cast<PrintRun*>(data);
  run->heldPage = 0;
  {
    const auto page = CreatePrintPageDC(run->context);
    run->drawPage(page.get());
  }
  gtk_print_operation_draw_page_finish(run->operation);
  return G_SOURCE_REMOVE;
}

void OnDrawPage(GtkPrintOperation* operation, GtkPrintContext* context, gint, gpointer data) {
  auto* run = static_cast<PrintRun*>(data);
  run->context = context;
  // The page is drawn from the main loop once the abort dialog has painted
  // (idle priority comes after redraws), so its Cancel can be reached.
  gtk_print_operation_set_defer_drawing(operation);
  run->heldPage = g_timeout_add_full(G_PRIORITY_DEFAULT_IDLE, PageDelayMs(), DrawHeldPage, run, nullptr);
}

void OnDone(GtkPrintOperation*, GtkPrintOperationResult, gpointer data) {
  static_cast<PrintRun*>(data)->abort.reset();
}

}  // namespace

void PrintOnePage(GtkWindow* owner, PrinterChoice& printer, const PageDrawer& drawPage) {
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_job_name(operation, kPrintDocumentName);
  gtk_print_operation_set_n_pages(operation, 1);
  gtk_print_operation_set_embed_page_setup(operation, TRUE);
  gtk_print_operation_set_print_settings(operation, printer.Settings());
  gtk_print_operation_set_default_page_setup(operation, printer.PageSetup());

  PrintRun run{owner, drawPage, operation, nullptr};
  g_signal_connect(operation, "begin-print", G_CALLBACK(OnBeginPrint), &run);
  g_signal_connect(operation, "draw-page", G_CALLBACK(OnDrawPage), &run);
  g_signal_connect(operation, "done", G_CALLBACK(OnDone), &run);

  GError* error = nullptr;
  const GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, owner, &error);
  run.abort.reset();
  if (run.started) printer.Keep(gtk_print_operation_get_print_settings(operation), nullptr);
  g_object_unref(operation);

  if (result == GTK_PRINT_OPERATION_RESULT_ERROR) {
    ShowMessageBox(owner, error != nullptr ? error->message : "The page could not be printed.", "Error",
                   MessageIcon::Warning);
  } else if (result == GTK_PRINT_OPERATION_RESULT_CANCEL && !run.started) {
    ShowPrintingCancelled(owner);
  }
  if (error != nullptr) g_error_free(error);
}

}  // namespace quorl::demo
