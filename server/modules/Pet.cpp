// Raising, equipping, dismissing and starring up generals, and recruiting them in the tavern.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

// Changes a player's generals and runs the tavern where new ones are drawn. Handlers look up the
// general, check the limits, take the price and then change him; the answer is built last, from
// the state after the change. Dismissing and starring up both take generals out through release,
// which spares the fielded. In the tavern, draw leaves one model on offer in the player's state,
// and recruit later pays for that model, clears the offer and adds the general.
constexpr int largestTroop = 20;
constexpr int mostBooksAtOnce = 100;
constexpr int lowestStarToRaise = 4;
constexpr int highestBornStar = 5;

const Row& modelOf(const Player& player, const saved::General& general) {
    return player.data.row("t_pet", general.model());
}

/// Returns the new level.
int raiseSkill(Player& player, int skillId, int level) {
    // A model's skill id that has no row in t_skill is refused here, before any price is taken.
    const auto* skill = player.data.find("t_skill", skillId);
    require(skill, Prompt::badRequest);
    payForSkillLevel(player, *skill, level);
    return level + 1;
}

bool areSoldiersAtCap(const Player& player, const saved::General& general) {
    return general.soldier_level() >= player.limits()["f_soldier_level"];
}

// The price stands in the row of the level to be reached: a general at soldier level 7 pays by row
// 8. Callers test the cap first, so that no row beyond it is asked for.
int soldierLevelPrice(const Player& player, const saved::General& general) {
    return player.data.row("t_soldier_uplevel", general.soldier_level() + 1)["f_resume"];
}

void raiseSoldierLevel(Player& player, saved::General& general) {
    require(!areSoldiersAtCap(player, general), Prompt::topLevelReached);
    player.payCoins(soldierLevelPrice(player, general));
    general.set_soldier_level(general.soldier_level() + 1);
    player.note(Deed::soldierLevels);
}

void enlargeTroop(Player& player, saved::General& general) {
    // The size to be reached picks the columns: from 19 to 20 soldiers the price is in
    // f_expand20_item, f_expand20_count and f_expand20_coin of the row for his job. At 20 the next
    // size is 21 and is refused before any column is read.
    const int size = general.soldier_count() + 1;
    require(size <= largestTroop, Prompt::topLevelReached);
    const auto& troop = player.data.row("t_soldier", modelOf(player, general)["f_job"]);
    player.payItems(troop.at("f_expand{}_item", size), troop.at("f_expand{}_count", size));
    player.payCoins(troop.at("f_expand{}_coin", size));
    general.set_soldier_count(size);
}

/// What most answers of this module have in common.
template <class Message>
Message withCosts(const Player& player) {
    // Reports the player as he stands now, so it must be called after the last payment.
    Message answer;
    reportMoney(player, answer);
    *answer.mutable_itemchange() = changedItems(player);
    return answer;
}

Answer updateOf(const Player& player, const saved::General& general) {
    auto answer = withCosts<Res3010PetUpdate>(player);
    *answer.mutable_petinfo() = generalRecord(player, general);
    return answer;
}

Answer raiseByOne(Player& player, const Req3001PetUpLevel& request) {
    // An enum field that was not sent reads as its default value, so without this test a request
    // with no type could raise and charge for something.
    require(request.has_type(), Prompt::badRequest);
    auto& general = player.general(request.petid());
    const auto& model = modelOf(player, general);
    switch (request.type()) {
        case UPACTION_PASSIVESKILLL:
            // The argument is worked out first, so the price is taken before the new level is
            // stored.
            general.set_passive_level(raiseSkill(player, model["f_passive_skill"], general.passive_level()));
            break;
        case UPACTION_INITIATIVESKILLL:
            general.set_active_level(raiseSkill(player, model["f_skill"], general.active_level()));
            break;
        case UPACTION_SOLDIERLEVEL: raiseSoldierLevel(player, general); break;
        case UPACTION_SOLDIERCOUNT: enlargeTroop(player, general); break;
    }
    auto answer = withCosts<Res3002SkillUpLevel>(player);
    *answer.mutable_changepet() = generalRecord(player, general);
    return answer;
}

