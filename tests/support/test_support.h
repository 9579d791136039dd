#pragma once
// Helpers shared by the tests: capturing the toolkit's error messages and
// drawing onto a recording device whose log can be inspected line by line.

#include <quorl/platform/device_context.h>
#include <quorl/platform/recording/recording.h>
#include <quorl/platform/user_hooks.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quorl::testing {

// Collects every message the toolkit reports while it is alive.
class ErrorCapture {
 public:
  ErrorCapture();
  const std::vector<std::string>& Messages() const { return *messages_; }

 private:
  std::shared_ptr<std::vector<std::string>> messages_;
  ScopedUserHooks hooks_;
};

// A recording device context and its log.
class RecordingCanvas {
 public:
  explicit RecordingCanvas(const RecordingOptions& options = {});
  HDC Dc() const { return dc_.get(); }
  std::vector<std::string> Lines() const;
  // The lines whose call name (the first word) is `name`.
  std::vector<std::string> Calls(std::string_view name) const;
  void Clear();

 private:
  std::ostringstream log_;
  std::unique_ptr<DeviceContext> dc_;
};

}  // namespace quorl::testing
