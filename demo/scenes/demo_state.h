#pragma once
// The demo program's state: which scene is shown, the gradient option, the
// device and rectangle the scenes draw on, their sample data and the copy of
// the last printable descriptor. A window and the command line each own one
// DemoState and pass it to every scene, command and print call.

#include <quorl/core/descriptor.h>
#include <quorl/platform/types.h>

#include <array>
#include <cstdint>

namespace quorl::demo {

// Points the sample arrays hold; no scene uses more than 510.
inline constexpr int kDemoCapacity = 513;

// The C runtime's rand(): a 32-bit state that starts at 1 and is never
// reseeded. The demo owns it so that every platform draws the same points.
struct RuntimeRandom {
  std::uint32_t state = 1;

  // The next number in 0..32767.
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

struct DemoState {
  DemoState() = default;
  // PrintDescriptor points into this object's arrays, so a copy would point
  // into the original: states are never copied.
  DemoState(const DemoState&) = delete;
  DemoState& operator=(const DemoState&) = delete;

  int CurrentScene = 0;                 // command id of the scene drawn on paint; 0 draws nothing
  int UseGradient = 1;                  // the "&Use Bkg. Color Gradient" option
  HDC SceneDC = nullptr;                // the device the scenes draw on
  RECT SceneRect{};                     // the client rectangle, passed as RWindow
  COLORREF SceneColors[10] = {};        // series colours, colour-table entries 13 down to 4
  double DemoX[kDemoCapacity] = {};     // sample data passed as XData
  double DemoY[kDemoCapacity] = {};     // ... as YData
  double DemoZ[kDemoCapacity] = {};     // ... as ZData
  int DemoCodes[kDemoCapacity] = {};    // ... as PointCodes
  int DemoCount = 0;                    // point count some scenes keep before passing it on
  GraphDescriptor PrintDescriptor{};    // the last X/Y or bar descriptor drawn, for printing
  RuntimeRandom Random;                 // the scatter scenes' random numbers
};

// The legends of most scenes.
inline constexpr std::array<const char*, 10> CityNames = {
    "New York", "Chicago", "Seattle",   "Portland", "Phoenix",
    "San Diego", "Nashville", "Atlanta", "Honolulu", "Richmond"};

// The X labels of the bar scenes.
inline constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace quorl::demo
