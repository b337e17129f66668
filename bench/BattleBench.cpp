// The time of a frame in the thick of a battle, and of building its scene. The argument is the number of units.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "Offscreen.h"
#include "Session.h"
#include "battle/field/FightScene.h"
#include "battle/hud/FightUIPanel.h"
#include "net/Http.h"
#include "support/Armies.h"
#include "support/Battles.h"

namespace kestal {
namespace {

constexpr int startButton = 52;
constexpr float frameSeconds = 1.f / 60;

/// What the canvas handed to the driver in one call.
struct DrawCall {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
std::vector<DrawCall>* recording = nullptr;

void advance() { Director::getInstance()->advance(frameSeconds); }

void startFight() {
    Director::getInstance()->replaceScene(FightScene::scene());
    advance();
    const Widget* start = gameData().fightUIPanel->widget(startButton);
    Director::getInstance()->touchBegan(0, start->boundsInWorld().centre());
    Director::getInstance()->touchEnded(0, start->boundsInWorld().centre());
}

/// Returns once the armies have long since met.
void enterThickOfFight(std::int64_t units) {
    constexpr int second = 20;
    bench::muster(units);
    startFight();
    for (gameData().fightSeconds = 0; gameData().fightSeconds < second;) advance();
}

void battle_update(benchmark::State& state) {
    enterThickOfFight(state.range(0));
    for (auto _ : state) advance();
    Director::getInstance()->end();
}

/// Null, with the benchmark skipped, when there is no OpenGL.
Window* watchFight(benchmark::State& state) {
    auto* window = offscreenWindow();
    if (!window) {
        state.SkipWithError("there is no OpenGL");
        return nullptr;
    }
    enterThickOfFight(state.range(0));
    window->drawNow();
    return window;
}

void battle_frame(benchmark::State& state) {
    auto* window = watchFight(state);
    if (!window) return;
    Canvas::Statistics drawn;
    for (auto _ : state) drawn = window->drawNow();
    state.counters["quads"] = drawn.quads;
    state.counters["calls"] = drawn.drawCalls;
    gameData().fightUIPanel->setVisible(false);
    state.counters["field_calls"] = window->drawNow().drawCalls;
    Director::getInstance()->end();
}

void bare_quads(benchmark::State& state) {
    auto* window = watchFight(state);
    if (!window) return;
    std::vector<DrawCall> calls;
    recording = &calls;
    state.counters["quads"] = window->drawNow().quads;
    recording = nullptr;

    SDL_Renderer* renderer = calls.front().renderer;
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        for (const auto& call : calls) {
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), std::ssize(call.vertices),
                               call.indices.data(), std::ssize(call.indices));
        }
        // Reading a pixel waits for the driver.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    Director::getInstance()->end();
}

void battle_build(benchmark::State& state) {
    bench::muster(state.range(0));
    pictures::addFrames("soldier.plist");
    pictures::addFrames("skills.plist");
    for (auto _ : state) {
        Director::getInstance()->replaceScene(FightScene::scene());
        advance();
        state.PauseTiming();
        Director::getInstance()->end();
        state.ResumeTiming();
    }
}

double residentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Whole battles in a row, and how much the process has grown by them once a first few have filled the caches.
void battle_series(benchmark::State& state) {
    constexpr int warmUps = 3;
    auto* window = offscreenWindow();
    if (!window) return state.SkipWithError("there is no OpenGL");
    http::setTransport(
        [](const http::Request&, const http::Completion& answer) { answer({.status = 200, .ok = true}); });
    bench::muster(state.range(0), bench::Mortality::mortal);
    const auto fight = [window] {
        startFight();
        window->drawNow();
        test::fightToTheEnd();
        window->drawNow();
    };
    for (int battle = 0; battle < warmUps; ++battle) fight();
    const double before = residentMegabytes();
    for (auto _ : state) fight();
    state.counters["grown_MB"] = residentMegabytes() - before;
    Director::getInstance()->end();
}

// Always the same half minute: over a longer time, units that never fall pile haste upon haste.
BENCHMARK(battle_update)->Arg(210)->Arg(840)->Iterations(600)->Unit(benchmark::kMillisecond);
// The driver may draw on threads of its own.
BENCHMARK(battle_frame)->Arg(840)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bare_quads)->Arg(840)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(battle_series)->Arg(840)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(battle_build)->Arg(840)->Unit(benchmark::kMillisecond);

}  // namespace

// The linker routes every call of SDL_RenderGeometry through here.
extern "C" {
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
    if (recording)
        recording->push_back({renderer, texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}
}

}  // namespace kestal
