// For tests that pass through a battle: its luck, and two quick ways to its end.
#pragma once

#include <cstdint>

namespace kestal::test {

/// From here on the same seed gives the same battles. Every `GameTest` starts with one.
void seedBattles(std::uint32_t seed);

// Both are for a battle whose start button has been pressed. They return once it has been decided and reported, with
// whether it was won; the answer to the report has then still to settle.

/// Plays the battle out in the steps that it takes at speed x3. Ends the test when ten minutes of it decide nothing.
bool fightToTheEnd();
/// Strikes down every unit of the loser, and has the battle's clock stop at `second`.
bool decideBattle(bool won, int second = 1);

}  // namespace kestal::test
