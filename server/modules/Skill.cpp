// The school: levels of the role's skills, and more skill points.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

Answer raiseSkill(Player& player, const Req7001SkillUpLevel& request) {
    require(std::ranges::count(roleSkills, request.skillid()), Prompt::badRequest);
    const auto& skill = player.data.row("t_skill", request.skillid());
    require(player.state.level() >= skill["f_active_level"], Prompt::roleLevelTooLow);
    // A reference into the saved map; a skill that was not there yet is added at level 0.
    auto& level = (*player.state.mutable_skill_levels())[skill.key()];
    // Passes the old level and raises the saved one: at level 4 this charges for level 5, and the
    // record below shows 5.
    payForSkillLevel(player, skill, level++);

    res7002SkillUpdate answer;
    *answer.mutable_info() = skillRecord(skill.key(), level);
    answer.set_coin(coinChange(player));
    *answer.mutable_iteminfo() = changedItems(player);
    return answer;
}

Answer buySkillPoints(Player& player, const req7003AddMp&) {
    // The rows are keyed by the number of the purchase: after 3 purchases the next is row 4. A
    // missing row means that all have been made.
    const auto* purchase = player.data.find("t_role_mp", player.state.skill_point_purchases() + 1);
    require(purchase, Prompt::topLevelReached);
    require(player.state.level() >= (*purchase)["f_role_level"], Prompt::roleLevelTooLow);
    player.payCoins((*purchase)["f_consume_coin"]);
    // The key equals the old count plus one. It has to be stored before the answer is filled,
    // because skillPoints works from the state.
    player.state.set_skill_point_purchases(purchase->key());

    res7004AddMp answer;
    answer.set_mp(skillPoints(player.data, player.state));
    answer.set_count(purchase->key());
    answer.set_coin(coinChange(player));
    return answer;
}

}  // namespace

// `level` is the level before the raise, while the price columns are named after the level to be
// reached: going from 2 to 3 reads f_uplevel3_itemid and its companions. The check for the top
// comes first, so that no column beyond the last level is looked up.
void payForSkillLevel(Player& player, const Row& skill, int level) {
    require(level < topSkillLevel, Prompt::topLevelReached);
    const int next = level + 1;
    player.payItems(skill.at("f_uplevel{}_itemid", next), skill.at("f_uplevel{}_itemcount", next));
    player.payCoins(skill.at("f_uplevel{}_coin", next));
}

void addSkill(Routes& routes) {
    routes.add(raiseSkill);
    routes.add(buySkillPoints);
}

}  // namespace kestal::server
