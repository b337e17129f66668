// The tower: floor after floor, with stars that buy buffs for the rest of the climb.
#include "Log.h"
#include "modules/Modules.h"
#include "rules/Armies.h"

namespace kestal::server {
namespace {

constexpr int itemsPerFloor = 2;
constexpr int offerButtons = 3;

// Relies on t_tower having at least one row and on its last row being the highest floor.
int topFloor(const Player& player) { return player.data.rows("t_tower").back().key(); }

bool isClimbed(const Player& player) { return player.state.climb().floors_won() >= topFloor(player); }

/// The floor after `won` ones; at the top, the top floor stays on show.
int floorAfter(const Player& player, int won) { return std::min(won + 1, topFloor(player)); }

const Row& currentFloor(const Player& player) {
    return player.data.row("t_tower", floorAfter(player, player.state.climb().floors_won()));
}

// Winning a floor extends floor_stars, and a reset does not touch it, so its size is the highest
// floor ever won. After 12 floors this gives 13; with the whole tower won it gives the top floor.
int highestFloorReached(const Player& player) { return floorAfter(player, player.state.floor_stars_size()); }

// With 3 allowed, 1 bought and 2 used, 2 are left. Bought and used failures both belong to the
// climb, so a reset wipes them together.
int failuresLeft(const Player& player) {
    const auto& climb = player.state.climb();
    return player.data.constant(Constant::failuresPerClimb) + climb.failures_bought() - climb.failures();
}

GeneralRecords buffedArmy(const Player& player) {
    const auto& buffs = player.state.climb().buffs();
    return fieldedRecords(player.data, player.state, {buffs.data(), static_cast<size_t>(buffs.size())});
}

/// Refuses a player who is too low for the tower. Each floor has its own offers: one buff of each price.
saved::Climb& enterTower(Player& player) {
    require(player.hasReached(Constant::towerRoleLevel), Prompt::roleLevelTooLow);
    auto& climb = *player.state.mutable_climb();
    // The offers are empty at the start of a climb and after each won floor, as winFloor clears
    // them. Otherwise they stay, so coming back to the same floor does not draw new ones.
    if (climb.offers().empty()) {
        // The map is sorted by price, which puts the cheapest buff on the first button.
        std::map<int, std::vector<int>> buffsByPrice;
        for (const auto& buff : player.data.rows("t_tower_buff")) buffsByPrice[buff["f_star"]].push_back(buff.key());
        for (const auto& [price, buffs] : buffsByPrice) climb.add_offers()->set_buff(player.world.dice.pick(buffs));
        if (climb.offers_size() < offerButtons) {
            say("the tower's buffs come at {} prices, so a buy button stays empty", climb.offers_size());
        }
    }
    return climb;
}

/// Null for a button that has no offer, as when the buffs come at fewer prices than there are buttons.
const saved::Climb::Offer* offerOn(const saved::Climb& climb, int button) {
    return button < climb.offers_size() ? &climb.offers(button) : nullptr;
}

// The conditions that startFight and winFloor share, so a win is refused wherever a start would
// have been.
void requireFight(Player& player) {
    enterTower(player);
    require(!isClimbed(player), Prompt::towerClimbed);
    require(failuresLeft(player) > 0, Prompt::noFailuresLeft);
}

Res16002TowerInfo towerInfo(Player& player) {
    // Must come first: it may draw the offers that the buttons below read, and it refuses a player
    // who is too low.
    const auto& climb = enterTower(player);
    const auto& floor = currentFloor(player);
    Res16002TowerInfo info;
    info.set_level(floor.key());
    info.set_maxlevel(highestFloorReached(player));
    info.set_isfull(isClimbed(player));
    info.set_actfightpower(fightPower(buffedArmy(player)));
    info.set_deffightpower(fightPower(defendersOf(player.data, floor)));
    info.set_starcount(climb.stars());
    *info.mutable_buffidlist() = climb.buffs();
    const auto buffOn = [&](int button) {
        const auto* offer = offerOn(climb, button);
        return offer ? offer->buff() : 0;
    };
    const auto canBuy = [&](int button) {
        const auto* offer = offerOn(climb, button);
        // A sold buff keeps its id on the button, which is merely switched off.
        return offer && !isClimbed(player) && !offer->is_sold();
    };
    info.set_buttonbuffid1(buffOn(0));
    info.set_buttonbuffid2(buffOn(1));
    info.set_buttonbuffid3(buffOn(2));
    info.set_buttoncanuse1(canBuy(0));
    info.set_buttoncanuse2(canBuy(1));
    info.set_buttoncanuse3(canBuy(2));
    info.set_lastfaildcount(failuresLeft(player));
    info.set_buyfaildcount(player.today().tower_failures_bought());
    info.set_resetcount(player.today().tower_resets());
    info.set_ismonthcard(player.hasMonthCard());
    info.set_changeingot(ingotChange(player));
    return info;
}

Answer describeTower(Player& player, const Req16001GetTowerInfo&) { return towerInfo(player); }

Answer resetClimb(Player& player, const Req16003ResetTower&) {
    const int resets = player.today().tower_resets();
    // Negative while free resets remain, then the offset of the price. With 1 free and 2 paid, the
    // resets of a day give -1 (free), 0 (first price), 1 (second price) and 2, which is refused.
    const int paidResets = resets - player.data.constant(Constant::freeTowerResets);
    require(paidResets < player.data.constant(Constant::paidTowerResets), Prompt::noneLeftToday);
    if (paidResets >= 0) player.payIngots(player.data.constant(Constant::firstTowerResetPrice, paidResets));
    player.today().set_tower_resets(resets + 1);
    // Drops the floors won, stars, buffs, offers and failures of this climb. The best stars per
    // floor are kept outside it and survive, and towerInfo then draws offers for the first floor.
    player.state.clear_climb();
    return towerInfo(player);
}

Answer buyBuff(Player& player, const Req16005BuyBuff& request) {
    auto& climb = enterTower(player);
    require(!isClimbed(player), Prompt::towerClimbed);
    // The request names the buff, not the button. A buff has one price and each price has one
    // offer, so at most one offer matches.
    const auto offer = std::ranges::find(*climb.mutable_offers(), request.buffid(), &saved::Climb::Offer::buff);
    require(offer != climb.mutable_offers()->end() && !offer->is_sold(), Prompt::soldOut);
    const int price = player.data.row("t_tower_buff", offer->buff())["f_star"];
    require(climb.stars() >= price, Prompt::tooFewStars);
    climb.set_stars(climb.stars() - price);
    climb.add_buffs(offer->buff());
    // The offer is marked and not removed: with an empty list, enterTower would draw a new set for
    // the same floor.
    offer->set_is_sold(true);
    return towerInfo(player);
}

Answer buyFailure(Player& player, const Req16011BuyFaildCount&) {
    auto& climb = enterTower(player);
    const int bought = player.today().tower_failures_bought();
    require(bought < player.data.constant(Constant::failurePurchasesPerDay), Prompt::noneLeftToday);
    player.payIngots(player.data.constant(Constant::firstFailurePrice, bought));
    player.today().set_tower_failures_bought(bought + 1);
    // Two counters go up. The one of the day sets the price and the daily limit and outlasts a
    // reset; the one of the climb is what failuresLeft adds.
    climb.set_failures_bought(climb.failures_bought() + 1);
    return towerInfo(player);
}

// Records neither a win nor a loss; winFloor and loseFloor do that.
Answer startFight(Player& player, const Req16009CheckFightStart&) {
    requireFight(player);
    const auto& floor = currentFloor(player);
    auto answer = fightBetween<Res16008CheckFightStart>(buffedArmy(player), defendersOf(player.data, floor));
    answer.set_canfight(true);
    answer.set_roleleve(floor["f_role_level"]);
    answer.set_mp(floor["f_mp"]);
    // The level comes from the floor's row, not from the skills that the player has trained.
    for (const int skill : roleSkills) *answer.add_skillinfos() = skillRecord(skill, floor["f_skill_level"]);
    return answer;
}

// Each floor on the way counts as won with the best stars it ever gave him.
Answer climbAutomatically(Player& player, const Req16007AutoFight&) {
    require(player.hasMonthCard(), Prompt::needsMonthCard);
    // Fixed before the loop, which stops short of it. With 12 floors ever won and 4 in this climb,
    // the goal is 13 and the floors 5 to 12 are climbed. Once the whole tower has been won, the
    // goal is the top floor itself, which is left to be fought.
    const int goal = highestFloorReached(player);
    require(currentFloor(player).key() < goal, Prompt::notEarned);

    Res16006AutoFightReward answer;
    auto& reward = *answer.mutable_reward();
    Rewards items;
    for (int floor = currentFloor(player).key(); floor < goal; ++floor) {
        // Floors count from 1 and the list from 0. Each floor below the goal has an entry, since
        // the goal is at most one past the list's size.
        const int stars = player.state.floor_stars(floor - 1);
        // Moves the climb on by one floor, which is what makes the next pass match the current
        // floor. It also applies requireFight, so a player without failures left is refused here.
        const auto spoils = winFloor(player, floor, stars);
        player.give(spoils);
        reward.set_star(reward.star() + stars);
        reward.set_coin(reward.coin() + spoils.coins);
        reward.set_roleexp(reward.roleexp() + spoils.roleExp);
        reward.set_petexp(reward.petexp() + spoils.generalExp);
        items.insert(items.end(), spoils.items.begin(), spoils.items.end());
    }
    *reward.mutable_additems() = rewardLines(player.data, items);
    *reward.mutable_changeitems() = changedItems(player);
    *reward.mutable_changepets() = fieldedRecords(player.data, player.state);
    *reward.mutable_roleinfo() = roleRecord(player);
    *answer.mutable_towerinfo() = towerInfo(player);
    return answer;
}

// The same conditions as requireFight, but as an answer instead of a refusal, and without drawing
// offers, so it works on a const player.
bool canFight(const Player& player) {
    return player.hasReached(Constant::towerRoleLevel) && !isClimbed(player) && failuresLeft(player) > 0;
}

}  // namespace

// Records the win and returns the spoils without giving them; that is up to the caller, as in
// climbAutomatically.
Spoils winFloor(Player& player, int floor, int stars) {
    requireFight(player);
    // Taken before floors_won changes, so the spoils are those of the floor just won and not of
    // the next one.
    const auto& row = currentFloor(player);
    // Accepts the current floor alone, so a win reported a second time is refused, except on other
    // grounds at the top, where requireFight has already stopped it.
    require(floor == row.key(), Prompt::stageLocked);

    auto& climb = *player.state.mutable_climb();
    climb.set_floors_won(floor);
    climb.set_stars(climb.stars() + stars);
    climb.clear_offers();
    auto& best = *player.state.mutable_floor_stars();
    // Grows the list with zeros but does not shrink it. Winning floor 5 with 3 stars on a list of
    // 4 makes it 5 long and stores 3 at index 4; a later win with 1 star leaves the 3.
    best.Resize(std::max(best.size(), floor), 0);
    best[floor - 1] = std::max(best[floor - 1], stars);
    player.today().set_has_climbed(true);
    return {row["f_reward_coin"], row["f_reward_exp"], row["f_reward_pet_exp"],
            itemColumns(row, "f_reward_item_id_{}", "f_reward_item_count_{}", itemsPerFloor)};
}

void loseFloor(Player& player, int floor) {
    // A loss that does not fit the current state is ignored without a prompt, whereas winFloor
    // refuses such a win.
    if (!canFight(player) || floor != currentFloor(player).key()) return;
    player.state.mutable_climb()->set_failures(player.state.climb().failures() + 1);
    // A loss counts as having climbed today as well, which puts out the red dot of isTowerWaiting.
    player.today().set_has_climbed(true);
}

bool isTowerWaiting(const Player& player) { return canFight(player) && !player.state.today().has_climbed(); }

void addTower(Routes& routes) {
    routes.add(describeTower);
    routes.add(resetClimb);
    routes.add(buyBuff);
    routes.add(buyFailure);
    routes.add(startFight);
    routes.add(climbAutomatically);
}

}  // namespace kestal::server
