// Printing from the window through the real GTK print dialog. The program is
// started with QUORL_DEMO_PRINT_FILE, so its dialogs open on "Print to File"
// into a PDF file on a whole US-letter sheet; the test confirms or cancels
// them with the keyboard as a user would.

#include "gui/demo_window_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorl::gui_testing {
namespace {

// Resolution at which printed pages are compared.
constexpr int kPageDpi = 50;

class DemoPrintTest : public DemoWindowTest {
 protected:
  std::vector<std::string> ExtraTools() const override { return {"pdftoppm", "pdfinfo"}; }

  fs::path PrintedFile() const { return Work() / "printed.pdf"; }

  // Starts the program printing into PrintedFile(); `holdPageMs` keeps each
  // page back that long, as a slow printer would.
  void StartPrinting(int holdPageMs = 0) {
    std::vector<std::string> environment = {"QUORL_DEMO_PRINT_FILE=" + PrintedFile().string()};
    if (holdPageMs > 0) environment.push_back("QUORL_DEMO_PRINT_DELAY_MS=" + std::to_string(holdPageMs));
    StartDemo(environment);
  }

  // The first page of a PDF file as a picture.
  std::optional<RgbImage> PageOf(const fs::path& pdf, const std::string& name) {
    const fs::path prefix = Work() / name;
    const std::string command = "pdftoppm -r " + std::to_string(kPageDpi) + " -png -singlefile " +
                                Quoted(pdf.string()) + " " + Quoted(prefix.string());
    if (RunCommand(command + " 2>/dev/null") != 0) return std::nullopt;
    return ReadPng(prefix.string() + ".png");
  }

  // The About box through the menu: only possible while no modal box is up.
  bool OpenAndCloseAbout() {
    if (!App().Choose({"alt+o", "t"})) return false;
    const auto about = WaitForWindow("^About\\.\\.\\.$");
    return about && PressKey(*about, "Return") && WaitForWindowGone("^About\\.\\.\\.$");
  }

  static bool IsWholePdf(const fs::path& pdf) {
    return fs::exists(pdf) && RunCommand("pdfinfo " + Quoted(pdf.string()) + " >/dev/null 2>&1") == 0;
  }

  // Whether the menu bar looks as it did when the window was enabled.
  bool MenuBarLooksLike(const RgbImage& enabled, const std::string& name) {
    const auto now = MenuBarPicture(name);
    return now && now->width == enabled.width && now->height == enabled.height &&
           DifferingArea(enabled, *now).right == 0;
  }
};

struct PrintCommand {
  int id;
  const char* key;  // its mnemonic in Features > Graph Printing
  int scene;        // the scene it prints, which the window then shows
};

void PrintTo(const PrintCommand& command, std::ostream* out) { *out << "print command " << command.id; }

class PrintsEachCommand : public DemoPrintTest, public ::testing::WithParamInterface<PrintCommand> {};

TEST_P(PrintsEachCommand, ThroughTheDialogOntoTheSamePageAsTheCommandLine) {
  const PrintCommand command = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartPrinting());
  ASSERT_TRUE(App().Choose({"alt+f", "g", command.key}));
  const auto dialog = WaitForWindow("^Print$");
  ASSERT_TRUE(dialog) << "no print dialog";
  EXPECT_TRUE(Screenshot(*dialog, Work() / "print-dialog.png"));
  ASSERT_TRUE(PressKey(*dialog, "Return"));  // its default button, Print

  ASSERT_TRUE(WaitFor([&] { return IsWholePdf(PrintedFile()) && VisibleWindows("^Printing in Progress!$").empty(); }))
      << "no PDF file was printed; the program wrote:\n"
      << App().Log();
  const fs::path headless = Work() / "headless.pdf";
  ASSERT_EQ(RunCommand(DemoCommand("--print " + std::to_string(command.id) + " --output " + Quoted(headless.string()) +
                                   " >/dev/null 2>&1")),
            0);
  const auto printed = PageOf(PrintedFile(), "printed-page");
  const auto expected = PageOf(headless, "headless-page");
  ASSERT_TRUE(printed && expected);
  const PictureMatch match = ComparePictures(*expected, *printed);
  if (!match.Matches()) SaveMismatch(Work(), "page", *expected, *printed);
  EXPECT_TRUE(match.Matches()) << "the printed page differs from quorl-demo --print: " << match.Describe();

  // The command showed its scene in the window, as the window draws it.
  EXPECT_TRUE(ShowsScene(command.scene));
}

INSTANTIATE_TEST_SUITE_P(DemoPrinting, PrintsEachCommand,
                         ::testing::Values(PrintCommand{1301, "b", 802}, PrintCommand{1302, "g", 802},
                                           PrintCommand{1303, "x", 301}),
                         [](const auto& info) { return "Command" + std::to_string(info.param.id); });

