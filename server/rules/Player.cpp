// Every change of a role's money, items, generals and experience goes through here.
#include "rules/Player.h"

namespace kestal::server {
namespace {

/// Holdings stop growing here, well before the client's 32-bit sums would overflow.
constexpr int mostHeld = 999'999'999;
/// Each role numbers its belongings from a base of its own, so the two sides of a duel never share an id.
constexpr int64_t idsPerRole = 100'000;

// Added in 64 bits and cut before it is narrowed: 999,999,990 plus 50 gives 999,999,999.
int plus(int held, int amount) { return static_cast<int>(std::min<int64_t>(int64_t{held} + amount, mostHeld)); }

// The refusal is thrown before the caller stores anything. Holding exactly the price is enough and
// leaves 0.
int minus(int held, int64_t price, Prompt tooLittle) {
    require(price <= held, tooLittle);
    return static_cast<int>(held - price);
}

saved::Role broughtUpToDate(World& world, saved::Role role) {
    // Only a day that has come starts the record over: a clock set back, or a time zone a day behind, gives back
    // nothing that was had already.
    if (world.today() > role.today().day()) {
        role.clear_today();
        role.mutable_today()->set_day(world.today());
    }

    const int period = world.data.constant(Constant::staminaSeconds);
    // Stamina above the cap leaves 0 missing, so a surplus is kept and nothing recovers on top of
    // it.
    const int missing = std::max(0, world.data.constant(Constant::staminaCap) - role.stamina());
    const int64_t waited = std::max<int64_t>(0, world.now() - role.stamina_since());
    const int recovered = static_cast<int>(std::min<int64_t>(waited / period, missing));
    role.set_stamina(role.stamina() + recovered);
    // The unfinished part of a period is carried over: with a period of 300, 700 seconds waited
    // and 5 missing, 2 recover and the clock is set to 100 seconds ago. Once the cap is reached it
    // starts from now, so time spent full is not saved up.
    role.set_stamina_since(recovered == missing ? world.now() : world.now() - waited % period);
    return role;
}

template <class Belongings>
auto withId(Belongings& belongings, int64_t id, Prompt notOwned) {
    const auto found = std::ranges::find_if(belongings, [id](const auto& one) { return one.id() == id; });
    require(found != belongings.end(), notOwned);
    return found;
}

}  // namespace

int skillPoints(StaticData& data, const saved::Role& role) {
    const auto* purchase = data.find("t_role_mp", role.skill_point_purchases());
    return purchase ? (*purchase)["f_max"] : data.constant(Constant::firstSkillPoints);
}

// Compares ids, and 0 in a general's equipment marks an empty place, so ask with the id of a real
// item.
const saved::General* wearerOf(const saved::Role& role, int64_t itemId) {
    for (const auto& general : role.generals()) {
        if (std::ranges::count(general.equipment(), itemId)) return &general;
    }
    return nullptr;
}

// `before` copies `state`, so it must stay declared after it. The copy is made once the state is
// up to date, so recovered stamina and a new day do not count as changes made by the request.
Player::Player(World& world, saved::Role stored)
    : world(world), data(world.data), state(broughtUpToDate(world, std::move(stored))), before(state) {}

int Player::secondsToStamina() const {
    return world.secondsUntil(state.stamina_since() + data.constant(Constant::staminaSeconds));
}

int Player::itemCount(int model) const {
    const auto stack = std::ranges::find(state.items(), model, &saved::Item::model);
    return stack == state.items().end() ? 0 : stack->count();
}

saved::General& Player::general(int64_t id) { return *withId(*state.mutable_generals(), id, Prompt::noSuchGeneral); }

saved::Item& Player::item(int64_t id) { return *withId(*state.mutable_items(), id, Prompt::noSuchItem); }

void Player::payCoins(int64_t price) { state.set_coins(minus(state.coins(), price, Prompt::tooFewCoins)); }

void Player::payIngots(int64_t price) { state.set_ingots(minus(state.ingots(), price, Prompt::tooFewIngots)); }

void Player::payStamina(int64_t cost) { state.set_stamina(minus(state.stamina(), cost, Prompt::tooLittleStamina)); }

void Player::payItems(int model, int count) {
    // Without this, paying 0 of a model he does not own would pass minus() and then write through
    // the end of the list. For a count above 0, minus() makes sure that the stack exists.
    if (count == 0) return;
    const int left = minus(itemCount(model), count, Prompt::tooFewItems);
    const auto stack = std::ranges::find(*state.mutable_items(), model, &saved::Item::model);
    stack->set_count(left);
    if (left == 0) removeItem(stack->id());
}

void Player::give(const Reward& reward) {
    if (isEmpty(reward)) return;
    switch (reward.kind) {
        case Reward::Kind::currency: addCurrency(reward.id, reward.count); break;
        case Reward::Kind::item: addItems(reward.id, reward.count); break;
        case Reward::Kind::general:
            for (int given = 0; given < reward.count; ++given) addGeneral(reward.id);
            break;
    }
}

void Player::give(const Rewards& rewards) {
    for (const auto& reward : rewards) give(reward);
}

void Player::give(const Spoils& spoils) {
    addCurrency(Reward::coinId, spoils.coins);
    give(spoils.items);
    // The role first: his level limits theirs.
    addRoleExp(spoils.roleExp);
    for (auto& general : *state.mutable_generals()) {
        if (general.slot() > 0) addGeneralExp(general, spoils.generalExp);
    }
}

// Stamina given here may pass the recovery cap; its limit is mostHeld. An unknown id throws a
// plain error, not a Refusal.
void Player::addCurrency(int id, int amount) {
    switch (id) {
        case Reward::coinId: state.set_coins(plus(state.coins(), amount)); break;
        case Reward::ingotId: state.set_ingots(plus(state.ingots(), amount)); break;
        case staminaId: state.set_stamina(plus(state.stamina(), amount)); break;
        case roleExpId: addRoleExp(amount); break;
        default: throw std::runtime_error(fmt::format("there is no currency {}", id));
    }
}

// limits() follows the level, so the cost is taken off before the level rises, and the stamina
// comes from the new level's row. With rows asking 100 and then 150, 290 gathered goes up two
// levels and leaves 40. At the last level the experience stops at a full bar.
void Player::addRoleExp(int exp) {
    int gathered = plus(state.exp(), exp);
    while (gathered >= limits()["f_exp"] && data.find("t_role_level", state.level() + 1)) {
        gathered -= limits()["f_exp"];
        state.set_level(state.level() + 1);
        addCurrency(staminaId, limits()["f_add_sp"]);
    }
    state.set_exp(std::min(gathered, limits()["f_exp"]));
}

// His level stops at the role's f_pet_level, and experience beyond a full bar is lost. The full
// bar turns into a level at the first gain after that limit has risen.
void Player::addGeneralExp(saved::General& general, int exp) {
    const auto needed = [&] { return data.row("t_pet_uplevel", general.level())["f_need_exp"]; };
    int gathered = plus(general.exp(), exp);
    while (gathered >= needed() && general.level() < limits()["f_pet_level"]) {
        gathered -= needed();
        general.set_level(general.level() + 1);
    }
    general.set_exp(std::min(gathered, needed()));
}

// Equipment becomes one entry of count 1 for each piece, with its own id and level; other items
// share one stack per model. `count` must be 1 or more, as the last piece is added in any case.
saved::Item& Player::addItems(int model, int count) {
    auto& items = *state.mutable_items();
    const auto addEntry = [&](int held) {
        auto* item = items.Add();
        item->set_id(newId());
        item->set_model(model);
        item->set_count(held);
        item->set_level(1);
        return item;
    };
    if (itemType(data, model) == ItemType::equipment) {
        for (int piece = 1; piece < count; ++piece) addEntry(1);
        return *addEntry(1);
    }
    const auto found = std::ranges::find(items, model, &saved::Item::model);
    auto& stack = found == items.end() ? *addEntry(0) : *found;
    stack.set_count(plus(stack.count(), count));
    return stack;
}

saved::General& Player::addGeneral(int model) {
    auto& general = *state.add_generals() = newGeneral(data, model);
    // Must come after the assignment, which overwrites the whole general and leaves the id at 0.
    general.set_id(newId());
    return general;
}

void Player::addMonthCard(const Row& card) {
    state.set_month_card(card.key());
    // The end is the first day without the card. A card of 30 days added on day 100 ends on 130;
    // if one already runs to 110, the end moves to 140.
    state.set_month_card_ends_on(std::max(world.today(), state.month_card_ends_on()) + card["f_time"]);
}

void Player::addMail(const std::string& title, const std::string& sender, const std::string& text,
                     const Rewards& gifts) {
    auto& mail = *state.add_mails();
    mail.set_id(newId());
    mail.set_title(title);
    mail.set_sender(sender);
    mail.set_text(text);
    for (const auto& gift : gifts) {
        auto& attachment = *mail.add_attachments();
        attachment.set_kind(static_cast<int>(gift.kind));
        attachment.set_id(gift.id);
        attachment.set_count(gift.count);
    }
}

void Player::addMail(const Row& letter, const Rewards& gifts) {
    addMail(letter.text("f_title"), letter.text("f_sender"), letter.text("f_context"), gifts);
}

// Counts the deed twice, for the role's whole life and for today; the second count is dropped when
// a new day clears the record.
void Player::note(Deed deed, int times) {
    for (auto* merits : {state.mutable_merits(), today().mutable_merits()}) {
        auto& count = (*merits->mutable_deeds())[static_cast<int>(deed)];
        count = plus(count, times);
    }
}

void Player::removeItem(int64_t id) {
    auto& items = *state.mutable_items();
    items.erase(withId(items, id, Prompt::noSuchItem));
}

// The general holds only the ids of his equipment, while the pieces stay among the role's items,
// so erasing him leaves them unworn.
void Player::removeGeneral(int64_t id) {
    auto& generals = *state.mutable_generals();
    generals.erase(withId(generals, id, Prompt::noSuchGeneral));
}

// Items, generals and mails share this sequence: role 7 starts at 700001 and goes on with 700002.
// The ids must keep growing, since newGenerals() tells new generals by them.
int64_t Player::newId() {
    state.set_last_id(std::max(state.last_id(), state.id() * idsPerRole) + 1);
    return state.last_id();
}

}  // namespace kestal::server
