// A battlefield without a HUD or a server, with luck that the test dictates.
#pragma once

#include <deque>

#include "battle/field/BattleTables.h"
#include "battle/field/Chance.h"
#include "battle/field/FightMap.h"
#include "core/data/ContentIds.h"
#include "core/ui/Sounds.h"
#include "support/Stage.h"

namespace kestal::test {

/// Unless told otherwise nobody dodges or strikes critically, and every pick is the first.
struct ScriptedChance : Chance {
    long seededDraw() override { return static_cast<long>(nextFraction * 0x1p31); }
    std::uint32_t unseededDraw() override {
        if (rolls.empty()) return wholeShare - 1;
        const auto roll = rolls.front();
        rolls.pop_front();
        return roll;
    }

    double nextFraction = 0;
    std::deque<std::uint32_t> rolls;
};

class FieldTest : public Stage {
protected:
    static constexpr int life = 1000;
    static constexpr int attack = 100;
    static constexpr int defence = 20;

    FieldTest() {
        auto scripted = std::make_unique<ScriptedChance>();
        luck = scripted.get();
        Chance::replace(std::move(scripted));
        gameData().initializeDBData();
        gameData().mapName = "plain";
        pictures::addFrames("soldier.plist");
        pictures::addFrames("skills.plist");
        clearField();
    }

    void clearField() {
        Director::getInstance()->end();
        map = FightMap::create();
        Director::getInstance()->replaceScene(map);
        frame();
        sounds.clear();
    }

    /// A general of that troop; he and his soldiers all have the same stats.
    static MsgBeanPet recordOf(int kind, int soldiers = 0) {
        constexpr std::array generals{1033, 1032, 1034, 1029, 1036, 1023, 1031, 1035};
        MsgBeanPet record;
        record.set_modelid(generals.at(kind - 1));
        record.set_level(1);
        record.set_initiativeskilllevel(1);
        record.set_hp(life);
        record.set_atk(attack);
        record.set_def(defence);
        record.set_soldiercount(soldiers);
        record.set_soldierlevel(1);
        record.set_soldierhp(life);
        record.set_soldieratk(attack);
        record.set_soldierdef(defence);
        return record;
    }

    /// The general loses his skill.
    Formation* field(FormationType side, int slot, const MsgBeanPet& record) {
        auto* formation = Formation::create(slot, record, side);
        formation->general->skill = nullptr;
        map->addFormation(formation);
        return formation;
    }
    Formation* field(FormationType side, int slot, int kind = troop::swords, int soldiers = 0) {
        return field(side, slot, recordOf(kind, soldiers));
    }

    /// A skill of the given columns; the others are 0.
    static SkillValue* skillOf(const std::map<std::string, int>& columns) {
        Row row;
        for (const auto& [name, value] : columns) row[name] = std::to_string(value);
        return SkillValue::create(row);
    }

    static void kill(Person* unit) { unit->hurt(nullptr, 1e9f, false, false); }

    FightMap* map = nullptr;
    ScriptedChance* luck = nullptr;
};

}  // namespace kestal::test
