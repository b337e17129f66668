/*
 * Turns a key into a record by one path: a getter names the record class, the table and, where it
 * is not `f_id`, the key column, and `lookUp` queries the row and builds the record from it. The
 * getters keep no state of their own, but the database has to be open, which the constructor sees
 * to on the first `getInstance`. The tutorial steps are the exception, as they are read as a whole
 * table and grouped.
 */
#include "core/data/SqliteHelper.h"

#include "base/Log.h"
#include "storage/Files.h"

namespace kestal {
namespace {

// `Value` decides how the row is read, so one table can serve several classes, as t_item_common
// does. The null check comes before `create` because a record built from an empty row would look
// valid, with 0 and empty text throughout.
template <class Value>
Value* lookUp(const char* table, int key, const char* keyColumn = "f_id") {
    const Row row = DBUtil::findRow(table, keyColumn, key);
    return row.empty() ? nullptr : Value::create(row);
}

}  // namespace

SqliteHelper* SqliteHelper::getInstance() {
    static SqliteHelper instance;
    return &instance;
}

SqliteHelper::SqliteHelper() {
    // The path that was found replaces `sqlPath` itself, so later readers see the file in use.
    // When nothing is found, the path is tried as it stands.
    if (std::string found = files::find(sqlPath); !found.empty()) sqlPath = std::move(found);
    DBUtil::openDB(sqlPath);
    log::info("打开数据库：{}", sqlPath);
}

CommonItemValue* SqliteHelper::getCommonItemWithIndex(int id) const {
    return lookUp<CommonItemValue>("t_item_common", id);
}

// Starts from the item's row; the record's `init` then makes a second query for the t_equip row.
// Null therefore depends on t_item_common alone, and an id that is not equipment still gives a
// record.
EquipItemValue* SqliteHelper::getEquipItemWithIndex(int id) const {
    return lookUp<EquipItemValue>("t_item_common", id);
}

// This and the next two differ from the common item only in their C++ type. `f_type` is not
// checked, so the caller has to choose the getter that suits the item.
GiftItemValue* SqliteHelper::getGiftItemWithIndex(int id) const { return lookUp<GiftItemValue>("t_item_common", id); }

ExpItemValue* SqliteHelper::getExpItemWithIndex(int id) const { return lookUp<ExpItemValue>("t_item_common", id); }

BoxItemValue* SqliteHelper::getBoxItemWithIndex(int id) const { return lookUp<BoxItemValue>("t_item_common", id); }

// The key is the fragment's item id, not the id of what it makes, which is `f_compose_id`.
ItemComposeValue* SqliteHelper::getItemComposeValueWithItemId(int itemId) const {
    return lookUp<ItemComposeValue>("t_item_compose", itemId, "f_item_id");
}

// One row serves all qualities of a level: for quality 3 the record's `getResumeNum` takes
// `f_up_num3`.
ItemStrengthenValue* SqliteHelper::getItemStrengthenValueWithIndex(int level) const {
    return lookUp<ItemStrengthenValue>("t_equip_strengthen", level, "f_level");
}

HeroValue* SqliteHelper::getHeroInfoWithIndex(int id) const { return lookUp<HeroValue>("t_pet", id); }

SoldierValue* SqliteHelper::getSoldierInfoWithIndex(int id) const { return lookUp<SoldierValue>("t_soldier", id); }

MonsterValue* SqliteHelper::getMonsterWithIndex(int id) const { return lookUp<MonsterValue>("t_monster", id); }

AnimationValue* SqliteHelper::getAnimationInfoWithIndex(int id) const {
    return lookUp<AnimationValue>("t_model_info", id);
}

// Each call starts again with `stepPoint` at `f_first_mp`. To let the cost rise from cast to cast,
// keep the same record and do not look the skill up again.
SkillValue* SqliteHelper::getSkillWithIndex(int id) const { return lookUp<SkillValue>("t_skill", id); }

SkillEffectValue* SqliteHelper::getSkillEffectValueWithIndex(int id) const {
    return lookUp<SkillEffectValue>("t_skilleffect", id);
}

StageValue* SqliteHelper::getStageWithIndex(int id) const { return lookUp<StageValue>("t_stage", id); }

BattleValue* SqliteHelper::getBattleWithIndex(int id) const { return lookUp<BattleValue>("t_battle", id); }

TowerValue* SqliteHelper::getTowerValueWithIndex(int id) const { return lookUp<TowerValue>("t_tower", id); }

TowerBuffValue* SqliteHelper::getTowerBuffValueWithIndex(int id) const {
    return lookUp<TowerBuffValue>("t_tower_buff", id);
}

ArenaRewardValue* SqliteHelper::getArenaRewardValueWithIndex(int id) const {
    return lookUp<ArenaRewardValue>("t_arena_reward", id);
}

RoleLevelValue* SqliteHelper::getRoleLevelValueWithIndex(int level) const {
    return lookUp<RoleLevelValue>("t_role_level", level, "f_level");
}

RoleMpValue* SqliteHelper::getRoleMpWithIndex(int id) const { return lookUp<RoleMpValue>("t_role_mp", id); }

PetUpLevelValue* SqliteHelper::getPetUpLevelValueWithIndex(int level) const {
    return lookUp<PetUpLevelValue>("t_pet_uplevel", level, "f_level");
}

PetStarUpLevelValue* SqliteHelper::getPetStarUpLevelValueWithIndex(int level) const {
    return lookUp<PetStarUpLevelValue>("t_pet_star_uplevel", level, "f_level");
}

SoldierUpLevelValue* SqliteHelper::getSoldierUpLevelValueWithIndex(int level) const {
    return lookUp<SoldierUpLevelValue>("t_soldier_uplevel", level, "f_level");
}

// The index is a level here, matched against `f_level`.
FireValue* SqliteHelper::getFireWithIndex(int level) const { return lookUp<FireValue>("t_pet_fire", level, "f_level"); }

XiangxinValue* SqliteHelper::getXiangxinWithIndex(int id) const { return lookUp<XiangxinValue>("t_phase", id); }

PhasePropertyValue* SqliteHelper::getPhasePropertyValueWithIndex(int id) const {
    return lookUp<PhasePropertyValue>("t_phase_property", id);
}

PetRandomValue* SqliteHelper::getPetRandomValueWithIndex(int id) const {
    return lookUp<PetRandomValue>("t_pet_random", id);
}

YuekaValue* SqliteHelper::getYuekaValueWithIndex(int id) const { return lookUp<YuekaValue>("t_month_card", id); }

// Found by the day's number rather than by a row id, so a day that the table lacks gives null.
Login30Value* SqliteHelper::getLogin30ValueWithIndex(int day) const {
    return lookUp<Login30Value>("t_activity_login", day, "f_login_day");
}

QiandaoValue* SqliteHelper::getQiandaoValueWithIndex(int day) const {
    return lookUp<QiandaoValue>("t_activity_sign", day, "f_sign_day");
}

FundValue* SqliteHelper::getFundValueWithIndex(int id) const { return lookUp<FundValue>("t_activity_fund", id); }

AchieveValue* SqliteHelper::getAchieveValueWithIndex(int id) const { return lookUp<AchieveValue>("t_achieve", id); }

ConstantValue* SqliteHelper::getConstantValueWithIndex(int id) const { return lookUp<ConstantValue>("t_constant", id); }

MessageValue* SqliteHelper::getMessageValueWithIndex(int id) const { return lookUp<MessageValue>("t_message", id); }

// `guides` is not cleared first, so a second call with the same map adds each step again.
void SqliteHelper::getAllGuide(Guides& guides) const {
    for (const Row& row : DBUtil::getDataInfo("SELECT * FROM t_guide")) {
        auto* step = GuideValue::create(row);
        // The first step of a scene creates its list. The `Handle` stored there keeps the record
        // alive beyond the current frame.
        guides[step->f_need_scene].emplace_back(step);
    }
}

}  // namespace kestal
