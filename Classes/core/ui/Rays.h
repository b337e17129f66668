// The rays of light behind a prize.
#pragma once

#include "scene/Action.h"
#include "scene/Node.h"

namespace kestal {

inline void turnRays(Node* rays) {
    constexpr float secondsPerTurn = 24;
    rays->run(act::forever(act::rotateBy(secondsPerTurn, 360)));
}

}  // namespace kestal
