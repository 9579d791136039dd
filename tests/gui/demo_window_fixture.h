#pragma once
// A window test: a virtual display, the demo program started in it, and the
// client area found on its first, blank paint. Pictures of the window are
// compared with what `quorl-demo --scene` draws at the same client size.
//
// The test skips when a tool it needs is missing or when quorl-demo was built
// without its window. QUORL_GUI_KEEP=1 keeps the screenshots in the work
// directory the test names.

#include "gui/demo_app.h"
#include "gui/picture_match.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorl::gui_testing {

inline fs::path MakeWorkDirectory() {
  std::string pattern = (fs::temp_directory_path() / "quorl-gui-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

class DemoWindowTest : public ::testing::Test {
 protected:
  // Tools beyond those of every window test.
  virtual std::vector<std::string> ExtraTools() const { return {}; }

  void SetUp() override {
    if (const auto missing = MissingTool(ExtraTools())) GTEST_SKIP() << missing.value() << " is not installed";
    if (!fs::exists(DemoBinary())) GTEST_SKIP() << DemoBinary() << " was not built";
    const auto noDisplay = Output("env -u DISPLAY " + DemoCommand("2>&1 || true"));
    if (noDisplay && noDisplay->find("has no window") != std::string::npos) GTEST_SKIP() << "quorl-demo has no window";
    work_ = MakeWorkDirectory();
    ASSERT_FALSE(work_.empty());
    display_ = std::make_unique<VirtualDisplay>(work_);
    ASSERT_TRUE(display_->Ready()) << "the virtual display did not start; see " << work_ / "xvfb.log";
  }

  void TearDown() override {
    app_.reset();
    display_.reset();
    if (work_.empty()) return;
    const char* keep = std::getenv("QUORL_GUI_KEEP");
    if (HasFailure() || (keep != nullptr && std::string(keep) == "1")) {
      std::cout << "screenshots and logs: " << work_.string() << '\n';
    } else {
      fs::remove_all(work_);
    }
  }

  // Starts quorl-demo with `environment` added, waits for its window and
  // finds the client area on the blank first paint.
  void StartDemo(const std::vector<std::string>& environment = {}) {
    app_ = std::make_unique<DemoApp>(work_, environment);
    ASSERT_TRUE(app_->WaitForMainWindow()) << "no window \"QUORL NT DEMO\"; the program wrote:\n" << app_->Log();
    std::optional<RECT> client;
    WaitFor([&] {
      const auto shot = Screenshot(app_->Window(), work_ / "blank.png");
      if (shot) client = BlankClientArea(*shot);
      return client.has_value();
    });
    ASSERT_TRUE(client) << "the window never showed a blank client area under its menu bar; see "
                        << work_ / "blank.png";
    client_ = *client;
  }

  // The size of the client area of the main window.
  int ClientWidth() const { return client_.right - client_.left; }
  int ClientHeight() const { return client_.bottom - client_.top; }

  // What the client area shows now; `name` names the screenshot file.
  std::optional<RgbImage> ClientPicture(const std::string& name) {
    const auto shot = Screenshot(app_->Window(), work_ / (name + ".png"));
    if (!shot || shot->width < client_.right || shot->height < client_.bottom) return std::nullopt;
    return Crop(*shot, client_);
  }

  // Scene `id` as the command line draws it at the client size.
  std::optional<RgbImage> HeadlessScene(int id, bool gradient) {
    const fs::path path = work_ / ("headless-" + std::to_string(id) + (gradient ? "" : "-plain") + ".png");
    const std::string command = DemoCommand("--scene " + std::to_string(id) + " --size " +
                                            std::to_string(ClientWidth()) + "x" + std::to_string(ClientHeight()) +
                                            (gradient ? "" : " --no-gradient") + " --output " + Quoted(path.string()));
    if (RunCommand(command + " >/dev/null 2>&1") != 0) return std::nullopt;
    return ReadPng(path.string());
  }

  // Waits until the window shows `expected`; on a timeout the last picture is
  // saved with the expected one and their difference.
  ::testing::AssertionResult ShowsPicture(const RgbImage& expected, const std::string& name) {
    std::optional<RgbImage> last;
    PictureMatch match;
    const bool shown = WaitFor([&] {
      last = ClientPicture(name + "-window");
      if (last) match = ComparePictures(expected, *last);
      return last && match.Matches();
    });
    if (shown) return ::testing::AssertionSuccess();
    if (!last) return ::testing::AssertionFailure() << "no screenshot of the window could be taken";
    SaveMismatch(work_, name, expected, *last);
    return ::testing::AssertionFailure() << "the window does not show " << name << ": " << match.Describe()
                                         << "; pictures in " << work_;
  }

  // Waits until the window shows scene `id` as the command line draws it.
  ::testing::AssertionResult ShowsScene(int id, bool gradient = true) {
    const auto expected = HeadlessScene(id, gradient);
    if (!expected) return ::testing::AssertionFailure() << "quorl-demo --scene " << id << " drew no picture";
    return ShowsPicture(*expected, "scene-" + std::to_string(id) + (gradient ? "" : "-plain"));
  }

  // The window's menu bar as it looks now: greyed out while the window is disabled.
  std::optional<RgbImage> MenuBarPicture(const std::string& name) {
    const auto shot = Screenshot(app_->Window(), work_ / (name + ".png"));
    if (!shot || shot->height < client_.top) return std::nullopt;
    return Crop(*shot, RECT{0, 0, client_.right, client_.top});
  }

  DemoApp& App() { return *app_; }
  const fs::path& Work() const { return work_; }

 private:
  // Below the menu bar the first paint leaves the window all white: the
  // client area is the run of white rows at the bottom, under rows that are not.
  static std::optional<RECT> BlankClientArea(const RgbImage& shot) {
    auto rowIsWhite = [&](int y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.At(x, y) != RGB(255, 255, 255)) return false;
      }
      return true;
    };
    int top = shot.height;
    while (top > 0 && rowIsWhite(top - 1)) --top;
    // A menu bar is there, and the client area takes most of the window.
    if (top == 0 || top == shot.height || top > shot.height / 4) return std::nullopt;
    return RECT{0, top, shot.width, shot.height};
  }

  fs::path work_;
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<DemoApp> app_;
  RECT client_{};
};

}  // namespace quorl::gui_testing
