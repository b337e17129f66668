// The longest frame in opening each screen for the first time, at the pace of the real game: from the tap through
// its fade and its answers, which come from the local server on the network's own thread, as in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "Offscreen.h"
#include "Session.h"
#include "base/WorkAhead.h"
#include "battle/hud/FightUIPanel.h"
#include "core/app/Scenes.h"
#include "core/state/GameDataManager.h"
#include "net/Http.h"
#include "render/Pictures.h"
#include "support/Battles.h"
#include "support/Hub.h"

namespace kestal {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frameTime = std::chrono::microseconds(16'667);

/// Plays frames at sixty a second for that long, after `input` at the start of the first. Returns the longest frame
/// in milliseconds: the game thread's work on input, update and drawing, which leaves out its waiting for the driver's
/// threads and for a machine busy with other work.
double playFrames(double seconds, const std::function<void()>& input = {}) {
    double longest = 0;
    auto due = Clock::now();
    for (int frame = 0; frame < seconds * 60; ++frame) {
        std::this_thread::sleep_until(due);
        const auto start = Clock::now();
        const double worked = workAhead::threadSeconds();
        if (frame == 0 && input) input();
        Director::getInstance()->advance(1.f / 60);
        offscreenWindow()->drawNow();
        const double ms = 1000 * (workAhead::threadSeconds() - worked);
        longest = std::max(longest, ms);
        due = start + frameTime;
    }
    return longest;
}

void press(const Widget* widget) {
    auto* director = Director::getInstance();
    const Vec2 place = widget->boundsInWorld().centre();
    director->touchBegan(0, place);
    director->touchEnded(0, place);
}

void press(int tag) { press(Director::getInstance()->runningScene()->widget(tag)); }

/// The widget of that tag that is drawn last, in the panel on top when the screen beneath has one of that tag too;
/// null when none is on show.
Widget* shown(int tag, Node* node = nullptr) {
    if (!node) node = Director::getInstance()->runningScene();
    if (!node->isVisible()) return nullptr;
    for (auto child = node->children().rbegin(); child != node->children().rend(); ++child) {
        if (Widget* found = shown(tag, child->get())) return found;
    }
    auto* widget = dynamic_cast<Widget*>(node);
    return widget && widget->tag() == tag ? widget : nullptr;
}

bool isShown(int tag) { return shown(tag) != nullptr; }

/// Logged in, with answers from the network's thread, in a window that behaves as the desktop's.
void enterHub() {
    bench::logIn();
    http::setTransport({});
    offscreenWindow()->setPatient(true);
    scenes::showHub();
    playFrames(1);
}

void leave() {
    offscreenWindow()->setPatient(false);
    Director::getInstance()->end();
}

/// As after a fresh start: no picture of the screen has been decoded before.
void screen_open(benchmark::State& state, int button) {
    constexpr double openingSeconds = 1.5;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] =
            playFrames(openingSeconds, [button] { button ? press(button) : scenes::showHub(); });
    }
    leave();
}

/// As after a fresh start: the title screen, which asks the local server whether there are packages to download and
/// then has the battles' pictures made ready, looked at for a moment as the window shows it; then the hub.
void startAfresh() {
    pictures::forgetAll();
    scenes::showUpdate();
    bench::look(2);
    scenes::showHub();
    playFrames(1);
}

/// The first second of the largest battle, from the start of the fade that brings it to the second after the
/// player has set it going.
void screen_open_battle(benchmark::State& state) {
    constexpr int units = 840, startButton = 52;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    bench::muster(units);
    for (auto _ : state) {
        startAfresh();
        const double arrival = playFrames(scenes::fadeSeconds + 0.1, scenes::showBattle);
        const double fight = playFrames(1, [] { press(gameData().fightUIPanel->widget(startButton)); });
        state.counters["worst_frame_ms"] = std::max(arrival, fight);
    }
    leave();
}

/// The general that a draw in the tavern brings, who makes his entrance over the tavern.
void screen_open_tavern_draw(benchmark::State& state) {
    constexpr int commonDraw = 17;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    press(test::hub::tavern);
    playFrames(2);
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] = playFrames(2, [] { press(commonDraw); });
    }
    leave();
}

/// The preview of a star-up, which the generals screen opens over itself with the server's answer.
void screen_open_star_up(benchmark::State& state) {
    constexpr int starTab = 53335, tickCheap = 53331, preview = 53333, previewProgress = 54980;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    press(test::hub::generals);
    playFrames(2);
    if (!isShown(starTab)) return state.SkipWithError("there is no star tab");
    press(shown(starTab));
    playFrames(1);
    if (!isShown(tickCheap) || !isShown(preview)) return state.SkipWithError("the star tab did not open");
    press(shown(tickCheap));
    playFrames(1);
    if (isShown(previewProgress)) return state.SkipWithError("the preview is open already");
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] = playFrames(2, [] { press(shown(preview)); });
    }
    if (!isShown(previewProgress)) state.SkipWithError("the preview did not open");
    leave();
}

/// What the first star chest of the first chapter held, which its stage panel shows over itself with the server's
/// answer.
void screen_open_chest(benchmark::State& state) {
    constexpr int firstChest = 180, giftClose = 1928;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    press(test::hub::chapter(1));
    playFrames(2);
    const Widget* chest = shown(firstChest);
    if (!chest || !chest->isTouchEnabled()) return state.SkipWithError("the first chest cannot be opened");
    if (isShown(giftClose)) return state.SkipWithError("the chest is open already");
    for (auto _ : state) {
        pictures::forgetAll();
        state.counters["worst_frame_ms"] = playFrames(2, [chest] { press(chest); });
    }
    if (!isShown(giftClose)) state.SkipWithError("the chest did not open");
    leave();
}

/// The results of a won stage, from the server's answer to the report through the panel's slide.
void screen_open_results(benchmark::State& state) {
    constexpr int units = 42, startButton = 52, firstStage = 151, resultTime = 125;
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    enterHub();
    bench::muster(units, bench::Mortality::mortal);
    auto& data = gameData();
    data.fightType = FightTypeStage;
    data.battleId = 1;
    data.stageId = firstStage;
    playFrames(scenes::fadeSeconds + 0.1, scenes::showBattle);
    playFrames(0.5, [] { press(gameData().fightUIPanel->widget(startButton)); });
    if (isShown(resultTime)) return state.SkipWithError("the results show already");
    for (auto _ : state) {
        pictures::forgetAll();
        test::decideBattle(true);
        state.counters["worst_frame_ms"] = playFrames(2);
    }
    if (!isShown(resultTime)) state.SkipWithError("the results did not show");
    leave();
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, button] : bench::hubScreens()) {
        bench::once("screen_open/" + name, screen_open, button)->Unit(benchmark::kMillisecond);
    }
    bench::once("screen_open/battle", screen_open_battle)->Unit(benchmark::kMillisecond);
    for (const auto& [name, panel] :
         {std::pair<const char*, void (*)(benchmark::State&)>{"tavern_draw", screen_open_tavern_draw},
          {"star_up", screen_open_star_up},
          {"chest", screen_open_chest},
          {"results", screen_open_results}}) {
        bench::once(std::string("screen_open/") + name, panel)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestal
