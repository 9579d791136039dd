/*
 * Holds the print settings and page setup that Print Setup and print jobs start from, as two GTK
 * objects owned by PrinterChoice. The constructor creates fresh ones and, when
 * QUORL_DEMO_PRINT_FILE is set and not empty, points them at a PDF file on a borderless letter
 * sheet. Setup runs a Unix print dialog seeded with both and, on OK, hands the dialog's results to
 * Keep, which swaps in copies. A cancelled dialog shows the cancellation box instead.
 */
#include "print/printer_choice.h"

#include "scenes/print_path.h"
#include "shell/message_box.h"

#include <gtk/gtkunixprint.h>

namespace quorl::demo {
namespace {

// What the print dialog offers besides the printer: the same as a print
// command's dialog, less the preview, which needs a document to show.
constexpr GtkPrintCapabilities kSetupCapabilities = static_cast<GtkPrintCapabilities>(
    GTK_PRINT_CAPABILITY_PAGE_SET | GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE |
    GTK_PRINT_CAPABILITY_REVERSE | GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_NUMBER_UP |
    GTK_PRINT_CAPABILITY_NUMBER_UP_LAYOUT);

// "Print to File" into `path` as PDF, on a whole US-letter sheet.
void ChooseFile(GtkPrintSettings* settings, GtkPageSetup* pageSetup, const char* path) {
  // The file printer's name is translated with GTK's own messages.
  gtk_print_settings_set_printer(settings, g_dgettext("gtk30", "Print to File"));
  // g_canonicalize_filename resolves a relative path against the current directory, so the output
  // URI always names an absolute file. If that path cannot become a URI, the output URI is left
  // unset while the format is still set to PDF.
  gchar* absolute = g_canonicalize_filename(path, nullptr);
  gchar* uri = g_filename_to_uri(absolute, nullptr, nullptr);
  if (uri != nullptr) gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  g_free(uri);
  g_free(absolute);

  GtkPaperSize* letter = gtk_paper_size_new(GTK_PAPER_NAME_LETTER);
  gtk_page_setup_set_paper_size(pageSetup, letter);
  gtk_paper_size_free(letter);
  gtk_page_setup_set_orientation(pageSetup, GTK_PAGE_ORIENTATION_PORTRAIT);
  // All four margins are zero, so the printable area is the whole letter sheet.
  gtk_page_setup_set_top_margin(pageSetup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(pageSetup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(pageSetup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(pageSetup, 0, GTK_UNIT_POINTS);
}

}  // namespace

PrinterChoice::PrinterChoice() : settings_(gtk_print_settings_new()), pageSetup_(gtk_page_setup_new()) {
  if (const char* path = g_getenv("QUORL_DEMO_PRINT_FILE"); path != nullptr && *path != '\0') {
    ChooseFile(settings_, pageSetup_, path);
  }
}

// Both objects hold one reference each, taken in the constructor or by Keep.
PrinterChoice::~PrinterChoice() {
  g_object_unref(settings_);
  g_object_unref(pageSetup_);
}

// Each non-null argument replaces the held object with a copy and releases the old reference. The
// caller keeps ownership of what it passed, and a null argument changes nothing.
void PrinterChoice::Keep(GtkPrintSettings* settings, GtkPageSetup* pageSetup) {
  if (settings != nullptr) {
    g_object_unref(settings_);
    settings_ = gtk_print_settings_copy(settings);
  }
  if (pageSetup != nullptr) {
    g_object_unref(pageSetup_);
    pageSetup_ = gtk_page_setup_copy(pageSetup);
  }
}

bool PrinterChoice::Setup(GtkWindow* owner) {
  GtkWidget* dialog = gtk_print_unix_dialog_new("Print Setup", owner);
  GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
  gtk_print_unix_dialog_set_settings(print, settings_);
  gtk_print_unix_dialog_set_page_setup(print, pageSetup_);
  gtk_print_unix_dialog_set_embed_page_setup(print, TRUE);
  gtk_print_unix_dialog_set_manual_capabilities(print, kSetupCapabilities);
  // Set-up only chooses; the button says so.
  if (GtkWidget* ok = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK)) {
    gtk_button_set_label(GTK_BUTTON(ok), "_OK");
  }

  // gtk_dialog_run blocks in a nested main loop until a response. Anything other than OK,
  // including closing the window, counts as cancelled.
  const bool chosen = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_OK;
  if (chosen) {
    // The settings getter returns a new reference, which is released once Keep has copied it. The
    // page setup is not owned by the caller, so it is not unreffed.
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(print);
    Keep(settings, gtk_print_unix_dialog_get_page_setup(print));
    g_object_unref(settings);
  }
  gtk_widget_destroy(dialog);
  // The box comes after the dialog is destroyed, so it never shows over the dialog.
  if (!chosen) ShowPrintingCancelled(owner);
  return chosen;
}

void ShowPrintingCancelled(GtkWindow* owner) {
  ShowMessageBox(owner, kPrintCancelledText, kPrintCancelledCaption, MessageIcon::None);
}

}  // namespace quorl::demo