TEST_F(DemoPrintTest, CancelledPrintDialogShowsTheMessageAndLeavesTheWindowAsItWas) {
  ASSERT_NO_FATAL_FAILURE(StartPrinting());
  ASSERT_TRUE(App().Choose({"alt+g", "b", "3"}));
  ASSERT_TRUE(ShowsScene(802));
  const auto enabled = MenuBarPicture("menu-bar-enabled");
  ASSERT_TRUE(enabled);

  ASSERT_TRUE(App().Choose({"alt+f", "g", "b"}));  // Bar Graph [Blk + Wht]
  const auto dialog = WaitForWindow("^Print$");
  ASSERT_TRUE(dialog) << "no print dialog";
  ASSERT_TRUE(PressKey(*dialog, "Escape"));
  const auto message = WaitForWindow("^QUORL NT Demo Program$");
  ASSERT_TRUE(message) << "no box \"QUORL NT Demo Program\"";
  EXPECT_TRUE(Screenshot(*message, Work() / "printing-cancelled.png"));
  ASSERT_TRUE(PressKey(*message, "Return"));
  ASSERT_TRUE(WaitForWindowGone("^QUORL NT Demo Program$"));

  EXPECT_TRUE(ShowsScene(802));
  EXPECT_TRUE(MenuBarLooksLike(*enabled, "menu-bar-after")) << "the window is not enabled";
  EXPECT_FALSE(fs::exists(PrintedFile()));
}

TEST_F(DemoPrintTest, CancelInTheAbortDialogEndsTheJobAndEnablesTheWindow) {
  // The page is held back far longer than the test takes, so only Cancel ends the job.
  ASSERT_NO_FATAL_FAILURE(StartPrinting(600000));
  const auto enabled = MenuBarPicture("menu-bar-enabled");
  ASSERT_TRUE(enabled);

  ASSERT_TRUE(App().Choose({"alt+f", "g", "x"}));  // X/Y Graph
  const auto dialog = WaitForWindow("^Print$");
  ASSERT_TRUE(dialog) << "no print dialog";
  ASSERT_TRUE(PressKey(*dialog, "Return"));
  const auto printing = WaitForWindow("^Printing in Progress!$");
  ASSERT_TRUE(printing) << "no dialog \"Printing in Progress!\"";
  EXPECT_TRUE(WaitFor([&] {
    const auto now = MenuBarPicture("menu-bar-disabled");
    return now && DifferingArea(*enabled, *now).right > 0;
  })) << "the window stays enabled while the page prints";
  EXPECT_TRUE(Screenshot(*printing, Work() / "printing-in-progress.png"));

  // Its close box is disabled: Escape, which asks to close it, leaves it up.
  ASSERT_TRUE(PressKey(*printing, "Escape"));
  ASSERT_TRUE(PressKey(*printing, "Return"));  // Cancel, its only button
  ASSERT_TRUE(WaitForWindowGone("^Printing in Progress!$"));
  EXPECT_TRUE(WaitFor([&] { return MenuBarLooksLike(*enabled, "menu-bar-after"); })) << "the window stays disabled";
  EXPECT_FALSE(IsWholePdf(PrintedFile())) << "the cancelled job was printed";

  // The window takes commands again, and no box stands in their way.
  ASSERT_TRUE(OpenAndCloseAbout());
  EXPECT_TRUE(VisibleWindows("^QUORL NT Demo Program$").empty()) << "a cancelled job is no cancelled dialog";
}

TEST_F(DemoPrintTest, PrintSetupKeepsAConfirmedChoiceAndReportsACancelledOne) {
  ASSERT_NO_FATAL_FAILURE(StartPrinting());
  const std::vector<std::string> printSetup = {"alt+f", "g", "p"};  // &Print Setup

  ASSERT_TRUE(App().Choose(printSetup));
  auto dialog = WaitForWindow("^Print Setup$");
  ASSERT_TRUE(dialog) << "no dialog \"Print Setup\"";
  EXPECT_TRUE(Screenshot(*dialog, Work() / "print-setup.png"));
  ASSERT_TRUE(PressKey(*dialog, "Return"));  // OK
  ASSERT_TRUE(WaitForWindowGone("^Print Setup$"));
  ASSERT_TRUE(OpenAndCloseAbout());
  EXPECT_TRUE(VisibleWindows("^QUORL NT Demo Program$").empty()) << "a confirmed set-up was reported as cancelled";
  EXPECT_FALSE(fs::exists(PrintedFile())) << "set-up printed";

  ASSERT_TRUE(App().Choose(printSetup));
  dialog = WaitForWindow("^Print Setup$");
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(PressKey(*dialog, "Escape"));
  const auto message = WaitForWindow("^QUORL NT Demo Program$");
  ASSERT_TRUE(message) << "no box \"QUORL NT Demo Program\"";
  ASSERT_TRUE(PressKey(*message, "Return"));
  EXPECT_TRUE(WaitForWindowGone("^QUORL NT Demo Program$"));
}

}  // namespace
}  // namespace quorl::gui_testing
