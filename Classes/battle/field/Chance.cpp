/*
 * Draws the luck of a battle from lrand48 and arc4random through virtual methods, which a
 * replacement can override for all callers of chance().
 */
#include "battle/field/Chance.h"

#include <chrono>
#include <cstdlib>

#include "battle/field/Arithmetic.h"

namespace kestal {
namespace {

std::unique_ptr<Chance> replacement;

}  // namespace

Chance& chance() {
    static Chance system;
    return replacement ? *replacement : system;
}

void Chance::replace(std::unique_ptr<Chance> sources) { replacement = std::move(sources); }

void Chance::seed() { srand48(clockMilliseconds()); }

// Exactly 1 is possible, because the highest draws round up to 2^31 as floats. Only then does
// index return the last candidate.
float Chance::fraction() { return static_cast<float>(seededDraw()) * 0x1p-31f; }

std::size_t Chance::index(std::size_t count) {
    return static_cast<std::size_t>(fraction() * static_cast<float>(count - 1));
}

// Odds of 500 accept the remainders 0 to 500.
bool Chance::comesUp(int odds) { return static_cast<int>(unseededDraw() % wholeShare) <= odds; }

std::uint32_t Chance::clockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

long Chance::seededDraw() { return lrand48(); }

std::uint32_t Chance::unseededDraw() { return arc4random(); }

}  // namespace kestal