Answer raiseSoldiersFully(Player& player, const Req3019QuickUpSoldier& request) {
    auto& general = player.general(request.petid());
    // The first level is tried without a look at the purse, so a player at the cap or short of
    // coins gets the refusal of a single raise. After that the loop stops quietly: with 250 coins
    // and prices of 100, 120 and 140 he gains two levels and keeps 30. The cap is tested before
    // the price, which would otherwise ask for a row past it.
    do {
        raiseSoldierLevel(player, general);
    } while (!areSoldiersAtCap(player, general) && player.state.coins() >= soldierLevelPrice(player, general));
    return updateOf(player, general);
}

// He reads as many of the books as are at hand and of use to him.
Answer feedBooks(Player& player, const Req3015PetEatBook& request) {
    auto& general = player.general(request.petid());
    const auto* book = player.data.find("t_item_common", request.itemid());
    require(book && itemType(player.data, book->key()) == ItemType::book, Prompt::itemNotUsable);
    require(request.count() > 0 && request.count() <= mostBooksAtOnce, Prompt::badRequest);
    // Below the level cap he can always learn. At the cap he can still fill up the experience of
    // his last level, until it reaches f_need_exp.
    const auto canLearn = [&] {
        return general.level() < player.limits()["f_pet_level"] ||
               general.exp() < player.data.row("t_pet_uplevel", general.level())["f_need_exp"];
    };
    require(canLearn(), Prompt::topLevelReached);
    int read = 0;
    // The first book goes through payItems without a look at the stock. A request for 5 with 3 in
    // the bag reads 3, and canLearn is asked again after each book because the experience just
    // gained may have been the last of use.
    do {
        player.payItems(book->key(), 1);
        player.addGeneralExp(general, (*book)["f_exp"]);
    } while (++read < request.count() && player.itemCount(book->key()) > 0 && canLearn());

    // One kind of book is all that was paid, so the first changed item is the one to report.
    Res3016PetEatBook answer;
    *answer.mutable_petinfo() = generalRecord(player, general);
    *answer.mutable_itemchange() = changedItems(player).at(0);
    return answer;
}

Answer wear(Player& player, const Req3011ItemWear& request) {
    auto& general = player.general(request.petid());
    // The request names the player's own item, while t_equip is keyed by that item's model.
    const auto* piece = player.data.find("t_equip", player.item(request.itemid()).model());
    require(piece, Prompt::itemNotUsable);
    const int place = (*piece)["f_position"];
    // The place is used as an index below, so its range must be settled first.
    require(place >= 1 && place <= equipmentPlaces, Prompt::itemNotUsable);
    // This includes the general himself: a piece already on him is refused too.
    require(!wearerOf(player.state, request.itemid()), Prompt::itemIsWorn);
    auto& worn = *general.mutable_equipment();
    // The stored list may be shorter than the number of places, and writing past its end would be
    // out of bounds. The zeros filled in stand for empty places.
    if (worn.size() < equipmentPlaces) worn.Resize(equipmentPlaces, 0);
    // Places count from 1 and the list from 0. The id of a piece already in that place is
    // overwritten, which takes it off.
    worn[place - 1] = request.itemid();
    return updateOf(player, general);
}

Answer takeOff(Player& player, const Req3013ItemTakeOff& request) {
    auto& general = player.general(request.petid());
    // Empty places hold 0, so the id searched for is that of the item looked up, not the bare
    // number from the request.
    const auto place = std::ranges::find(*general.mutable_equipment(), player.item(request.itemid()).id());
    require(place != general.mutable_equipment()->end(), Prompt::noSuchItem);
    *place = 0;
    return updateOf(player, general);
}

/// Removes a general of the reserve, and returns him.
saved::General release(Player& player, int64_t id) {
    // A copy, not a reference: callers still need his level, star and model after he is removed
    // from the list.
    auto general = player.general(id);
    require(general.slot() == 0, Prompt::generalIsFielded);
    player.removeGeneral(id);
    return general;
}

Answer dismiss(Player& player, const Req3009FirePet& request) {
    const auto general = release(player, request.id());
    const auto& refund = player.data.row("t_pet_fire", general.level());
    // His level picks the row and his model's star the column: at level 30 with a model of 4
    // stars, the count is f_item4_count in row 30.
    player.give(Reward::item(refund["f_item_id"], refund.at("f_item{}_count", modelOf(player, general)["f_star"])));
    auto answer = withCosts<Res3006FirePet>(player);
    answer.set_id(general.id());
    return answer;
}

