/*
 * Implements the test helpers. ErrorCapture installs hooks whose showError appends to a vector
 * that the capture and the hooks share, and RecordingCanvas owns the string stream that its
 * recording context writes to and splits that stream into lines when asked.
 */
#include "support/test_support.h"

namespace quorl::testing {
namespace {

UserHooks CapturingHooks(const std::shared_ptr<std::vector<std::string>>& messages) {
  UserHooks hooks;
  // The lambda holds its own shared_ptr, so the vector stays alive for as long as any copy of the
  // hooks exists.
  hooks.showError = [messages](std::string_view message) { messages->emplace_back(message); };
  return hooks;  // the other hooks fall back to their defaults
}

}  // namespace

ErrorCapture::ErrorCapture()
    : messages_(std::make_shared<std::vector<std::string>>()), hooks_(CapturingHooks(messages_)) {}

// log_ is declared before dc_, so the stream is built before the context that writes to it and is
// destroyed after it.
RecordingCanvas::RecordingCanvas(const RecordingOptions& options) : dc_(CreateRecordingDC(options, log_)) {}

std::vector<std::string> RecordingCanvas::Lines() const {
  std::vector<std::string> lines;
  std::istringstream log(log_.str());
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> RecordingCanvas::Calls(std::string_view name) const {
  std::vector<std::string> calls;
  for (const std::string& line : Lines()) {
    // When a line has no space, find returns npos and substr takes the whole line, so a bare
    // "RealizePalette" line matches that name.
    if (std::string_view(line).substr(0, line.find(' ')) == name) calls.push_back(line);
  }
  return calls;
}

void RecordingCanvas::Clear() {
  // str("") empties the buffer and clear() resets the stream's state flags, so that later writes
  // are recorded.
  log_.str("");
  log_.clear();
}

}  // namespace quorl::testing
