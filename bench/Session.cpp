/*
 * Brings the game to the state that a measurement starts from, and then moves it on. Logging in
 * starts a server inside the process, stores a player there and goes through launch, notice and
 * server choice by taps, as far as the hub. Time then moves in one of two ways: real frames of the
 * window, or fixed steps of the director that draw nothing. Armies are written straight into the
 * game data, without the server. Transport and game data are shared by the whole process, so what
 * one benchmark changes there is what the next one finds.
 */
#include "Session.h"

#include <chrono>

#include "Offscreen.h"
#include "Server.h"
#include "core/app/Application.h"
#include "core/app/BuildSettings.h"
#include "core/net/HttpConnect.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "support/Armies.h"
#include "support/Battles.h"
#include "support/Hub.h"

namespace kestal::bench {
namespace {

namespace hub = test::hub;

constexpr auto platformId = "0123456789abcdef0123456789abcdef";
constexpr int closeNotice = 7354;
constexpr int enterServer = 16;

void giveAFewDaysOfPlay(server::PlayerEditor& player) {
    constexpr int level = 25, chapters = 8, firstGeneral = 1010, generals = 20;
    constexpr int firstEliteStage = 151, eliteStagesWon = 4;
    player.setLevel(level);
    for (int chapter = 1; chapter <= chapters; ++chapter) player.clearChapter(chapter);
    // A cleared chapter opens on its elite stages, whose first chest wants ten of their stars: this one is to open.
    for (int stage = firstEliteStage; stage < firstEliteStage + eliteStagesWon; ++stage) player.clearStage(stage);
    // Models 1010 to 1029, with no slot given.
    for (int n = 0; n < generals; ++n) player.addGeneral({.model = firstGeneral + n, .level = level});
}

}  // namespace

// The time is checked before each frame, so the last one may end a little after the deadline.
void look(double seconds) {
    NoLifecycle application;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) offscreenWindow()->runFrame(application);
}

// This is game time: three seconds are 180 steps, however long they take to compute. An answer
// from another thread might not arrive within them, which is why `answerAtOnce` goes with it.
void pass(int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame) Director::getInstance()->advance(1.f / 60);
}

// The running scene must have a widget of that tag. The touch enters through the director at the
// widget's centre, as a finger's would, and begins and ends at one place, so it is no drag.
void tap(int tag) {
    auto* director = Director::getInstance();
    const Vec2 place = director->runningScene()->widget(tag)->boundsInWorld().centre();
    director->touchBegan(0, place);
    director->touchEnded(0, place);
    pass(1);
}

void answerAtOnce() {
    // The request is performed inside the call that sends it, and its completion runs before that
    // call returns. Giving an empty transport instead undoes this.
    http::setTransport(
        [](const http::Request& request, const http::Completion& answer) { answer(http::perform(request)); });
}

void logIn() {
    static const test::TempFolder folder;
    // Declared after its folder, so that at exit it is destroyed before the folder that holds its
    // data.
    static server::Server server({.dataDir = folder.path(), .staticDatabase = KESTAL_RESOURCES "/KestalData.db"});
    static bool loggedIn = false;
    // A later call does nothing at all: it does not put back the transport or the game data. A
    // benchmark that needs immediate answers after another has changed the transport must call
    // `answerAtOnce` itself.
    if (std::exchange(loggedIn, true)) return;
    server.start();
    server.addPlayer(platformId, "云长", giveAFewDaysOfPlay);
    // Must come before the launch, whose requests would otherwise be answered on the network's
    // thread while `pass` runs ahead of them.
    answerAtOnce();
    buildSettings() = {server.rootUrl(), false, false};
    gameData().clear();
    Application().didFinishLaunching();
    pass(1);
    // Stands in for the platform's login dialogue by reporting its success directly, with the id
    // under which the player was added.
    CommonSdk::getInstance()->loginCallBack("VT", platformId, platformId);
    pass(3);
    // The notice goes first, then the button that enters the server; each tap needs its widget to
    // be there already.
    tap(closeNotice);
    pass(1);
    tap(enterServer);
}

void muster(std::int64_t units, Mortality mortality) {
    constexpr int endless = 100'000'000, firstGeneral = 1001, generals = 36, soldiers = 20, fastest = 3;
    // Called for its setup: the first call makes the resource files available, which has to happen
    // before the game's tables are read.
    offscreenWindow();
    gameData().initializeDBData();
    test::seedBattles(1);
    auto& data = gameData();
    data.mapName = "plain";
    data.fightType = FightTypeArena;
    data.battleSpeed = fastest;
    int mustered = 0;
    for (auto* army : {&data.myPets, &data.enemyPets}) {
        army->clear();
        // A general and his 20 soldiers make 21 units, and the division rounds down: 840 units
        // give 20 generals a side, 42 give one, 100 give two and so 84 units, and fewer than 42
        // leave both armies empty.
        for (int slot = 1; slot <= units / 2 / (1 + soldiers); ++slot) {
            // In strides, so that a small army has the same mix of troops as a large one.
            constexpr int stride = 7;
            // The count runs on from one army to the other. Models go 1001, 1008, 1015 and so on,
            // and wrap from 1036 to 1007; as 7 and 36 share no factor, all 36 come up before one
            // repeats.
            auto& record =
                army->emplace_back(test::fieldedGeneral(firstGeneral + mustered++ * stride % generals, slot, soldiers));
            if (mortality == Mortality::mortal) continue;
            // Hit points far beyond what a fight takes away keep everyone standing, and a general
            // strikes with a soldier's attack. Mortal armies skip this and keep the values of
            // their records.
            record.set_hp(endless);
            record.set_atk(record.soldieratk());
            record.set_soldierhp(endless);
        }
    }
}

// The names end the benchmarks' names, as in screen_build/bag. A zero tells the caller to show the
// hub itself instead of tapping.
const std::vector<std::pair<std::string, int>>& hubScreens() {
    static const std::vector<std::pair<std::string, int>> screens = {{"hub", 0},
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
    return screens;
}

}  // namespace kestal::bench
