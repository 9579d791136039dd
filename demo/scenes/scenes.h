#pragma once
// The demo scenes. Each draws one picture (the multiple-graph scene four) over
// state.SceneRect on state.SceneDC: it fills the sample arrays, sets up a
// zero-filled descriptor and calls one graph entry function. The ids are the
// menu command ids; a scene that serves several ids is given the id.

#include "scenes/demo_state.h"

#include <array>
#include <span>

namespace quorl::demo {

using SceneFunction = void (*)(DemoState& state, int id);

// Line, function, scatter, log and polar scenes.
void XYScene(DemoState& state, int id);        // 301, 1201
void FunctionScene(DemoState& state, int id);  // 302
void ScatterScene(DemoState& state, int id);   // 501, 502
void LogScene(DemoState& state, int id);       // 701, 702, 703
void PolarScene(DemoState& state, int id);     // 201

// Bar, area, pie and multiple-graph scenes.
void BarScene(DemoState& state, int id);       // 801, 802
void AreaScene(DemoState& state, int id);      // 101, 102, 103
void PieScene(DemoState& state, int id);       // 901..904, 1101, 1102
void MultipleScene(DemoState& state, int id);  // 1001

// Surface, contour and Smith chart scenes.
void SurfaceScene(DemoState& state, int id);   // 401, 402, 403
void ContourScene(DemoState& state, int id);   // 910, 911
void SmithScene(DemoState& state, int id);     // 601

// Every scene id, in menu-id order.
inline constexpr std::array<int, 27> kSceneIds = {101, 102, 103, 201, 301, 302, 401, 402, 403,
                                                  501, 502, 601, 701, 702, 703, 801, 802, 901,
                                                  902, 903, 904, 910, 911, 1001, 1101, 1102, 1201};

struct SceneEntry {
  int id;
  SceneFunction draw;
};

// One entry per scene id.
std::span<const SceneEntry> SceneTable();

// The scene drawn for `id`, or null when no scene has that id.
SceneFunction FindScene(int id);

}  // namespace quorl::demo
