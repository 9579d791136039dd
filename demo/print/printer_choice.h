#pragma once
// The printer, paper and options the user chose last. Print Setup and every
// print command start their dialog on this choice and keep what the user
// confirms, so a print command prints where Print Setup pointed.

#include <gtk/gtk.h>

namespace quorl::demo {

class PrinterChoice {
 public:
  // The system's default printer, unless QUORL_DEMO_PRINT_FILE names a PDF
  // file: then the dialogs start on "Print to File" into that file, on a whole
  // US-letter sheet (the page the command line prints). The tests use this;
  // the user still sees and confirms the real dialog.
  PrinterChoice();
  ~PrinterChoice();
  PrinterChoice(const PrinterChoice&) = delete;
  PrinterChoice& operator=(const PrinterChoice&) = delete;

  GtkPrintSettings* Settings() const { return settings_; }
  GtkPageSetup* PageSetup() const { return pageSetup_; }

  // Keeps what a dialog returned; either may be null to keep the current one.
  void Keep(GtkPrintSettings* settings, GtkPageSetup* pageSetup);

  // The Print Setup dialog. False when the user cancelled it, after the box
  // "\tPrinting Cancelled..." has been shown.
  bool Setup(GtkWindow* owner);

 private:
  GtkPrintSettings* settings_ = nullptr;
  GtkPageSetup* pageSetup_ = nullptr;
};

// The box a cancelled print dialog shows.
void ShowPrintingCancelled(GtkWindow* owner);

}  // namespace quorl::demo
