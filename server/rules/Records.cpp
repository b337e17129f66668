// Changes are found by comparing the player with what he was, so an answer cannot forget one.
#include "rules/Records.h"

namespace kestal::server {

MsgBeanPersion roleRecord(const Player& player) {
    const auto& role = player.state;
    MsgBeanPersion record;
    record.set_id(role.id());
    record.set_name(role.name());
    record.set_level(role.level());
    record.set_exp(role.exp());
    record.set_coin(role.coins());
    record.set_ingot(role.ingots());
    record.set_sp(role.stamina());
    record.set_spbuycount(role.today().stamina_purchases());
    record.set_mp(skillPoints(player.data, role));
    record.set_mpcount(role.skill_point_purchases());
    return record;
}

// Calls the overload from Generals.h without tower buffs, so the attributes are those he has
// outside their effect.
MsgBeanPet generalRecord(const Player& player, const saved::General& general) {
    return generalRecord(player.data, player.state, general);
}

MsgBeanItemInfo itemRecord(const Player& player, const saved::Item& item) {
    MsgBeanItemInfo record;
    record.set_itemid(item.id());
    record.set_itemmodeid(item.model());
    record.set_num(item.count());
    record.set_level(item.level());
    record.set_type(static_cast<int>(itemType(player.data, item.model())));
    record.set_isuse(wearerOf(player.state, item.id()) != nullptr);
    return record;
}

MsgBeanSkillInfo skillRecord(int skill, int level) {
    MsgBeanSkillInfo record;
    record.set_skillid(skill);
    record.set_skilllevel(level);
    return record;
}

// The records follow the order of roleSkills, and a skill without a stored level is sent with
// level 0.
SkillRecords skillRecords(const saved::Role& role) {
    SkillRecords records;
    for (const int skill : roleSkills) records.Add(skillRecord(skill, valueAt(role.skill_levels(), skill)));
    return records;
}

// Entries of the same model share a line: 3 and then 2 of one item give a single line of 5.
// Currencies and generals are left out. The item id is 0 because a line does not stand for a piece
// that he owns.
ItemRecords rewardLines(StaticData& data, const Rewards& rewards) {
    ItemRecords lines;
    for (const auto& reward : rewards) {
        if (reward.kind != Reward::Kind::item || isEmpty(reward)) continue;
        const auto found = std::ranges::find(lines, reward.id, &MsgBeanItemInfo::itemmodeid);
        auto& line = found == lines.end() ? *lines.Add() : *found;
        line.set_itemid(0);
        line.set_itemmodeid(reward.id);
        line.set_num(line.num() + reward.count);
        line.set_level(1);
        line.set_type(static_cast<int>(itemType(data, reward.id)));
    }
    return lines;
}

// Finds the fields by name at run time: the prefix "reward" would fill "rewardType1" first. The
// message must have all twelve as int32 fields, since the lookup gives null for a name it lacks.
// Slots beyond the rewards get the values of a default Reward, and rewards after the fourth are
// left out.
void fillRewardSlots(google::protobuf::Message& record, std::string_view prefix, const Rewards& rewards) {
    constexpr size_t slots = 4;
    for (size_t slot = 0; slot < slots; ++slot) {
        const auto set = [&](std::string_view part, int value) {
            const auto* field = record.GetDescriptor()->FindFieldByName(fmt::format("{}{}{}", prefix, part, slot + 1));
            record.GetReflection()->SetInt32(&record, field, value);
        };
        const auto reward = slot < rewards.size() ? rewards[slot] : Reward();
        set("Type", static_cast<int>(reward.kind));
        set("Id", reward.id);
        set("Count", reward.count);
    }
}

// Negative when he has spent more than he received.
int coinChange(const Player& player) { return player.state.coins() - player.before.coins(); }

int ingotChange(const Player& player) { return player.state.ingots() - player.before.ingots(); }

// Items still held are taken out of `unseen` one by one; what remains there afterwards was held
// before and is gone.
ItemRecords changedItems(const Player& player) {
    std::map<int64_t, const saved::Item*> unseen;
    for (const auto& item : player.before.items()) unseen[item.id()] = &item;

    ItemRecords changes;
    for (const auto& item : player.state.items()) {
        const auto old = unseen.extract(item.id());
        // `old` is empty for a new item, which thus counts as changed. The wearers are pointers
        // into two separate copies of the role, so they are reduced to worn or not before they are
        // compared; a piece that passes from one general to another is no change.
        const bool isSame = old && old.mapped()->count() == item.count() && old.mapped()->level() == item.level() &&
                            !wearerOf(player.before, item.id()) == !wearerOf(player.state, item.id());
        if (!isSame) changes.Add(itemRecord(player, item));
    }
    for (const auto& [id, gone] : unseen) {
        auto record = itemRecord(player, *gone);
        record.set_num(0);
        changes.Add(std::move(record));
    }
    return changes;
}

GeneralRecords newGenerals(const Player& player) {
    GeneralRecords records;
    for (const auto& general : player.state.generals()) {
        // Ids only grow, so one above the last id of `before` was given during this request: with
        // 700012 as the last, 700013 is new.
        if (general.id() > player.before.last_id()) records.Add(generalRecord(player, general));
    }
    return records;
}

}  // namespace kestal::server