Answer previewStar(Player& player, const Req3021GetPetStarAtt& request) {
    // A copy, so the star set below shows only in the answer and the player's general keeps his
    // own.
    auto general = player.general(request.petid());
    // The client's own reckoning can end one past the top.
    require(request.star() >= general.star() && request.star() <= topStar + 1, Prompt::badRequest);
    general.set_star(std::min(request.star(), topStar));
    Res3020PetStarAtt answer;
    *answer.mutable_petinfo() = generalRecord(player, general);
    return answer;
}

Answer starUp(Player& player, const Req3017PetUpStar& request) {
    auto& general = player.general(request.topetid());
    require(general.star() >= lowestStarToRaise, Prompt::tooFewStars);
    require(general.star() < topStar, Prompt::topLevelReached);
    require(!request.frompetid().empty(), Prompt::badRequest);
    // What was left over from earlier materials counts again.
    int gathered = general.star_exp();
    for (const auto id : request.frompetid()) {
        // Without this, a general of the reserve could be released as material for himself while
        // `general` still refers to him.
        require(id != general.id(), Prompt::badRequest);
        gathered += worthAsMaterial(player.data, release(player, id));
    }
    // As the preview reckons it: exactly what a star needs does not reach the next one yet.
    const auto needed = [&] { return player.data.row("t_pet_star_uplevel", general.star())["f_need_exp"]; };
    // With needs of 100 and then 150, a total of 250 gives one star and leaves 150, which is not
    // more than 150 and waits as star_exp. The test for topStar comes first, so no need is looked
    // up for the top star.
    while (general.star() < topStar && gathered > needed()) {
        // This must come before the star is raised, since needed() reads the star anew at each
        // call.
        gathered -= needed();
        general.set_star(general.star() + 1);
    }
    // At the top star any surplus is dropped.
    general.set_star_exp(general.star() < topStar ? gathered : 0);

    Res3018PetUpStar answer;
    *answer.mutable_topet() = generalRecord(player, general);
    *answer.mutable_frompetids() = request.frompetid();
    *answer.mutable_itemchange() = changedItems(player);
    return answer;
}

Res3004RandomPetList tavernState(const Player& player) {
    const auto& tavern = player.state.tavern();
    const auto wait = [&](int kind) { return player.world.secondsUntil(valueAt(tavern.free_at(), kind)); };
    const auto cycle = [&](int kind) {
        // A kind without a guarantee has 0 here, and progress divides by this number. The floor of
        // 1 avoids a division by zero and makes such a kind show 0 of 1.
        return std::max(1, player.data.row("t_pet_random", kind)["f_guarantee_draws"]);
    };
    // Draws since the last guaranteed one: 23 draws in a cycle of 10 show as 3.
    const auto progress = [&](int kind) { return valueAt(tavern.draws(), kind) % cycle(kind); };

    auto answer = withCosts<Res3004RandomPetList>(player);
    // The general shown is made up for the answer and does not join the player's own. An offer of
    // 0 means that nobody is on offer.
    if (tavern.offer()) *answer.add_modelids() = generalRecord(player, newGeneral(player.data, tavern.offer()));
    answer.set_freecount1(wait(UPDATEACTION_COMMON) == 0);
    answer.set_refreshtime1(wait(UPDATEACTION_COMMON));
    answer.set_refreshtime2(wait(UPDATEACTION_SENIOR));
    answer.set_refreshtime3(wait(UPDATEACTION_SPECIAL));
    answer.set_countprocess2(progress(UPDATEACTION_SENIOR));
    answer.set_countmax2(cycle(UPDATEACTION_SENIOR));
    answer.set_countprocess3(progress(UPDATEACTION_SPECIAL));
    answer.set_countmax3(cycle(UPDATEACTION_SPECIAL));
    return answer;
}

Answer describeTavern(Player& player, const Req3003RandomPetList&) { return tavernState(player); }

