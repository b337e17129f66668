// A player as answers describe him: whole records, and what the request has changed.
#pragma once

#include "rules/Player.h"

namespace kestal::server {

using ItemRecords = google::protobuf::RepeatedPtrField<MsgBeanItemInfo>;
using SkillRecords = google::protobuf::RepeatedPtrField<MsgBeanSkillInfo>;

MsgBeanPersion roleRecord(const Player& player);
MsgBeanPet generalRecord(const Player& player, const saved::General& general);
MsgBeanItemInfo itemRecord(const Player& player, const saved::Item& item);
MsgBeanSkillInfo skillRecord(int skill, int level);
SkillRecords skillRecords(const saved::Role& role);

/// The items among `rewards`, as lines that the client only shows.
ItemRecords rewardLines(StaticData& data, const Rewards& rewards);
/// Sets the fields "<prefix>Type<n>", "<prefix>Id<n>" and "<prefix>Count<n>" of a record's four reward slots.
void fillRewardSlots(google::protobuf::Message& record, std::string_view prefix, const Rewards& rewards);

int coinChange(const Player& player);
int ingotChange(const Player& player);
/// New and changed items, then those that are gone, with a count of 0.
ItemRecords changedItems(const Player& player);
GeneralRecords newGenerals(const Player& player);

template <class Message>
void reportMoney(const Player& player, Message& answer) {
    answer.set_coin(coinChange(player));
    answer.set_ingot(ingotChange(player));
}

/// For the answers to claims, which all name these fields alike.
template <class Message>
void reportRewards(const Player& player, Message& answer) {
    reportMoney(player, answer);
    *answer.mutable_changeitem() = changedItems(player);
    *answer.mutable_changepet() = newGenerals(player);
}

}  // namespace kestal::server
