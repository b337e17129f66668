// The time that it takes to build a tab of the bag, and how much of the tab is then drawn.
#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "army/bag/BagScene.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

void holdEquipment(int pieces) {
    constexpr int weaponModels = 13, levels = 40, wornPieces = 5;
    gameData().equipItems.clear();
    for (int n = 1; n <= pieces; ++n) {
        MsgBeanItemInfo piece;
        piece.set_itemid(n);
        piece.set_itemmodeid(1 + n % weaponModels);
        piece.set_type(static_cast<int>(ItemType::equipment));
        piece.set_num(1);
        piece.set_level(1 + n % levels);
        piece.set_isuse(n <= wornPieces);
        gameData().updateItem(piece);
    }
}

/// Includes freeing the rows that were there before. A long list draws about as many quads as one that fills the view.
void buildBagTab(benchmark::State& state) {
    auto* window = offscreenWindow();
    if (!window) return state.SkipWithError("there is no OpenGL");
    holdEquipment(static_cast<int>(state.range()));
    auto* director = Director::getInstance();
    auto* bag = BagScene::create();
    director->replaceScene(sceneOf(bag));
    director->advance(0);
    for (auto _ : state) {
        bag->tabSelectedIndex(BagTab::equipment, true);
        director->advance(0);
    }
    state.counters["quads"] = window->drawNow().quads;
    director->end();
}
BENCHMARK(buildBagTab)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestal
