/*
 * Adds up the points of the chosen generals and finds the star and the progress that they lead to.
 */
#include "army/generals/StarUp.h"

#include "core/data/SqliteHelper.h"
#include "core/ui/Numbers.h"

namespace kestal {

int pointsToPass(int star) {
    const auto* row = SqliteHelper::getInstance()->getPetStarUpLevelValueWithIndex(star);
    return row ? row->f_need_exp : 0;
}

StarUpPlan::StarUpPlan(const MsgBeanPet& target, const std::vector<const MsgBeanPet*>& materials)
    : targetId(target.id()), starTarget(target.star()) {
    std::int64_t points = 0;
    for (const MsgBeanPet* material : materials) {
        materialIds.push_back(material->id());
        points += material->rewardstarexp();
    }
    starExpSum = saturated(points);
    points += target.starprog();
    // With needs of 100 and 200 at stars 4 and 5, 250 points pass star 4 and stop at star 5 with
    // 150 left. A need of 0 ends the climb.
    for (; starTarget <= topStar; ++starTarget) {
        // Exactly what a star needs fills it, but does not reach the next one yet.
        const int need = pointsToPass(starTarget);
        if (need <= 0 || points <= need) break;
        points -= need;
    }
    starRemainder = saturated(points);
}

}  // namespace kestal
