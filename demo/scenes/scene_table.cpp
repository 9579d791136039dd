/*
 * Maps each menu command id to the scene function that draws it; several ids share a function,
 * which tells them apart by the id it is given. FindScene searches the table linearly and returns
 * null for an unknown id.
 */
#include "scenes/scenes.h"

#include <algorithm>

namespace quorl::demo {
namespace {

constexpr SceneEntry kScenes[] = {
    {101, AreaScene}, {102, AreaScene}, {103, AreaScene}, {201, PolarScene},
    {301, XYScene}, {302, FunctionScene}, {401, SurfaceScene}, {402, SurfaceScene},
    {403, SurfaceScene}, {501, ScatterScene}, {502, ScatterScene}, {601, SmithScene},
    {701, LogScene}, {702, LogScene}, {703, LogScene}, {801, BarScene},
    {802, BarScene}, {901, PieScene}, {902, PieScene}, {903, PieScene},
    {904, PieScene}, {910, ContourScene}, {911, ContourScene}, {1001, MultipleScene},
    {1101, PieScene}, {1102, PieScene}, {1201, XYScene},
};

}  // namespace

std::span<const SceneEntry> SceneTable() { return kScenes; }

SceneFunction FindScene(int id) {
  const auto* entry = std::find_if(std::begin(kScenes), std::end(kScenes),
                                   [id](const SceneEntry& scene) { return scene.id == id; });
  // For example 903 yields PieScene, while 905 matches no row and yields null.
  return entry == std::end(kScenes) ? nullptr : entry->draw;
}

}  // namespace quorl::demo
