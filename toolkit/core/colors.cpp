// The 64-entry colour table that callers and the default series colours use.

#include <quorl/core/surface.h>

#include <array>

namespace quorl {
namespace {

// The table has 64 entries, and entry 0 is black (RGB(0,0,0)), the colour returned for any index
// outside the table.
constexpr std::array<COLORREF, 64> kColorTable = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
    RGB(64, 64, 64),    RGB(224, 224, 224), RGB(255, 192, 192), RGB(255, 224, 192),
    RGB(255, 255, 224), RGB(192, 255, 192), RGB(192, 255, 255), RGB(192, 192, 255),
    RGB(112, 112, 112), RGB(192, 0, 0),     RGB(192, 64, 0),    RGB(192, 192, 0),
    RGB(0, 192, 0),     RGB(0, 192, 192),   RGB(0, 0, 192),     RGB(192, 0, 192),
    RGB(32, 32, 32),    RGB(255, 128, 255), RGB(255, 128, 128), RGB(255, 192, 128),
    RGB(255, 255, 128), RGB(128, 255, 128), RGB(128, 255, 255), RGB(128, 128, 255),
    RGB(64, 64, 64),    RGB(208, 208, 208), RGB(128, 64, 0),    RGB(128, 128, 0),
    RGB(144, 144, 144), RGB(0, 192, 255),   RGB(255, 0, 128),   RGB(32, 0, 32),
    RGB(80, 80, 80),    RGB(224, 224, 224), RGB(255, 192, 255), RGB(255, 128, 0),
    RGB(192, 255, 96),  RGB(0, 128, 128),   RGB(0, 32, 32),     RGB(32, 32, 0),
    RGB(48, 48, 48),    RGB(64, 0, 0),      RGB(128, 64, 64),   RGB(64, 64, 0),
    RGB(0, 64, 0),      RGB(0, 64, 64),     RGB(0, 0, 64),      RGB(64, 0, 64),
};

}  // namespace

// ColorFromIndex maps an index to its colour and never reads outside the table. For example, -1
// and 64 both give entry 0, and 63 gives the last entry, RGB(64, 0, 64).
COLORREF ColorFromIndex(int index) {
  // Casting the size to int keeps the comparison signed, so a negative index is caught here
  // instead of wrapping to a large unsigned value.
  if (index < 0 || index >= static_cast<int>(kColorTable.size())) return kColorTable[0];
  return kColorTable[static_cast<std::size_t>(index)];
}

}  // namespace quorl
