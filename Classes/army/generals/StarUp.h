// The reckoning of a star-up: other generals are consumed, and their points fill one star after another.
#pragma once

#include "Messages.h"

namespace kestal {

constexpr int lowestStarToRaise = 4;
constexpr int topStar = 10;

/// The points that take a general past that star; 0 when the table does not say.
int pointsToPass(int star);

/// What the player has asked to see, and may then confirm.
struct StarUpPlan {
    StarUpPlan() = default;
    StarUpPlan(const MsgBeanPet& target, const std::vector<const MsgBeanPet*>& materials);

    std::int64_t targetId = 0;
    std::vector<std::int64_t> materialIds;
    int starExpSum = 0;
    int starTarget = 0;     ///< the star that the points reach
    int starRemainder = 0;  ///< his progress at that star
};

}  // namespace kestal
