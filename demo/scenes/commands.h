#pragma once
// What a menu command does to the demo state, and the paint dispatch. The
// window (or the command line) acts on the returned WindowAction: these
// functions touch no window themselves.

#include "scenes/demo_state.h"

namespace quorl::demo {

// Command ids that are not scenes.
inline constexpr int kPrintBarMono = 1301;    // print the 3-D bar graph in black and white
inline constexpr int kPrintBarColour = 1302;  // print the 3-D bar graph in colour
inline constexpr int kPrintXY = 1303;         // print the X/Y graph
inline constexpr int kAbout = 1401;           // the About box
inline constexpr int kExit = 1402;            // end the program
inline constexpr int kGradientOption = 1501;  // toggle the graded backgrounds
inline constexpr int kPrintSetup = 1601;      // the print set-up dialog

inline constexpr const char* kWindowTitle = "QUORL NT DEMO";
inline constexpr const char* kWindowClass = "QUORL_NT_DEMO";
inline constexpr const char* kAboutText = "QUORL NT Toolkit Demo";
inline constexpr const char* kAboutCaption = "About...";

enum class WindowAction {
  Nothing,          // the id is no command: nothing changed
  Repaint,          // a scene was chosen: repaint the whole client area
  Print,            // print printId: the print dialog, then PrintScene
  About,            // show the About box
  Exit,             // end the program
  ToggledGradient,  // set the check mark of kGradientOption from UseGradient, then repaint
  PrintSetup,       // show the print set-up dialog
};

struct CommandOutcome {
  WindowAction action = WindowAction::Nothing;
  int printId = 0;  // the print command, for WindowAction::Print
  int result = 0;   // the window procedure's result: 0 for scenes and unknown ids, otherwise 1
  friend bool operator==(const CommandOutcome&, const CommandOutcome&) = default;
};

// Handles the command in the low 16 bits of `id`.
CommandOutcome HandleCommand(DemoState& state, int id);

// Series colours of the scenes: colour-table entries 13 down to 4.
void FillSceneColors(DemoState& state);

// A paint: refills the scene colours, keeps `dc` and `client` as SceneDC and
// SceneRect, and draws CurrentScene (nothing when no scene is chosen).
void PaintScene(DemoState& state, HDC dc, const RECT& client);

}  // namespace quorl::demo
