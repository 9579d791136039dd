/*
 * Turns a menu command id into changes to DemoState plus a WindowAction for the caller, and draws
 * the current scene on a paint. A scene id only sets CurrentScene. PaintScene then looks that id
 * up again and calls the scene with the device and rectangle it stored.
 */
#include "scenes/commands.h"

#include "scenes/scenes.h"

#include <quorl/core/surface.h>

namespace quorl::demo {

CommandOutcome HandleCommand(DemoState& state, int id) {
  // Higher bits are dropped, so 0x10000 | 301 is handled as 301.
  const int command = id & 0xFFFF;
  if (FindScene(command) != nullptr) {
    state.CurrentScene = command;
    return {WindowAction::Repaint, 0, 0};
  }
  switch (command) {
    case kPrintBarMono:
    case kPrintBarColour:
    case kPrintXY: return {WindowAction::Print, command, 1};
    case kAbout: return {WindowAction::About, 0, 1};
    case kExit: return {WindowAction::Exit, 0, 1};
    case kGradientOption:
      state.UseGradient = !state.UseGradient;
      return {WindowAction::ToggledGradient, 0, 1};
    case kPrintSetup: return {WindowAction::PrintSetup, 0, 1};
    default: return {};
  }
}

void FillSceneColors(DemoState& state) {
  for (int i = 0; i < 10; ++i) state.SceneColors[i] = ColorFromIndex(13 - i);
}

void PaintScene(DemoState& state, HDC dc, const RECT& client) {
  FillSceneColors(state);
  state.SceneDC = dc;
  state.SceneRect = client;
  if (const SceneFunction scene = FindScene(state.CurrentScene)) scene(state, state.CurrentScene);
}

}  // namespace quorl::demo
