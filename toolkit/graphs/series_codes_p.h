#pragma once
// How the graph types read point codes. Consecutive points with the same
// absolute code form a series, and the code is also the point's marker symbol.
// A graph has ten series slots (pens, brushes, colours); the graph types that
// draw more series reuse the slots from the first, the others refuse them.

#include <quorl/core/surface.h>

#include <algorithm>
#include <climits>

namespace quorl {

inline constexpr int kSeriesSlots = 10;

// Series are keyed by the absolute code; long long keeps |INT_MIN| exact.
inline long long CodeMagnitude(int code) { return code < 0 ? -static_cast<long long>(code) : code; }

// The marker symbol of a code. |INT_MIN| does not fit an int and is drawn as
// INT_MAX's symbol instead.
inline int MarkerCode(int code) { return static_cast<int>(std::min<long long>(CodeMagnitude(code), INT_MAX)); }

// Without codes every point belongs to one series, of code 0.
inline int CodeAt(const int* codes, int i) { return codes != nullptr ? codes[i] : 0; }

// Whether point i begins a series other than point i - 1's.
inline bool StartsNewSeries(const int* codes, int i) {
  return i > 0 && CodeMagnitude(CodeAt(codes, i)) != CodeMagnitude(CodeAt(codes, i - 1));
}

// 1 when the counted series fit the slots; otherwise the message that every
// graph type refusing them gives, and 0.
inline int AcceptSeriesCount(int seriesCount) {
  if (seriesCount <= kSeriesSlots) return 1;
  ReportError("Too Many Data Groups!");
  return 0;
}

}  // namespace quorl
