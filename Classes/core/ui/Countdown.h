// Seconds that run down on a screen, one tick a second, until something becomes free or due.
#pragma once

#include "scene/Node.h"

namespace kestal {

/// A child of its owner, so it ticks while that is in the running scene.
class Countdown : public Node {
public:
    /// `onTick` hears the seconds left after each tick; the tick that reaches 0 is the last.
    static Countdown* create(Node* owner, std::function<void(int secondsLeft)> onTick) {
        auto* countdown = make<Countdown>(std::move(onTick));
        owner->addChild(countdown);
        return countdown;
    }
    explicit Countdown(std::function<void(int)> onTick) : listener(std::move(onTick)) {}

    /// With no time to count, it stops.
    void start(int seconds) {
        left = std::max(0, seconds);
        left > 0 ? every(1, &Countdown::tick) : stopTimers();
    }
    int secondsLeft() const { return left; }

private:
    void tick() {
        if (--left == 0) stopTimers();
        listener(left);
    }

    std::function<void(int)> listener;
    int left = 0;
};

}  // namespace kestal
