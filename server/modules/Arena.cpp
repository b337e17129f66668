// The arena: one ladder of all roles, on which beating a better rank means changing places with it.
// A duel is used up when its end is reported, as leaving the preview is not.
#include "modules/Modules.h"
#include "rules/Armies.h"

namespace kestal::server {
namespace {

// Used both as the length of the list and, times the gap, as the distance above the player at
// which it starts.
constexpr int opponentCount = 10;
constexpr int topListSize = 10;
/// Opponents stand one rank further apart for every so many ranks below the top.
constexpr int ranksPerGap = 50;

void enterArena(const Player& player) { require(player.hasReached(Constant::arenaRoleLevel), Prompt::roleLevelTooLow); }

int rankOf(const Player& player) { return player.world.store.arenaRank(player.state.id()); }

// Free duels plus those bought today, less those finished today: with 5 free, 2 bought and 4
// finished, 3 are left. The finished count is raised in endDuel, so a challenge by itself does not
// change this.
int duelsLeft(const Player& player) {
    const auto& today = player.state.today();
    return player.data.constant(Constant::freeDuels) + today.duels_bought() - today.duels();
}

/// Best first. Near the top, those just below him make up the number.
std::vector<int> opponentRanks(int ownRank) {
    // Ranks 1 to 49 have a gap of 1, ranks 50 to 99 a gap of 2, and so on. Rank 120 has a gap of 3
    // and gets 90, 93 and so on up to 117.
    const int gap = 1 + ownRank / ranksPerGap;
    std::vector<int> ranks;
    // The loop runs until ten ranks are found, not up to his own. Rank 4 starts at 1 and gets 1,
    // 2, 3 and 5 to 11; the test below leaves him out of his own list.
    for (int rank = std::max(1, ownRank - opponentCount * gap); std::ssize(ranks) < opponentCount; rank += gap) {
        if (rank != ownRank) ranks.push_back(rank);
    }
    return ranks;
}

MsgBeanArenaInfo entryAt(World& world, int rank) {
    const auto role = loadOpponent(world, world.store.roleAtArenaRank(rank));
    MsgBeanArenaInfo entry;
    entry.set_rank(rank);
    entry.set_roleid(role.id());
    entry.set_name(role.name());
    entry.set_level(role.level());
    entry.set_fightpower(fightPower(fieldedRecords(world.data, role)));
    return entry;
}

// Takes the first tier whose f_rank_to is not above the rank, so the rows must be sorted with the
// best ranks first. With tiers ending at 1, 10 and 100, rank 7 gets the second, and rank 500, past
// them all, gets the last.
const Row& giftTier(const Player& player) {
    const auto& tiers = player.data.rows("t_arena_reward");
    const int rank = rankOf(player);
    const auto tier = std::ranges::find_if(tiers, [rank](const Row& row) { return rank <= row["f_rank_to"]; });
    return tier == tiers.end() ? tiers.back() : *tier;
}

Answer describeArena(Player& player, const Req10001GetArenaInfo&) {
    enterArena(player);
    Res10002GetArenaInfo answer;
    answer.set_rank(rankOf(player));
    answer.set_lastcount(duelsLeft(player));
    answer.set_buycount(player.today().duels_bought());
    for (const int rank : opponentRanks(answer.rank())) *answer.add_arenainfos() = entryAt(player.world, rank);
    // Shows the gift for the rank he holds now. claimGift looks the tier up again, so a change of
    // rank before the claim changes what is paid.
    const auto& gift = giftTier(player);
    answer.set_gifttime(player.world.secondsUntil(player.state.arena().gift_at()));
    answer.set_coin(gift["f_copper"]);
    answer.set_ingot(gift["f_ingot"]);
    answer.set_itemid(gift["f_reward_item1"]);
    answer.set_itemcount(gift["f_reward_item1_count"]);
    return answer;
}

Answer listTop(Player& player, const Req10003GetTopList&) {
    Res10004GetTopList answer;
    for (int rank = 1; rank <= topListSize; ++rank) *answer.add_arenainfos() = entryAt(player.world, rank);
    return answer;
}

Answer challenge(Player& player, const Req10005GetFightStatus& request) {
    enterArena(player);
    require(duelsLeft(player) > 0, Prompt::noneLeftToday);
    const int rank = player.world.store.arenaRank(request.roleid());
    // The list is worked out afresh from the present ranks, so an opponent who was on the list he
    // saw is refused if the ladder has moved him off it since.
    require(std::ranges::count(opponentRanks(rankOf(player)), rank), Prompt::badRequest);
    const auto opponent = loadOpponent(player.world, request.roleid());
    // Remembers whom the duel was granted against; endDuel accepts a report for this role and no
    // other. A further challenge overwrites it, and the duel given up that way is not counted.
    player.state.mutable_arena()->set_opponent(opponent.id());

    auto answer = fightBetween<Res10006GetFightStatus>(fieldedRecords(player.data, player.state),
                                                       fieldedRecords(player.data, opponent));
    answer.set_result(true);
    answer.set_roleleve(opponent.level());
    answer.set_mp(skillPoints(player.data, opponent));
    *answer.mutable_skillinfos() = skillRecords(opponent);
    return answer;
}

Answer claimGift(Player& player, const Req10007GetArenaGift&) {
    enterArena(player);
    require(player.world.now() >= player.state.arena().gift_at(), Prompt::alreadyClaimed);
    // The next gift is timed from this claim and not from when the last one fell due, so waiting
    // does not pile up gifts.
    player.state.mutable_arena()->set_gift_at(player.world.now() + player.data.constant(Constant::arenaGiftSeconds));
    const auto& gift = giftTier(player);
    player.give(Rewards{Reward::coins(gift["f_copper"]), Reward::ingots(gift["f_ingot"]),
                        Reward::item(gift["f_reward_item1"], gift["f_reward_item1_count"])});

    Res10008GetArenaGift answer;
    reportMoney(player, answer);
    *answer.mutable_infos() = changedItems(player);
    return answer;
}

Answer buyDuel(Player& player, const Req10009BuyArenaCount&) {
    enterArena(player);
    // Copied before the purchase, so one more than this is both the new count and the number
    // answered.
    const int bought = player.today().duels_bought();
    require(bought < player.data.constant(Constant::duelPurchasesPerDay), Prompt::noneLeftToday);
    player.payIngots(player.data.constant(Constant::duelPrice));
    player.today().set_duels_bought(bought + 1);

    Res10010BuyArenaCount answer;
    answer.set_ingot(ingotChange(player));
    answer.set_lastcount(duelsLeft(player));
    answer.set_buycount(bought + 1);
    return answer;
}

/// False unless this is the duel that was granted.
bool endDuel(Player& player, int64_t opponent) {
    // The stored opponent reads as 0 when no duel is open, so a report naming 0 would match it
    // without the first test.
    if (opponent == 0 || opponent != player.state.arena().opponent()) return false;
    // Clearing the opponent makes a second report of the same duel fail the test above, so one
    // challenge yields at most one result.
    player.state.mutable_arena()->clear_opponent();
    player.today().set_duels(player.today().duels() + 1);
    return true;
}

}  // namespace

// Settles the ladder and returns the spoils; endFight is what gives them to the player.
Spoils winDuel(Player& player, int64_t opponent) {
    require(endDuel(player, opponent), Prompt::badRequest);
    auto& store = player.world.store;
    // Both ranks are read before either is written, since the first write already changes what the
    // store would return.
    const int own = rankOf(player);
    const int beaten = store.arenaRank(opponent);
    // The winner gets the better, that is the lower, of the two ranks. Rank 40 beating rank 35
    // swaps them. If the player already stands better, say 20 against 35, both keep their places.
    store.setArenaRank(player.state.id(), std::min(own, beaten));
    store.setArenaRank(opponent, std::max(own, beaten));
    player.note(Deed::arenaWins);
    return {player.data.constant(Constant::duelCoins), player.data.constant(Constant::duelRoleExp),
            player.data.constant(Constant::duelGeneralExp)};
}

// The result is ignored on purpose: a loss that matches no granted duel changes nothing and is not
// refused, whereas such a win is.
void loseDuel(Player& player, int64_t opponent) { endDuel(player, opponent); }

// The same level and count that a challenge asks for, so it is not true for a player whom
// challenge would turn away on those grounds.
bool isArenaWaiting(const Player& player) {
    return player.hasReached(Constant::arenaRoleLevel) && duelsLeft(player) > 0;
}

void addArena(Routes& routes) {
    routes.add(describeArena);
    routes.add(listTop);
    routes.add(challenge);
    routes.add(claimGift);
    routes.add(buyDuel);
}

}  // namespace kestal::server
