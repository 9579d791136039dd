#pragma once
// The recording back end: draws nothing, measures text with metrics the caller
// chooses, and logs every call of its device context, one line each, in the
// format of docs/recording-format.md. Tests check geometry exactly on it.

#include <quorl/platform/device_context.h>

#include <iosfwd>
#include <memory>

namespace quorl {

struct RecordingOptions {
  int averageCharWidth = 8;  // AveCharWidth of the default font
  int charHeight = 16;       // cell height of the default font
  DeviceCaps caps{640, 480, 96, 96};
};

// A device context whose calls are all written to `log`.
std::unique_ptr<DeviceContext> CreateRecordingDC(const RecordingOptions& options, std::ostream& log);

}  // namespace quorl
