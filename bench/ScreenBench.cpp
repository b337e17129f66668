// The time that each screen of the hub takes to build for an ordinary account, with the local server's answers.
#include <benchmark/benchmark.h>

#include <ctime>

#include "Offscreen.h"
#include "Server.h"
#include "core/app/Application.h"
#include "core/app/BuildSettings.h"
#include "core/app/Scenes.h"
#include "core/net/HttpConnect.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "support/Hub.h"

namespace kestal {
namespace {

namespace hub = test::hub;

constexpr auto platformId = "0123456789abcdef0123456789abcdef";
constexpr int closeNotice = 7354;
constexpr int enterServer = 16;

/// What this thread has worked, which leaves out its waiting for the server.
double secondsWorked() {
    std::timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void pass(int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame) Director::getInstance()->advance(1.f / 60);
}

void tap(int tag) {
    auto* director = Director::getInstance();
    const Vec2 place = director->runningScene()->widget(tag)->boundsInWorld().centre();
    director->touchBegan(0, place);
    director->touchEnded(0, place);
    pass(1);
}

void giveAFewDaysOfPlay(server::PlayerEditor& player) {
    constexpr int level = 25, chapters = 8, firstGeneral = 1010, generals = 20;
    player.setLevel(level);
    for (int chapter = 1; chapter <= chapters; ++chapter) player.clearChapter(chapter);
    for (int n = 0; n < generals; ++n) player.addGeneral({.model = firstGeneral + n, .level = level});
}

void logIn() {
    static const test::TempFolder folder;
    static server::Server server({.dataDir = folder.path(), .staticDatabase = KESTAL_RESOURCES "/KestalData.db"});
    server.start();
    server.addPlayer(platformId, "云长", giveAFewDaysOfPlay);
    http::setTransport(
        [](const http::Request& request, const http::Completion& answer) { answer(http::perform(request)); });
    buildSettings() = {server.rootUrl(), false, false};
    gameData().clear();
    Application().didFinishLaunching();
    pass(1);
    CommonSdk::getInstance()->loginCallBack("VT", platformId, platformId);
    pass(3);
    tap(closeNotice);
    pass(1);
    tap(enterServer);
}

/// From the tap until the screen has filled itself with its answers, the first time that it is opened. Pictures are
/// decoded when first drawn, which `first_draw_ms` shows.
void screen_build(benchmark::State& state, int button) {
    if (!offscreenWindow()) return state.SkipWithError("there is no OpenGL");
    [[maybe_unused]] static const bool loggedIn = (logIn(), true);
    scenes::showHub();
    pass(1);
    offscreenWindow()->drawNow();
    for (auto _ : state) {
        const double before = secondsWorked();
        button ? tap(button) : (scenes::showHub(), pass(1));
        const double built = secondsWorked();
        offscreenWindow()->drawNow();
        state.SetIterationTime(built - before);
        state.counters["first_draw_ms"] = 1000 * (secondsWorked() - built);
    }
    Director::getInstance()->end();
}

[[maybe_unused]] const bool registered = [] {
    const std::pair<std::string, int> screens[] = {{"hub", 0},
                                                   {"stages", hub::chapter(1)},
                                                   {"formation", hub::formation},
                                                   {"generals", hub::generals},
                                                   {"bag", hub::bag},
                                                   {"tavern", hub::tavern},
                                                   {"school", hub::school},
                                                   {"shop", hub::shop},
                                                   {"arena", hub::arena},
                                                   {"tower", hub::tower},
                                                   {"store", hub::recharge},
                                                   {"achievements", hub::achievements},
                                                   {"activities", hub::activities},
                                                   {"sign_in", hub::signIn},
                                                   {"login_rewards", hub::loginRewards},
                                                   {"month_card", hub::monthCard},
                                                   {"ranking", hub::ranking},
                                                   {"mail", hub::mail},
                                                   {"settings", hub::settings}};
    for (const auto& [name, button] : screens) {
        benchmark::RegisterBenchmark(("screen_build/" + name).c_str(), screen_build, button)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace kestal
