// A general's attributes, worked out from his levels, stars, equipment, passive skill and bonds.
#pragma once

#include <span>

#include "Messages.h"
#include "rules/StaticData.h"
#include "store/Saved.pb.h"

namespace kestal::server {

constexpr int formationSlots = 20;
constexpr int equipmentPlaces = 5;
constexpr int topSkillLevel = 10;
constexpr int topStar = 10;

using GeneralRecords = google::protobuf::RepeatedPtrField<MsgBeanPet>;

/// As he is recruited; his id is still 0.
saved::General newGeneral(StaticData& data, int model);
int worthAsMaterial(StaticData& data, const saved::General& general);

/// His whole record. Equipment and bond partners are looked for in `owner`; `towerBuffs` are rows of t_tower_buff.
MsgBeanPet generalRecord(StaticData& data, const saved::Role& owner, const saved::General& general,
                         std::span<const int> towerBuffs = {});
GeneralRecords fieldedRecords(StaticData& data, const saved::Role& owner, std::span<const int> towerBuffs = {});
int fightPower(const GeneralRecords& army);

}  // namespace kestal::server
