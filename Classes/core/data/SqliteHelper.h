// Looks records up in the static database. Nothing is cached: each look-up is one query and yields a new record,
// which lives until the frame ends unless a `Handle` holds it, or null when the key has no row.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data/BattleRecords.h"
#include "core/data/GrowthRecords.h"
#include "core/data/ItemRecords.h"
#include "core/data/RewardRecords.h"
#include "core/data/SkillRecords.h"
#include "core/data/TextRecords.h"
#include "core/data/UnitRecords.h"

namespace kestal {

inline const std::string databaseFile = "KestalData.db";

class SqliteHelper {
public:
    /// Tutorial steps by the id of their screen or panel.
    using Guides = std::map<int, std::vector<Handle<GuideValue>>>;

    /// Opens the database at `sqlPath` on first use, for the rest of the process: a file that takes its place later is
    /// read by the next process.
    static SqliteHelper* getInstance();

    /// The database that the first use opens. The update screen points it at the one that the search paths find.
    static inline std::string sqlPath = databaseFile;

    CommonItemValue* getCommonItemWithIndex(int id) const;
    EquipItemValue* getEquipItemWithIndex(int id) const;
    GiftItemValue* getGiftItemWithIndex(int id) const;
    ExpItemValue* getExpItemWithIndex(int id) const;
    BoxItemValue* getBoxItemWithIndex(int id) const;
    ItemComposeValue* getItemComposeValueWithItemId(int itemId) const;
    ItemStrengthenValue* getItemStrengthenValueWithIndex(int level) const;
    HeroValue* getHeroInfoWithIndex(int id) const;
    SoldierValue* getSoldierInfoWithIndex(int id) const;
    MonsterValue* getMonsterWithIndex(int id) const;
    AnimationValue* getAnimationInfoWithIndex(int id) const;
    SkillValue* getSkillWithIndex(int id) const;
    SkillEffectValue* getSkillEffectValueWithIndex(int id) const;
    StageValue* getStageWithIndex(int id) const;
    BattleValue* getBattleWithIndex(int id) const;
    TowerValue* getTowerValueWithIndex(int id) const;
    TowerBuffValue* getTowerBuffValueWithIndex(int id) const;
    ArenaRewardValue* getArenaRewardValueWithIndex(int id) const;
    RoleLevelValue* getRoleLevelValueWithIndex(int level) const;
    RoleMpValue* getRoleMpWithIndex(int id) const;
    PetUpLevelValue* getPetUpLevelValueWithIndex(int level) const;
    PetStarUpLevelValue* getPetStarUpLevelValueWithIndex(int level) const;
    SoldierUpLevelValue* getSoldierUpLevelValueWithIndex(int level) const;
    FireValue* getFireWithIndex(int level) const;
    XiangxinValue* getXiangxinWithIndex(int id) const;
    PhasePropertyValue* getPhasePropertyValueWithIndex(int id) const;
    PetRandomValue* getPetRandomValueWithIndex(int id) const;
    YuekaValue* getYuekaValueWithIndex(int id) const;
    Login30Value* getLogin30ValueWithIndex(int day) const;
    QiandaoValue* getQiandaoValueWithIndex(int day) const;
    FundValue* getFundValueWithIndex(int id) const;
    AchieveValue* getAchieveValueWithIndex(int id) const;
    ConstantValue* getConstantValueWithIndex(int id) const;
    MessageValue* getMessageValueWithIndex(int id) const;

    /// Appends every step to `guides`, in the table's order.
    void getAllGuide(Guides& guides) const;

private:
    SqliteHelper();
};

}  // namespace kestal
