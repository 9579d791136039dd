#include "raster_line_p.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Notation. A line runs along its major axis u (the one it moves furthest
// along, |du| >= |dv|) one pixel per step i = 0 .. du-1; the last pixel, step
// du, is left out. Step i is the pixel
//     u = u0 + su * i,   v = v0 + sv * offset(i),
//     offset(i) = floor((2 i dv + du - 1) / (2 du)),
// that is i * dv / du rounded to nearest, halves rounded towards the start.
// Because offset grows monotonically with i, the steps whose pixel lies inside
// the clip box form one range, found by a few divisions; stepping then starts at
// the first visible pixel with the Bresenham remainder it would have had.

namespace quorl::cairo_backend {
namespace {

__extension__ typedef __int128 Int128;  // products of far-away coordinates need 128 bits

// Below this magnitude every product in VisibleSteps fits in 64 bits.
constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 29;

template <typename Wide>
Wide FloorDiv(Wide numerator, Wide denominator) {  // denominator > 0
  Wide quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) --quotient;
  return quotient;
}

template <typename Wide>
Wide CeilDiv(Wide numerator, Wide denominator) {  // denominator > 0
  return -FloorDiv<Wide>(-numerator, denominator);
}

// One line in major/minor terms, with the inclusive clip range on each axis.
struct AxisLine {
  std::int64_t u0, v0, du, dv;
  int su, sv;
  std::int64_t uLow, uHigh, vLow, vHigh;
};

// The visible steps first..last (empty when first > last), with the minor
// offset and Bresenham remainder of step `first`.
struct Steps {
  std::int64_t first = 0;
  std::int64_t last = -1;
  std::int64_t offset = 0;
  std::int64_t remainder = 0;
};

template <typename Wide>
Steps VisibleSteps(const AxisLine& line) {
  const Wide du = line.du;
  const Wide dv = line.dv;
  Wide first = 0;
  Wide last = du - 1;
  // The major axis: u0 + su*i within uLow..uHigh.
  if (line.su > 0) {
    first = std::max<Wide>(first, Wide{line.uLow} - line.u0);
    last = std::min<Wide>(last, Wide{line.uHigh} - line.u0);
  } else {
    first = std::max<Wide>(first, Wide{line.u0} - line.uHigh);
    last = std::min<Wide>(last, Wide{line.u0} - line.uLow);
  }
  // The minor axis: offset(i) within low..high.
  const Wide low = line.sv > 0 ? Wide{line.vLow} - line.v0 : Wide{line.v0} - line.vHigh;
  const Wide high = line.sv > 0 ? Wide{line.vHigh} - line.v0 : Wide{line.v0} - line.vLow;
  if (dv == 0) {
    if (low > 0 || high < 0) return {};
  } else {
    // offset(i) >= low  <=>  2 i dv >= 2 du low - du + 1
    // offset(i) <= high <=>  2 i dv <= 2 du (high + 1) - du
    first = std::max<Wide>(first, CeilDiv<Wide>(2 * du * low - du + 1, 2 * dv));
    last = std::min<Wide>(last, FloorDiv<Wide>(2 * du * (high + 1) - du, 2 * dv));
  }
  if (first > last) return {};
  const Wide numerator = 2 * first * dv + du - 1;
  const Wide offset = numerator / (2 * du);
  return Steps{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last), static_cast<std::int64_t>(offset),
               static_cast<std::int64_t>(numerator - offset * 2 * du)};
}

bool Narrow(const AxisLine& line) {
  for (std::int64_t value : {line.u0, line.v0, line.du, line.dv, line.uLow, line.uHigh, line.vLow, line.vHigh}) {
    if (value <= -kNarrowLimit || value >= kNarrowLimit) return false;
  }
  return true;
}

}  // namespace

