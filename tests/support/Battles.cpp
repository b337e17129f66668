/*
 * Runs a battle by advancing the director in fixed steps until the game data says that the fight
 * is over, and makes its luck repeatable by replacing the source of chance. Both ways to the end
 * finish in the same loop and the same short wait; the quick one first waits for a fight in
 * progress and then strikes the losing side down.
 */
#include "support/Battles.h"

#include <random>

#include "battle/field/Chance.h"
#include "battle/field/Formation.h"
#include "net/Http.h"
#include "scene/Director.h"

namespace kestal::test {
namespace {

constexpr float stepSeconds = 3.f / 60;
constexpr float longestBattle = 600;
constexpr float untilReported = 1.1f;

class SeededChance : public Chance {
public:
    explicit SeededChance(std::uint32_t seed) : clock(seed), generator(seed) {}

private:
    std::uint32_t clockMilliseconds() override { return clock++; }
    std::uint32_t unseededDraw() override { return generator(); }

    std::uint32_t clock;
    std::mt19937 generator;
};

void step() {
    auto* director = Director::getInstance();
    // At a time scale of 3 the director gets 1/60 s, at 1 or below the full 3/60 s.
    director->advance(stepSeconds / std::max(1.f, director->scheduler().timeScale()));
}

void stepUntil(const std::function<bool()>& condition) {
    for (float seconds = 0; !condition(); step()) {
        // Steps taken while a request is pending leave the limit alone, so a slow answer cannot
        // use it up.
        if (http::pendingCount() == 0) seconds += stepSeconds;
        if (seconds > longestBattle) throw std::runtime_error("the battle does not end");
    }
}

bool hasBegun() {
    return std::ranges::any_of(Formation::ofSide(FormationFriend),
                               [](const Formation* one) { return one->general->currentAction != ActionIdle; });
}

}  // namespace

void seedBattles(std::uint32_t seed) { Chance::replace(std::make_unique<SeededChance>(seed)); }

bool fightToTheEnd() {
    stepUntil([] { return gameData().fightOver; });
    for (float seconds = 0; seconds < untilReported; seconds += stepSeconds) step();
    return gameData().fightWin;
}

bool decideBattle(bool won, int second) {
    // Until the fight begins the clock shows the time of the last one.
    stepUntil(hasBegun);
    gameData().fightSeconds = second - 1;
    for (Person* unit : Formation::unitsNear(won ? FormationEnemy : FormationFriend, {}, INT_MAX)) {
        unit->hurt(nullptr, static_cast<float>(INT_MAX), false, false);
    }
    return fightToTheEnd();
}

}  // namespace kestal::test
