// One player during one request: his state, brought up to the present, and the rules for paying and receiving.
#pragma once

#include <array>

#include "rules/Generals.h"
#include "rules/Refusal.h"
#include "rules/Rewards.h"
#include "rules/World.h"

namespace kestal::server {

/// Rows of t_skill.
inline constexpr std::array roleSkills{29, 30, 31, 32, 33};
constexpr int mostStars = 3;

/// `f_condition` of t_achieve. Some are counted as they happen, the others are read from the role.
enum class Deed {
    roleLevel = 1,
    commonStagesWon = 2,
    campaignStars = 3,
    generalsOwned = 4,
    tavernDraws = 5,
    campaignWins = 6,
    arenaWins = 7,
    bestFloor = 8,
    equipmentLevels = 9,
    soldierLevels = 10,
    eliteStagesWon = 11,
};

/// 0 for a key that the map lacks.
template <class Value>
Value valueAt(const google::protobuf::Map<int32_t, Value>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

int skillPoints(StaticData& data, const saved::Role& role);
/// Null when nobody wears the piece.
const saved::General* wearerOf(const saved::Role& role, int64_t itemId);

class Player {
public:
    /// Recovers his stamina, and starts a new day if one has begun.
    Player(World& world, saved::Role stored);

    saved::Today& today() { return *state.mutable_today(); }
    /// His row of t_role_level.
    const Row& limits() const { return data.row("t_role_level", state.level()); }
    bool hasReached(Constant level) const { return state.level() >= data.constant(level); }
    bool hasMonthCard() const { return world.today() < state.month_card_ends_on(); }
    int secondsToStamina() const;
    int itemCount(int model) const;

    // These refuse an id that he does not own.
    saved::General& general(int64_t id);
    saved::Item& item(int64_t id);

    // These refuse what he cannot afford.
    void payCoins(int64_t price);
    void payIngots(int64_t price);
    void payStamina(int64_t cost);
    void payItems(int model, int count);

    void give(const Reward& reward);
    void give(const Rewards& rewards);
    /// Every fielded general gets the generals' experience.
    void give(const Spoils& spoils);
    /// Returns the stack, or the last piece of equipment.
    saved::Item& addItems(int model, int count);
    saved::General& addGeneral(int model);
    void addGeneralExp(saved::General& general, int exp);
    void addMonthCard(const Row& card);
    void addMail(const std::string& title, const std::string& sender, const std::string& text, const Rewards& gifts);
    /// With the texts of a row of t_mail.
    void addMail(const Row& letter, const Rewards& gifts);
    void note(Deed deed, int times = 1);

    void removeItem(int64_t id);
    /// What he wore returns to the bag.
    void removeGeneral(int64_t id);

    World& world;
    StaticData& data;
    saved::Role state;
    /// As the request found him: answers report the difference.
    const saved::Role before;

private:
    void addCurrency(int id, int amount);
    void addRoleExp(int exp);
    int64_t newId();
};

}  // namespace kestal::server
