// Chance in the game's rules. A seed gives the same throws with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace kestal::server {

/// Chances and percentages of the static data are counted in parts of this.
constexpr int whole = 10000;

class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}

    int below(size_t limit) { return static_cast<int>(uint64_t{engine()} * limit / (uint64_t{engine.max()} + 1)); }
    bool chance(int parts) { return below(whole) < parts; }

    /// One of `choices`, each as likely as `weightOf` says.
    template <class Choices, class Weight>
    auto pick(const Choices& choices, Weight weightOf) {
        int total = 0;
        for (const auto& choice : choices) total += weightOf(choice);
        int thrown = below(total);
        for (const auto& choice : choices) {
            thrown -= weightOf(choice);
            if (thrown < 0) return choice;
        }
        throw std::runtime_error("nothing to pick from");
    }

    template <class Choices>
    auto pick(const Choices& choices) {
        return pick(choices, [](const auto&) { return 1; });
    }

private:
    std::mt19937 engine;
};

}  // namespace kestal::server