// Tries the means of payment in a fixed order: the free draw, one gift token, one ordinary token,
// and last the price in coins or ingots. Only a free draw moves the time of the next one.
void payForDraw(Player& player, const Row& kind) {
    // Indexing the map adds a missing kind with time 0, so the first draw of a kind is free.
    auto& freeAt = (*player.state.mutable_tavern()->mutable_free_at())[kind.key()];
    if (player.world.now() >= freeAt) {
        // Counted from now and not from the old time, so free draws left unused do not pile up.
        freeAt = player.world.now() + kind["f_free_seconds"];
        return;
    }
    for (const int token : {kind["f_gift_token_item"], kind["f_token_item"]}) {
        if (player.itemCount(token) > 0) return player.payItems(token, 1);
    }
    if (kind["f_resume_res_type"] == Reward::coinId) return player.payCoins(kind["f_resume_res_count"]);
    player.payIngots(kind["f_resume_res_count"]);
}

// Picks the star first and then a model among those of that star, so f_extract shares out chances
// only within one star. A lowestStar of 4 leaves stars 4 and 5 in the running, weighed against
// each other alone.
int drawModel(World& world, const Row& kind, int lowestStar) {
    std::vector<int> stars;
    for (int star = lowestStar; star <= highestBornStar; ++star) stars.push_back(star);
    const int star = world.dice.pick(stars, [&kind](int star) { return kind.at("f_star{}_weight", star); });
    const auto models = world.data.rowsWhere("t_pet", "f_star", star);
    return world.dice.pick(models, [](const Row* model) { return (*model)["f_extract"]; })->key();
}

// Depends on the level and the generals he has, not on the number of draws, so the debt ends when
// he recruits that model or leaves level 1. A kind with 0 as f_first_pet owes nobody.
bool isOwedFirstGeneral(const Player& player, const Row& kind) {
    return kind["f_first_pet"] != 0 && player.state.level() == 1 &&
           !std::ranges::count(player.state.generals(), kind["f_first_pet"], &saved::General::model);
}

Answer draw(Player& player, const Req3005RefreshPetList& request) {
    const auto& kind = player.data.row("t_pet_random", request.action());
    // The tutorial's recruit is offered already: a draw made again, after the game was left before he was recruited,
    // costs nothing and changes nothing.
    if (isOwedFirstGeneral(player, kind) && player.state.tavern().offer() == kind["f_first_pet"]) {
        return tavernState(player);
    }
    payForDraw(player, kind);
    auto& tavern = *player.state.mutable_tavern();
    // Counted per kind, whether the draw was free or paid.
    const int draws = ++(*tavern.mutable_draws())[kind.key()];
    // With 10 as f_guarantee_draws, draws 10, 20 and so on are guaranteed. The test for more than
    // 0 comes first, because it keeps the remainder from dividing by zero.
    const bool isGuaranteed = kind["f_guarantee_draws"] > 0 && draws % kind["f_guarantee_draws"] == 0;
    const int lowestStar = isGuaranteed ? kind["f_guarantee_star"] : 1;
    // A first general still owed goes before the dice and the guarantee. Whoever was on offer
    // until now is replaced.
    tavern.set_offer(isOwedFirstGeneral(player, kind) ? kind["f_first_pet"]
                                                      : drawModel(player.world, kind, lowestStar));
    player.note(Deed::tavernDraws);
    return tavernState(player);
}

Answer recruit(Player& player, const Req3007GotPet& request) {
    // Kept as a number of its own, because the offer is cleared before the general is added.
    const int offer = player.state.tavern().offer();
    // One general at most is on offer, so 0 is the only index that fits.
    require(offer && request.index() == 0, Prompt::nobodyOnOffer);
    // Room is checked before the price is taken and the offer cleared.
    require(player.state.generals_size() < player.limits()["f_pet_max"], Prompt::tooManyGenerals);
    player.payCoins(player.data.row("t_pet", offer)["f_cost"]);
    player.state.mutable_tavern()->clear_offer();
    const auto& general = player.addGeneral(offer);

    // Taken after the clearing, so the answer shows an empty tavern beside the new general.
    auto answer = tavernState(player);
    *answer.mutable_petinfo() = generalRecord(player, general);
    return answer;
}

}  // namespace

void addPet(Routes& routes) {
    routes.add(raiseByOne);
    routes.add(raiseSoldiersFully);
    routes.add(feedBooks);
    routes.add(wear);
    routes.add(takeOff);
    routes.add(dismiss);
    routes.add(previewStar);
    routes.add(starUp);
    routes.add(describeTavern);
    routes.add(draw);
    routes.add(recruit);
}

}  // namespace kestal::server
