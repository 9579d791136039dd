// Free helpers: rounding to device units, rectangle measures, the error box and
// the wait cursor.

#include <quorl/core/surface.h>
#include <quorl/platform/user_hooks.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace quorl {
namespace {

// A whole-numbered double to int: NaN gives 0, values past the int range give
// the nearest end of it. Converting such values directly is undefined behaviour.
int SaturateToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

int SaturateToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

int RoundToInt(double x) {
  const double base = std::floor(x);
  // For infinities x - base is NaN and the comparison is false; base saturates.
  return SaturateToInt(x - base >= 0.5 ? base + 1.0 : base);
}

int TruncToInt(double x) { return SaturateToInt(std::trunc(x)); }

// Measured in 64 bits: the distance between two ints may not fit in one.
int RectWidth(const RECT& r) { return SaturateToInt(std::llabs(static_cast<long long>(r.left) - r.right)); }

int RectHeight(const RECT& r) { return SaturateToInt(std::llabs(static_cast<long long>(r.top) - r.bottom)); }

POINT RectCenter(const RECT& r) {
  return {static_cast<int>((static_cast<long long>(r.left) + r.right) / 2),
          static_cast<int>((static_cast<long long>(r.top) + r.bottom) / 2)};
}

void ReportError(std::string_view message) {
  const UserHooks& hooks = CurrentUserHooks();
  if (hooks.showError) hooks.showError(message);
}

// Nested waits are counted so that the hook sees exactly one "busy" and one
// "restore" per outermost pair; a 0 without a pending 1 is ignored.
void WaitCursor(int mode) {
  static int pendingWaits = 0;
  const UserHooks& hooks = CurrentUserHooks();
  if (mode == 1) {
    if (pendingWaits++ == 0 && hooks.showWaitCursor) hooks.showWaitCursor(true);
  } else if (mode == 0 && pendingWaits > 0) {
    if (--pendingWaits == 0 && hooks.showWaitCursor) hooks.showWaitCursor(false);
  }
}

}  // namespace quorl
