// The demo program in a real window on a virtual display: its title and
// class, scenes chosen through the menu by their mnemonics and compared with
// the command line's pictures, the gradient option's check mark, the About
// box and Exit.

#include "gui/demo_window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorl::gui_testing {
namespace {

TEST_F(DemoWindowTest, OpensTitledWindowOfItsClassBlankUntilASceneIsChosen) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  const auto ofClass = Output("xdotool search --class '^QUORL_NT_DEMO$'");
  ASSERT_TRUE(ofClass);
  EXPECT_NE(("\n" + *ofClass).find("\n" + App().Window() + "\n"), std::string::npos)
      << "the window is not of class QUORL_NT_DEMO";
  EXPECT_EQ(Output("xdotool getwindowname " + App().Window()), "QUORL NT DEMO\n");
  // The client area was found as the white area under the menu bar.
  EXPECT_GT(ClientWidth(), 400);
  EXPECT_GT(ClientHeight(), 300);
}

struct MenuChoice {
  int id;
  std::vector<std::string> keys;  // the mnemonics that open the menus and pick the item
};

TEST_F(DemoWindowTest, ShowsEachSceneChosenThroughTheMenuAsTheCommandLineDrawsIt) {
  // The scatter scenes are left out: their points change from paint to paint.
  const MenuChoice choices[] = {
      {301, {"alt+g", "y"}},         // X/&Y graph
      {102, {"alt+g", "a", "r"}},    // &Area/Ribbon graph > Area graph [&ribbons]
      {802, {"alt+g", "b", "3"}},    // &Bar graph > &3D Bar-Graph
      {903, {"alt+g", "p", "e"}},    // &Pie graph > 2D &Exploded Pie
      {601, {"alt+g", "m"}},         // S&mith graph
      {703, {"alt+g", "l", "l"}},    // &Log graph > &Log-Y/Log-X
      {403, {"alt+g", "3", "2"}},    // &3-D Surface graph > Discrete points #&2
      {1001, {"alt+f", "m"}},        // &Features > &Multiple Graphs Per Window
      {1102, {"alt+f", "2"}},        // &Features > Hatch Fill #&2
  };
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  for (const MenuChoice& choice : choices) {
    SCOPED_TRACE("scene " + std::to_string(choice.id));
    ASSERT_TRUE(App().Choose(choice.keys));
    EXPECT_TRUE(ShowsScene(choice.id));
  }
}

TEST_F(DemoWindowTest, GradientOptionFlipsItsCheckMarkAndThePicture) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  const std::vector<std::string> options = {"alt+o"};
  const std::vector<std::string> toggle = {"alt+o", "u"};  // &Options > &Use Bkg. Color Gradient
  auto optionsMenu = [&](const std::string& name) {
    const auto shot = App().PaintedMenu(options, Work() / (name + ".png"));
    App().CloseMenus();
    return shot;
  };

  ASSERT_TRUE(App().Choose({"alt+g", "b", "3"}));
  ASSERT_TRUE(ShowsScene(802, true));
  const auto checked = optionsMenu("options-checked");
  ASSERT_TRUE(checked);

  ASSERT_TRUE(App().Choose(toggle));
  EXPECT_TRUE(ShowsScene(802, false));
  const auto unchecked = optionsMenu("options-unchecked");
  ASSERT_TRUE(unchecked);
  ASSERT_EQ(checked->width, unchecked->width);
  ASSERT_EQ(checked->height, unchecked->height);
  // Only the check mark changed, at the left of the first item.
  const RECT changed = DifferingArea(*checked, *unchecked);
  EXPECT_LT(changed.left, changed.right) << "the menu looks the same with the option off";
  EXPECT_LT(changed.right, 48);
  EXPECT_LT(changed.bottom, checked->height / 2);

  ASSERT_TRUE(App().Choose(toggle));
  EXPECT_TRUE(ShowsScene(802, true));
  const auto rechecked = optionsMenu("options-rechecked");
  ASSERT_TRUE(rechecked);
  EXPECT_TRUE(ComparePictures(*checked, *rechecked).Matches()) << "the check mark did not come back";
}

TEST_F(DemoWindowTest, AboutBoxOpensOverTheWindowAndCloses) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  ASSERT_TRUE(App().Choose({"alt+o", "t"}));  // &Options > Abou&t...
  const auto about = WaitForWindow("^About\\.\\.\\.$");
  ASSERT_TRUE(about) << "no box \"About...\"";
  EXPECT_TRUE(Screenshot(*about, Work() / "about.png"));
  ASSERT_TRUE(PressKey(*about, "Return"));
  EXPECT_TRUE(WaitForWindowGone("^About\\.\\.\\.$"));
  EXPECT_FALSE(VisibleWindows("^QUORL NT DEMO$").empty());
}

TEST_F(DemoWindowTest, ExitEndsTheProgramWithStatusZero) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  ASSERT_TRUE(App().Choose({"alt+g", "x"}));  // Graphs > E&xit
  EXPECT_EQ(App().WaitForExit(), 0) << App().Log();
}

}  // namespace
}  // namespace quorl::gui_testing
