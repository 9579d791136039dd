#pragma once
// The demo program running in a virtual display, worked as a user works it:
// menu choices by their keyboard mnemonics, dialogs found by their titles,
// screenshots of what is on the screen.

#include "gui/picture_match.h"
#include "gui/x_session.h"

#include <quorl/platform/cairo/png_image.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quorl::gui_testing {

// The program the build made beside this test: <build>/demo/quorl-demo, or
// QUORL_DEMO_BINARY when set.
inline fs::path DemoBinary() {
  if (const char* chosen = std::getenv("QUORL_DEMO_BINARY")) return chosen;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "demo" / "quorl-demo";
}

// A shell command running quorl-demo with `arguments`. Fontconfig's leak
// reports under AddressSanitizer are not the program's, so leak checking is off.
inline std::string DemoCommand(const std::string& arguments) {
  return "ASAN_OPTIONS=detect_leaks=0 " + Quoted(DemoBinary().string()) + " " + arguments;
}

// The tools a window test needs, or the first one missing.
inline std::optional<std::string> MissingTool(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> tools = {"Xvfb", "xdotool", "import"};
  tools.insert(tools.end(), extra.begin(), extra.end());
  for (const std::string& tool : tools) {
    if (!HasProgram(tool)) return tool;
  }
  return std::nullopt;
}

