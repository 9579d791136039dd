#pragma once
// The most divisions a grid, a label walk or a decade count draws. More than
// this cannot be told apart on any device, and an absurd count (millions, or
// the largest int) would keep a drawing busy for minutes or overflow a loop
// counter. Every user of a division count applies the same cap, so labels,
// grid and points stay consistent.

#include <algorithm>

namespace quorl {

inline constexpr int kMaxDrawnDivisions = 10000;

inline int DrawnDivisions(int divisions) { return std::min(divisions, kMaxDrawnDivisions); }

}  // namespace quorl
