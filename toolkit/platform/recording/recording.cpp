#include <quorl/platform/recording/recording.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace quorl {
namespace {

// Half rounds up; values beyond int (absurd font sizes) stop at its ends.
int RoundHalfUp(double value) {
  return static_cast<int>(std::clamp(std::floor(value + 0.5), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Draws nothing; measures text as if every character were the font's average width.
class RecordingBackend final : public Backend {
 public:
  explicit RecordingBackend(const RecordingOptions& options)
      // A zero or negative default height would make every derived width undefined.
      : charHeight_(std::max(options.charHeight, 1)), averageCharWidth_(std::max(options.averageCharWidth, 0)) {}

  void Line(POINT, POINT, const DrawState&) override {}
  void Polygon(std::span<const POINT>, const DrawState&) override {}
  void Rectangle(const RECT&, const DrawState&) override {}
  void FillRect(const RECT&, const Brush&, const DrawState&) override {}
  void Arc(const RECT&, POINT, POINT, const DrawState&) override {}
  void SetPixel(POINT, COLORREF, const DrawState&) override {}
  void Text(POINT, std::string_view, const DrawState&) override {}

  TextMetrics Metrics(const Font& font) override {
    TextMetrics metrics;
    metrics.Height = CellHeight(font.log.Height);
    metrics.AveCharWidth = font.log.Width > 0 ? font.log.Width
                                              : RoundHalfUp(static_cast<double>(averageCharWidth_) * metrics.Height /
                                                            charHeight_);
    metrics.Ascent = RoundHalfUp(metrics.Height * 0.8);
    metrics.Descent = metrics.Height - metrics.Ascent;
    return metrics;
  }

  SIZE Extent(std::string_view text, const Font& font) override {
    const TextMetrics metrics = Metrics(font);
    // Long texts in wide fonts stop at the largest width rather than overflow.
    const std::int64_t width = static_cast<std::int64_t>(text.size()) * metrics.AveCharWidth;
    return SIZE{static_cast<int>(std::min<std::int64_t>(width, INT_MAX)), metrics.Height};
  }

 private:
  // A positive height is the cell height, a negative one its size as well; 0 asks for the default.
  int CellHeight(int height) const {
    if (height == 0) return charHeight_;
    // INT_MIN has no positive counterpart; it is taken as INT_MAX.
    return height == INT_MIN ? INT_MAX : std::abs(height);
  }

  int charHeight_;
  int averageCharWidth_;
};

}  // namespace

std::unique_ptr<DeviceContext> CreateRecordingDC(const RecordingOptions& options, std::ostream& log) {
  auto dc = std::make_unique<DeviceContext>(std::make_unique<RecordingBackend>(options), options.caps);
  dc->SetTrace(&log);
  return dc;
}

}  // namespace quorl