// The visible windows whose title matches `pattern` (a regular expression).
inline std::vector<std::string> VisibleWindows(const std::string& pattern) {
  std::vector<std::string> ids;
  const auto found = Output("xdotool search --onlyvisible --name " + Quoted(pattern) + " 2>/dev/null");
  if (!found) return ids;
  std::istringstream lines(*found);
  for (std::string id; std::getline(lines, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

// Waits for a visible window titled by `pattern` and returns its id.
inline std::optional<std::string> WaitForWindow(const std::string& pattern) {
  std::optional<std::string> id;
  WaitFor([&] {
    const auto ids = VisibleWindows(pattern);
    if (!ids.empty()) id = ids.front();
    return id.has_value();
  });
  return id;
}

inline bool WaitForWindowGone(const std::string& pattern) {
  return WaitFor([&] { return VisibleWindows(pattern).empty(); });
}

// Gives `window` the keyboard and presses `key` (xdotool's names: "alt+g", "Return").
inline bool PressKey(const std::string& window, const std::string& key) {
  return RunCommand("timeout 30 xdotool windowfocus --sync " + window + " >/dev/null 2>&1") == 0 &&
         RunCommand("xdotool key " + Quoted(key)) == 0;
}

// What `window` shows now, or nothing when it cannot be taken.
inline std::optional<RgbImage> Screenshot(const std::string& window, const fs::path& png) {
  const std::string command = "import -window " + window + " " + Quoted("png:" + png.string()) + " 2>/dev/null";
  if (RunCommand(command) != 0) return std::nullopt;
  return ReadPng(png.string());
}

// Where `window` is on the screen.
inline std::optional<RECT> WindowArea(const std::string& window) {
  const auto text = Output("xdotool getwindowgeometry --shell " + window + " 2>/dev/null");
  if (!text) return std::nullopt;
  int x = 0, y = 0, width = 0, height = 0;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::atoi(line.c_str() + equals + 1);
    if (name == "X") x = value;
    if (name == "Y") y = value;
    if (name == "WIDTH") width = value;
    if (name == "HEIGHT") height = value;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  return RECT{x, y, x + width, y + height};
}

class DemoApp {
 public:
  // Starts the program without arguments; `environment` adds "NAME=value"
  // entries. Leak reports of GTK and its libraries under AddressSanitizer are
  // not this program's, so leak checking is off for it.
  DemoApp(const fs::path& workDirectory, std::vector<std::string> environment = {}) : log_(workDirectory / "demo.log") {
    environment.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    environment.push_back("NO_AT_BRIDGE=1");  // no accessibility bus on a bare X server
    pid_ = Spawn({DemoBinary().string()}, EnvironmentWith(environment), -1, log_.string());
  }

  ~DemoApp() {
    if (pid_ == -1) return;
    kill(-pid_, SIGTERM);
    if (!gui_testing::WaitForExit(pid_, std::chrono::seconds(30))) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  DemoApp(const DemoApp&) = delete;
  DemoApp& operator=(const DemoApp&) = delete;

  // Waits for the window "QUORL NT DEMO"; false when it never came or the
  // program ended first.
  bool WaitForMainWindow() {
    WaitFor([&] {
      const auto ids = VisibleWindows("^QUORL NT DEMO$");
      if (!ids.empty()) window_ = ids.front();
      return !window_.empty() || HasEnded();
    });
    return !window_.empty();
  }

  const std::string& Window() const { return window_; }

  // Everything the program has written so far.
  std::string Log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The program's exit status once it ends within the patience.
  std::optional<int> WaitForExit() {
    if (pid_ == -1) return exitStatus_;
    const auto status = gui_testing::WaitForExit(pid_, kPatience);
    if (status) {
      exitStatus_ = status;
      pid_ = -1;
    }
    return exitStatus_;
  }

  // The menu popups open now. GTK names a popup after the program.
  static std::vector<std::string> OpenMenus() { return VisibleWindows("^quorl-demo$"); }

  // Opens menus with `keys` (each opening one more popup) and returns the
  // innermost popup, left open.
  std::optional<std::string> OpenMenu(const std::vector<std::string>& keys) {
    std::optional<std::string> newest;
    for (const std::string& key : keys) {
      const std::vector<std::string> before = OpenMenus();
      // The window gets the keyboard for the first key; an open menu holds it after that.
      const bool pressed = before.empty() ? PressKey(window_, key) : RunCommand("xdotool key " + Quoted(key)) == 0;
      if (!pressed) return std::nullopt;
      const bool opened = WaitFor([&] {
        const std::vector<std::string> now = OpenMenus();
        for (const std::string& id : now) {
          if (std::find(before.begin(), before.end(), id) == before.end()) newest = id;
        }
        return now.size() == before.size() + 1 && newest.has_value();
      });
      if (!opened) return std::nullopt;
    }
    return newest;
  }

  // Opens menus with `keys` and returns a picture of the innermost popup once
  // it is painted. A popup is on the screen a moment before GTK paints it, and
  // until then it shows what lay beneath it: the window as it was before.
  std::optional<RgbImage> PaintedMenu(const std::vector<std::string>& keys, const fs::path& png) {
    const auto before = Screenshot(window_, png);
    const auto windowArea = WindowArea(window_);
    const auto popup = OpenMenu(keys);
    const auto popupArea = popup ? WindowArea(*popup) : std::nullopt;
    if (!before || !windowArea || !popupArea) return std::nullopt;
    // The part of the popup over the window, in popup and in window coordinates.
    const RECT over{std::max(popupArea->left, windowArea->left), std::max(popupArea->top, windowArea->top),
                    std::min(popupArea->right, windowArea->left + before->width),
                    std::min(popupArea->bottom, windowArea->top + before->height)};
    const RECT inPopup{over.left - popupArea->left, over.top - popupArea->top, over.right - popupArea->left,
                       over.bottom - popupArea->top};
    const RECT inWindow{over.left - windowArea->left, over.top - windowArea->top, over.right - windowArea->left,
                        over.bottom - windowArea->top};
    std::optional<RgbImage> painted;
    std::optional<RgbImage> previous;
    WaitFor([&] {
      const auto shot = Screenshot(*popup, png);
      if (!shot || shot->width < inPopup.right || shot->height < inPopup.bottom) return false;
      const bool stale = over.right > over.left && over.bottom > over.top &&
                         SamePicture(Crop(*shot, inPopup), Crop(*before, inWindow));
      const bool steady = previous && SamePicture(*previous, *shot);
      previous = shot;
      if (!stale && steady) painted = shot;
      return painted.has_value();
    });
    return painted;
  }

  // Closes every open menu with Escape.
  bool CloseMenus() {
    return WaitFor([&] {
      if (OpenMenus().empty()) return true;
      RunCommand("xdotool key Escape");
      return false;
    });
  }

  // Chooses an item: `keys` open the menus, and the last one picks the item,
  // which closes them all.
  bool Choose(const std::vector<std::string>& keys) {
    if (keys.empty()) return false;
    const std::vector<std::string> opening(keys.begin(), keys.end() - 1);
    if (!OpenMenu(opening)) return false;
    return RunCommand("xdotool key " + Quoted(keys.back())) == 0 && WaitFor([] { return OpenMenus().empty(); });
  }

 private:
  bool HasEnded() {
    if (pid_ == -1) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    return true;
  }

  fs::path log_;
  pid_t pid_ = -1;
  std::optional<int> exitStatus_;
  std::string window_;
};

}  // namespace quorl::gui_testing