void PixelLineWriter::Put(std::int64_t x, std::int64_t y, std::int64_t styleIndex) {
  if (clip_.HasRows()) {
    const PixelSpan& span = clip_.Row(y);
    if (x < span.begin || x >= span.end) return;
  }
  std::uint32_t color = pen_.color;
  if (!pen_.style.empty() && !pen_.style[static_cast<std::size_t>(styleIndex)]) {
    if (!pen_.paintGaps) return;
    color = pen_.gapColor;
  }
  std::memcpy(Address(x, y), &color, sizeof color);
}

void PixelLineWriter::Dot(PixelPoint at) {
  if (!clip_.Contains(at.x, at.y)) return;
  std::memcpy(Address(at.x, at.y), &pen_.color, sizeof pen_.color);
}

void PixelLineWriter::Line(PixelPoint from, PixelPoint to) {
  const std::int64_t dx = to.x - from.x;
  const std::int64_t dy = to.y - from.y;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const RECT& box = clip_.Box();
  AxisLine line{};
  if (xMajor) {
    line = AxisLine{from.x, from.y, std::abs(dx), std::abs(dy), dx < 0 ? -1 : 1, dy < 0 ? -1 : 1,
                    box.left, box.right - 1, box.top, box.bottom - 1};
  } else {
    line = AxisLine{from.y, from.x, std::abs(dy), std::abs(dx), dy < 0 ? -1 : 1, dx < 0 ? -1 : 1,
                    box.top, box.bottom - 1, box.left, box.right - 1};
  }
  const std::int64_t period = static_cast<std::int64_t>(pen_.style.size());
  const std::int64_t startPhase = phase_;
  phase_ = period > 0 ? (phase_ + line.du) % period : 0;
  if (clip_.Empty()) return;

  Steps steps;
  const bool inside = clip_.Contains(from.x, from.y) && clip_.Contains(to.x, to.y);
  if (inside && !clip_.HasRows()) {
    steps = Steps{0, line.du - 1, 0, line.du - 1};  // step 0 of the formula: nothing to cut
  } else {
    steps = Narrow(line) ? VisibleSteps<std::int64_t>(line) : VisibleSteps<Int128>(line);
  }

  if (steps.first > steps.last) return;
  const std::int64_t twiceMajor = 2 * line.du;
  const std::int64_t twiceMinor = 2 * line.dv;
  std::int64_t offset = steps.offset;
  std::int64_t remainder = steps.remainder;
  if (period == 0 && !clip_.HasRows()) {
    // The common case, a solid pen in a rectangular clip: walk the memory itself.
    const std::int64_t majorStride = line.su * (xMajor ? 4 : std::int64_t{memory_.stride});
    const std::int64_t minorStride = line.sv * (xMajor ? std::int64_t{memory_.stride} : 4);
    const std::int64_t u = line.u0 + line.su * steps.first;
    const std::int64_t v = line.v0 + line.sv * offset;
    // A byte index rather than a pointer: after the last step it may point past the memory.
    std::int64_t at = Address(xMajor ? u : v, xMajor ? v : u) - memory_.data;
    for (std::int64_t i = steps.first; i <= steps.last; ++i) {
      std::memcpy(memory_.data + at, &pen_.color, sizeof pen_.color);
      at += majorStride;
      remainder += twiceMinor;
      if (remainder >= twiceMajor) {
        remainder -= twiceMajor;
        at += minorStride;
      }
    }
    return;
  }
  std::int64_t styleIndex = period > 0 ? (startPhase + steps.first) % period : 0;
  for (std::int64_t i = steps.first; i <= steps.last; ++i) {
    const std::int64_t u = line.u0 + line.su * i;
    const std::int64_t v = line.v0 + line.sv * offset;
    if (xMajor) {
      Put(u, v, styleIndex);
    } else {
      Put(v, u, styleIndex);
    }
    remainder += twiceMinor;
    if (remainder >= twiceMajor) {
      remainder -= twiceMajor;
      ++offset;
    }
    if (period > 0 && ++styleIndex == period) styleIndex = 0;
  }
}

}  // namespace quorl::cairo_backend
