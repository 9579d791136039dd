#pragma once
// The steps every scene shares: a zero-filled descriptor on the heap with the
// device, the rectangle and the white foreground set, the city legends, and
// the graded background when the option asks for it.

#include "scenes/demo_state.h"

#include <quorl/core/descriptor.h>
#include <quorl/core/surface.h>

#include <memory>
#include <new>

namespace quorl::demo {

// Colour-table entry n, as the scenes name their colours.
inline COLORREF Colour(int n) { return ColorFromIndex(n); }

// A zero-filled descriptor drawing on state.SceneDC over state.SceneRect in
// white. Null when memory runs out: the scene then draws nothing, like a
// window whose paint found no memory, instead of ending the program.
inline std::unique_ptr<GraphDescriptor> NewSceneDescriptor(DemoState& state) {
  std::unique_ptr<GraphDescriptor> descriptor(new (std::nothrow) GraphDescriptor{});
  if (descriptor) {
    descriptor->HDC = state.SceneDC;
    descriptor->RWindow = &state.SceneRect;
    descriptor->ForeColor = Colour(15);
  }
  return descriptor;
}

inline void SetCityLegends(GraphDescriptor& descriptor) {
  for (int i = 0; i < 10; ++i) descriptor.Legends[i] = CityNames[i];
}

// The scene's graded background, when the option is on.
inline void ApplyGradient(const DemoState& state, GraphDescriptor& descriptor, int mode, int colours) {
  if (!state.UseGradient) return;
  descriptor.GradientMode = mode;
  descriptor.GradientColors = colours;
}

}  // namespace quorl::demo
