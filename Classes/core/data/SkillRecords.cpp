#include "core/data/SkillRecords.h"

#include <algorithm>
#include <cstdint>

namespace kestal {

bool SkillValue::init(const Row& row) {
    Record::init(row);
    stepPoint = f_first_mp;
    return true;
}

int SkillValue::nextStepPoint() {
    // A cost that outgrows an int stays unaffordable instead of turning negative.
    constexpr float limit = 2e9f;
    const float raised = static_cast<float>(int64_t{stepPoint} * f_mp) / 10000.0f + 0.5f;
    stepPoint = static_cast<int>(std::clamp(raised, -limit, limit));
    return stepPoint;
}

}  // namespace kestal
