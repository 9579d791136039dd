/*
 * Pairs each print command with its scene, graph entry function and paper colours, and splits
 * printing into a window pass and a page pass. PreparePrint redraws the scene on the window, which
 * leaves its settings in state.PrintDescriptor, then overrides colour, fill and gradient there.
 * DrawPrintPage draws a copy of that descriptor over the printer page, and PrintScene runs the two
 * in that order.
 */
#include "scenes/print_path.h"

#include "scenes/commands.h"
#include "scenes/scenes.h"

#include <quorl/core/graph.h>
#include <quorl/core/surface.h>
#include <quorl/graphs/bar_graph.h>

namespace quorl::demo {
namespace {

// What changes between the window and paper, per print command.
struct PaperSettings {
  int printId;
  int sceneId;
  GraphEntry entry;
  int foreColour;  // colour-table entry
  bool patterns;   // monochrome pattern brushes instead of the scene's fills
};

// Searched linearly by FindPaper, so a print id listed twice would resolve to its first row.
constexpr PaperSettings kPaper[] = {
    {kPrintBarMono, 802, DrawBarGraph, 4, true},
    {kPrintBarColour, 802, DrawBarGraph, 0, false},
    {kPrintXY, 301, DrawXYGraph, 4, true},
};

const PaperSettings* FindPaper(int printId) {
  for (const PaperSettings& paper : kPaper) {
    if (paper.printId == printId) return &paper;
  }
  return nullptr;
}

}  // namespace

GraphEntry PreparePrint(DemoState& state, int printId, HDC windowDc, const RECT& windowRect) {
  const PaperSettings* paper = FindPaper(printId);
  // Returns before touching state, so an unknown id leaves the current scene and descriptor as
  // they were.
  if (paper == nullptr) return nullptr;
  FillSceneColors(state);
  state.SceneRect = windowRect;
  state.SceneDC = windowDc;
  // FindScene's result is called without a null check, so every sceneId in kPaper must be in the
  // scene table; 802 and 301 are.
  FindScene(paper->sceneId)(state, paper->sceneId);
  state.CurrentScene = paper->sceneId;

  GraphDescriptor& d = state.PrintDescriptor;
  d.ForeColor = ColorFromIndex(paper->foreColour);
  d.BackColor = ColorFromIndex(15);
  if (paper->patterns) d.FillStyle = 2;
  d.GradientMode = 0;
  return paper->entry;
}

void DrawPrintPage(const DemoState& state, GraphEntry entry, HDC printerDc) {
  if (entry == nullptr || printerDc == nullptr) return;
  const RECT page{0, 0, printerDc->GetDeviceCaps(DeviceCap::HorzRes), printerDc->GetDeviceCaps(DeviceCap::VertRes)};
  // The page's device and rectangle go only into this copy, because `page` lives only for this
  // call.
  GraphDescriptor onPaper = state.PrintDescriptor;
  onPaper.HDC = printerDc;
  onPaper.RWindow = &page;
  entry(&onPaper);
}

bool PrintScene(DemoState& state, int printId, HDC windowDc, const RECT& windowRect, HDC printerDc) {
  const GraphEntry entry = PreparePrint(state, printId, windowDc, windowRect);
  if (entry == nullptr) return false;
  DrawPrintPage(state, entry, printerDc);
  return true;
}

}  // namespace quorl::demo
