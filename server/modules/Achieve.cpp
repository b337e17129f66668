// Achievements: series of targets in three categories, of which a list shows each series' next.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

namespace category {
// These are the values of the column f_category, and claim sends them back as the index of the
// tab.
constexpr int daily = 1;
constexpr int growth = 2;
constexpr int conquest = 3;
}  // namespace category

constexpr int itemsPerAchievement = 6;

using AchievementRecords = google::protobuf::RepeatedPtrField<MsgBeanAchieveInfo>;

// Daily achievements count and are claimed in today's merits, the others in the player's lasting
// ones. Reading and claiming must choose alike, or a claim would not be seen afterwards.
const saved::Merits& meritsFor(const Player& player, const Row& achievement) {
    return achievement["f_category"] == category::daily ? player.state.today().merits() : player.state.merits();
}

int progressOf(const Player& player, const Row& achievement) {
    // The first cases are read from what the player has now, so they need no counter. Any other
    // deed is looked up by its number among the counted deeds of the day or of the whole game.
    switch (const Deed deed{achievement["f_condition"]}) {
        case Deed::roleLevel: return player.state.level();
        case Deed::generalsOwned: return player.state.generals_size();
        case Deed::bestFloor: return player.state.floor_stars_size();
        case Deed::commonStagesWon:
        case Deed::eliteStagesWon:
        case Deed::campaignStars: return campaignProgress(player, deed);
        default: return valueAt(meritsFor(player, achievement).deeds(), static_cast<int>(deed));
    }
}

// Shows one step of a series at a time. If 1, 2 and 3 follow each other, with f_previous 0, 1 and
// 2, a player who has claimed 1 sees only 2: the first is claimed, and the third waits for the
// second.
bool isListed(const Player& player, const Row& achievement) {
    const auto& claimed = meritsFor(player, achievement).claimed();
    const int previous = achievement["f_previous"];
    return !claimed.contains(achievement.key()) && (previous == 0 || claimed.contains(previous));
}

bool isReached(const Player& player, const Row& achievement) {
    // Meeting the target is enough: a target of 10 is reached at 10.
    return progressOf(player, achievement) >= achievement["f_condition_parm"];
}

/// In the table's order, so that a claimed step gives way to its series' next in the same row, and the rows that the
/// player has not claimed stay where he saw them. Returns whether one can be claimed.
bool list(const Player& player, int category, AchievementRecords& records) {
    bool anyReached = false;
    for (const auto* row : player.data.rowsWhere("t_achieve", "f_category", category)) {
        if (!isListed(player, *row)) continue;
        auto& record = *records.Add();
        record.set_achieveid(row->key());
        // Steps not yet reached are listed as well, with how far the player has come.
        record.set_progress(progressOf(player, *row));
        anyReached = anyReached || isReached(player, *row);
    }
    return anyReached;
}

Answer listAchievements(Player& player, const Req11001GetAchieveInfo&) {
    Res11002AchieveInfo answer;
    // Each list comes with its own flag, true when at least one of its rows can be claimed now.
    answer.set_isreward1(list(player, category::daily, *answer.mutable_achieveinfos1()));
    answer.set_isreward2(list(player, category::growth, *answer.mutable_achieveinfos2()));
    answer.set_isreward3(list(player, category::conquest, *answer.mutable_achieveinfos3()));
    return answer;
}

Answer claim(Player& player, const Req11003RewardAchieve& request) {
    const auto* found = player.data.find("t_achieve", request.achieveid());
    require(found, Prompt::badRequest);
    const auto& achievement = *found;
    // Asked before isListed, which is false for a claimed step too; the other way round, a second
    // claim would be answered as not earned.
    require(!meritsFor(player, achievement).claimed().contains(achievement.key()), Prompt::alreadyClaimed);
    // Reaching the target is not enough: a step whose previous one is unclaimed is refused, so a
    // series is claimed in order.
    require(isListed(player, achievement) && isReached(player, achievement), Prompt::notEarned);

    const int category = achievement["f_category"];
    // Makes the same choice as meritsFor, but for writing.
    auto* merits = category == category::daily ? player.today().mutable_merits() : player.state.mutable_merits();
    (*merits->mutable_claimed())[achievement.key()] = true;
    player.give(itemColumns(achievement, "f_reward_item{}", "f_reward_item{}_count", itemsPerAchievement));
    player.give(Rewards{Reward::coins(achievement["f_reward_coin"]), Reward::ingots(achievement["f_reward_ingot"]),
                        Reward::general(achievement["f_reward_petid"])});

    Res11004RewardAchieve answer;
    answer.set_tabindex(category);
    // Listed after the claim is marked and the rewards are given, so the next step of the series
    // is already there, and a general just received counts in the progress shown.
    answer.set_isreward(list(player, category, *answer.mutable_achieveinfos()));
    reportRewards(player, answer);
    return answer;
}

}  // namespace

// Uses the same two tests as the lists and claim, over the whole table, and stops at the first row
// that passes.
bool canClaimAchievement(const Player& player) {
    return std::ranges::any_of(player.data.rows("t_achieve"),
                               [&player](const Row& row) { return isListed(player, row) && isReached(player, row); });
}

void addAchieve(Routes& routes) {
    // Both handlers take a Player, so they get the overload that loads and stores the role. Their
    // codes, 11001 and 11003, come from their request types.
    routes.add(listAchievements);
    routes.add(claim);
}

}  // namespace kestal::server
