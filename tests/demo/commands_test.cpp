// Command handling, the paint dispatch and the menu data the window builds on.

#include "demo_canvas.h"

#include "scenes/commands.h"
#include "scenes/menu.h"
#include "scenes/scenes.h"

#include <quorl/core/surface.h>

#include <gtest/gtest.h>

#include <map>

namespace quorl::testing {
namespace {

using demo::CommandOutcome;
using demo::WindowAction;

// Four checks per scene id: the table size matches the id list, HandleCommand returns Repaint with
// both integer fields zero, CurrentScene becomes the id, and FindScene can look the id up.
TEST(HandleCommand, SceneIdsBecomeTheCurrentSceneAndRepaint) {
  // Adding a scene to only one of SceneTable and kSceneIds fails this size check.
  EXPECT_EQ(demo::SceneTable().size(), demo::kSceneIds.size());
  for (const int id : demo::kSceneIds) {
    // A fresh state for each id keeps the CurrentScene check from passing on a value left over
    // from an earlier iteration.
    demo::DemoState state;
    EXPECT_EQ(demo::HandleCommand(state, id), (CommandOutcome{WindowAction::Repaint, 0, 0})) << id;
    EXPECT_EQ(state.CurrentScene, id);
    EXPECT_NE(demo::FindScene(id), nullptr) << id;
  }
}

TEST(HandleCommand, OtherCommandsLeaveTheSceneAlone) {
  // Each outcome is compared whole, so the two integers after the action are pinned too: a print
  // command carries its own id in the first, every handled non-scene command has 1 in the second,
  // and unhandled ids get zeros.
  const struct {
    int id;
    CommandOutcome outcome;
  } cases[] = {
      {1301, {WindowAction::Print, 1301, 1}},
      {1302, {WindowAction::Print, 1302, 1}},
      {1303, {WindowAction::Print, 1303, 1}},
      {1401, {WindowAction::About, 0, 1}},
      {1402, {WindowAction::Exit, 0, 1}},
      {1601, {WindowAction::PrintSetup, 0, 1}},
      {0, {WindowAction::Nothing, 0, 0}},      // a separator, or WM_CREATE's wParam
      {1701, {WindowAction::Nothing, 0, 0}},   // the abort dialog's Cancel is no menu command
      {9999, {WindowAction::Nothing, 0, 0}},
  };
  for (const auto& c : cases) {
    demo::DemoState state;
    // CurrentScene starts at 502 and UseGradient keeps its default of 1, so a command that
    // switched the scene or toggled the option shows up in the two checks below.
    state.CurrentScene = 502;
    EXPECT_EQ(demo::HandleCommand(state, c.id), c.outcome) << c.id;
    EXPECT_EQ(state.CurrentScene, 502) << c.id;
    EXPECT_EQ(state.UseGradient, 1) << c.id;
  }
}

// Bits above the low 16 are ignored when matching the command: (1 << 16) | 802 is 66338, which
// still selects scene 802.
TEST(HandleCommand, OnlyTheLowSixteenBitsNameTheCommand) {
  demo::DemoState state;
  EXPECT_EQ(demo::HandleCommand(state, (1 << 16) | 802).action, WindowAction::Repaint);
  EXPECT_EQ(state.CurrentScene, 802);
  EXPECT_EQ(demo::HandleCommand(state, (7 << 16) | 1402).action, WindowAction::Exit);
}

TEST(HandleCommand, GradientOptionToggles) {
  demo::DemoState state;
  state.CurrentScene = 301;
  // The first 1501 turns UseGradient from its default 1 to 0, and the scene set to 301 is left
  // alone.
  EXPECT_EQ(demo::HandleCommand(state, 1501), (CommandOutcome{WindowAction::ToggledGradient, 0, 1}));
  EXPECT_EQ(state.UseGradient, 0);
  // Only the flag is checked after this second toggle, not the returned outcome.
  demo::HandleCommand(state, 1501);
  EXPECT_EQ(state.UseGradient, 1);
  EXPECT_EQ(state.CurrentScene, 301);
}

TEST(PaintScene, BeforeAnyChoiceDrawsNothingButKeepsDeviceRectAndColours) {
  RecordingCanvas canvas;
  demo::DemoState state;
  const RECT client{0, 0, 640, 480};
  // No command has been handled, so no scene is current and nothing is drawn, but PaintScene still
  // stores the device, the rectangle and the ten series colours.
  demo::PaintScene(state, canvas.Dc(), client);
  EXPECT_TRUE(canvas.Lines().empty());
  EXPECT_EQ(state.SceneDC, canvas.Dc());
  EXPECT_EQ(state.SceneRect, client);
  // The colours run down the index table from 13: slot 0 gets ColorFromIndex(13), slot 9 gets
  // ColorFromIndex(4).
  for (int i = 0; i < 10; ++i) EXPECT_EQ(state.SceneColors[i], ColorFromIndex(13 - i)) << i;
}

TEST(PaintScene, DrawsTheCurrentSceneOverTheClientRectangle) {
  RecordingCanvas canvas;
  demo::DemoState state;
  // The scene is chosen through HandleCommand, the same path a menu choice takes.
  demo::HandleCommand(state, 801);
  demo::PaintScene(state, canvas.Dc(), RECT{0, 0, 500, 400});
  EXPECT_EQ(canvas.Calls("Rectangle").front(), "Rectangle 0 393 500 400");  // the lowest graded band
  EXPECT_EQ(LinesContaining(canvas.Lines(), "TextOut", "\"2-D Bar Graph\"").size(), 1u);
  // The descriptor refers to the state's SceneRect and SceneColors by address, so it reflects that
  // state only while the state exists.
  EXPECT_EQ(state.PrintDescriptor.RWindow, &state.SceneRect);
  EXPECT_EQ(state.PrintDescriptor.SeriesColors, state.SceneColors);
  EXPECT_STREQ(state.PrintDescriptor.Title, "2-D Bar Graph");
}

// Collects every item of the menu by id.
void CollectItems(std::span<const demo::MenuEntry> entries, std::map<int, const demo::MenuEntry*>& items, int& count) {
  // The walk is depth first: entries of other kinds are not counted, but their children are still
  // searched.
  for (const demo::MenuEntry& entry : entries) {
    if (entry.kind == demo::MenuEntryKind::Item) {
      // A duplicate id overwrites its map entry while count still rises, which is how the caller
      // spots an id used twice.
      items[entry.id] = &entry;
      ++count;
    }
    CollectItems(entry.children, items, count);
  }
}

TEST(Menu, EveryCommandHasExactlyOneItemAndOnlyTheGradientOptionIsChecked) {
  std::map<int, const demo::MenuEntry*> items;
  int count = 0;
  CollectItems(demo::MainMenu(), items, count);
  EXPECT_EQ(count, static_cast<int>(items.size()));  // no id twice
  for (const int id : demo::kSceneIds) EXPECT_TRUE(items.count(id)) << id;
  for (const int id : {1301, 1302, 1303, 1401, 1402, 1501, 1601}) EXPECT_TRUE(items.count(id)) << id;
  // Every item is either a scene or one of these seven commands; the total rules out any stray
  // item.
  EXPECT_EQ(items.size(), demo::kSceneIds.size() + 7);
  for (const auto& [id, item] : items) EXPECT_EQ(item->checked, id == 1501) << id;
}

TEST(Menu, CaptionsAndPaths) {
  // The top level holds exactly three entries, and index 0 is the Graphs one.
  ASSERT_EQ(demo::MainMenu().size(), 3u);
  EXPECT_STREQ(demo::MainMenu()[0].caption, " &Graphs ");
  EXPECT_STREQ(demo::FindMenuItem(802)->caption, "&3D Bar-Graph");
  EXPECT_STREQ(demo::FindMenuItem(1302)->caption, "Bar &Graph [Color]");
  EXPECT_EQ(demo::FindMenuItem(1701), nullptr);
  // MenuPath joins the captions with " > ", each without its mnemonic and outer blanks, so "
  // &Graphs " becomes "Graphs".
  EXPECT_EQ(demo::MenuPath(802), "Graphs > Bar graph > 3D Bar-Graph");
  EXPECT_EQ(demo::MenuPath(1301), "Features > Graph Printing > Bar Graph [Blk + Wht]");
  EXPECT_EQ(demo::MenuPath(301), "Graphs > X/Y graph");
  // An id with no item gives an empty path rather than a failure.
  EXPECT_EQ(demo::MenuPath(0), "");
  // The pie popup keeps its separator between the 2-D and the 3-D items.
  const demo::MenuEntry& pies = demo::MainMenu()[0].children[3];
  ASSERT_EQ(pies.children.size(), 5u);
  // With the separator at index 2, the 2-D pie items sit at 0 and 1 and the 3-D ones at 3 and 4.
  EXPECT_EQ(pies.children[2].kind, demo::MenuEntryKind::Separator);
}

TEST(Menu, WithoutMnemonic) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"E&xit", "Exit"}, {"&3D Bar-Graph", "3D Bar-Graph"}, {"Fish && Chips", "Fish & Chips"},
               {"plain", "plain"}, {"end&", "end&"}};
  // A single & marks the mnemonic and is dropped, && stands for a literal &, and a trailing & with
  // nothing after it is kept.
  for (const auto& c : cases) EXPECT_EQ(demo::WithoutMnemonic(c.caption), c.shown) << c.caption;
}

}  // namespace
}  // namespace quorl::testing
