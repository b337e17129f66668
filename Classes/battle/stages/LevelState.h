// One stage in a chapter's list: its banner, with its number, name, stars and today's fights.
#pragma once

#include "core/data/BattleRecords.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Screen.h"

namespace kestal {

class LevelState : public RowWidget {
public:
    static constexpr int mostStars = 3;

    struct Templates {
        Handle<Widget> open;
        Handle<Widget> locked;
    };

    /// `levelNumber` counts from 1. A stage without a row stays locked, whatever its state says.
    static LevelState* create(const Templates& templates, int levelNumber, int stageId, const MsgBeanStage& state) {
        return make<LevelState>(templates, levelNumber, stageId, state);
    }
    bool init(const Templates& templates, int levelNumber, int stageId, const MsgBeanStage& state);

    void setSelected(bool selected);

    bool isLocked() const { return locked; }
    bool hasAllStars() const { return stars == mostStars; }
    /// These two are for a stage that is not locked.
    const StageValue& stage() const { return *stageRecord; }
    int fightsLeft() const;

private:
    Handle<StageValue> stageRecord;
    int fightsToday = 0;
    int stars = 0;
    bool locked = true;
};

}  // namespace kestal
