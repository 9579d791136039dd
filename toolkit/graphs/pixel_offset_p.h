#pragma once
// Device positions measured from an origin. The offsets come from the caller's
// data and can be huge; the sums are formed in 64 bits and kept inside the int
// range, so an extreme value lands far off the surface instead of overflowing.

#include <quorl/core/surface.h>

#include <algorithm>
#include <climits>

namespace quorl {

// origin + sign * RoundToInt(offset). The sign is applied after rounding,
// since halves round up on both sides of 0.
inline int RoundedOffset(int origin, int sign, double offset) {
  const long long moved = static_cast<long long>(origin) + static_cast<long long>(sign) * RoundToInt(offset);
  return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
}

// origin + TruncToInt(offset).
inline int TruncatedOffset(int origin, double offset) {
  const long long moved = static_cast<long long>(origin) + TruncToInt(offset);
  return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
}

}  // namespace quorl
