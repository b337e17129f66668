// The time that it takes to build the generals screen, and how much of its list is then drawn.
#include <benchmark/benchmark.h>

#include "Offscreen.h"
#include "army/generals/GeneralsScene.h"
#include "core/state/GameDataManager.h"

namespace kestal {
namespace {

void ownGenerals(int count) {
    constexpr int firstModel = 1001, models = 36, levels = 60, fielded = 5;
    gameData().pets.clear();
    for (int n = 1; n <= count; ++n) {
        MsgBeanPet& pet = gameData().pets[n];
        pet.set_id(n);
        pet.set_modelid(firstModel + n % models);
        pet.set_star(1 + n % topStar);
        pet.set_level(1 + n % levels);
        pet.set_position(n <= fielded ? n : 0);
    }
}

/// From reading the layout to entering the scene, and freeing the screen that was there before.
void buildGeneralsScreen(benchmark::State& state) {
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    ownGenerals(static_cast<int>(state.range()));
    auto* director = Director::getInstance();
    for (auto _ : state) {
        director->replaceScene(GeneralsScene::scene());
        director->advance(0);
    }
    state.counters["quads"] = offscreenWindow()->drawNow().quads;
    director->end();
}
BENCHMARK(buildGeneralsScreen)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestal
