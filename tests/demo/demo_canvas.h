#pragma once
// Painting demo scenes onto a recording device: a fresh state per canvas, the
// scene chosen as its menu item would choose it, and the log of the paint.

#include "cli/command_line.h"
#include "scenes/demo_state.h"

#include "support/test_support.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quorl::testing {

class DemoCanvas {
 public:
  explicit DemoCanvas(int width = 800, int height = 600)
      : width_(width), height_(height), canvas_(Options(width, height)), state_(std::make_unique<demo::DemoState>()) {}

  demo::DemoState& State() { return *state_; }

  // Paints scene `id` and returns the lines of that paint alone.
  std::vector<std::string> Paint(int id) {
    canvas_.Clear();
    demo::PaintChosenScene(*state_, id, canvas_.Dc(), width_, height_);
    return canvas_.Lines();
  }

  HDC Dc() const { return canvas_.Dc(); }

 private:
  static RecordingOptions Options(int width, int height) {
    RecordingOptions options;
    options.caps = DeviceCaps{width, height, 96, 96};
    return options;
  }

  int width_;
  int height_;
  RecordingCanvas canvas_;
  std::unique_ptr<demo::DemoState> state_;
};

// The lines that start with `prefix`.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return found;
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that start with `prefix` and contain `text`.
inline std::vector<std::string> LinesContaining(const std::vector<std::string>& lines, const std::string& prefix,
                                                const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : LinesStartingWith(lines, prefix)) {
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

}  // namespace quorl::testing
