// The four shops. A slot's id is its row of t_shop, so it is unique over all of them.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

constexpr int refreshableShop = 0;
constexpr int sellsCoins = 5;
constexpr int mostAtOnce = 999;

int boughtToday(const Player& player, const Row& slot) {
    return valueAt(player.state.today().shop_purchases(), slot.key());
}

// A negative f_day_max means no limit, and 0 means that the slot cannot be bought at all. With a
// limit of 5 and 3 bought today, a count of 2 still fits and a count of 3 does not. The default
// count asks whether one more is possible.
bool canBuy(const Player& player, const Row& slot, int count = 1) {
    return slot["f_day_max"] < 0 || boughtToday(player, slot) + count <= slot["f_day_max"];
}

MsgBeanShopItem slotRecord(const Player& player, const Row& slot) {
    MsgBeanShopItem record;
    record.set_shopid(slot.key());
    record.set_type(slot["f_type"]);
    record.set_itemid(slot["f_item_id"]);
    record.set_oncesum(slot["f_once_sum"]);
    record.set_price(slot["f_price"]);
    record.set_daymaxsum(slot["f_day_max"]);
    record.set_daysum(boughtToday(player, slot));
    record.set_iscanbuy(canBuy(player, slot));
    return record;
}

void restock(Player& player) {
    auto& shop = *player.state.mutable_shop();
    shop.clear_slots();
    auto pool = player.data.rowsWhere("t_shop", "f_shop", refreshableShop);
    // Draws by weight without putting back: each chosen slot leaves the pool, so none shows up
    // twice. The shop stays shorter than shopSlots when the pool runs dry.
    while (shop.slots_size() < player.data.constant(Constant::shopSlots) && !pool.empty()) {
        const Row* slot = player.world.dice.pick(pool, [](const Row* row) { return (*row)["f_weight"]; });
        std::erase(pool, slot);
        shop.add_slots(slot->key());
        // A slot that is drawn starts with a fresh daily allowance, even if it was sold out a
        // moment ago. The slots that were not drawn keep their counts.
        player.today().mutable_shop_purchases()->erase(slot->key());
    }
}

Answer refreshableSlots(const Player& player) {
    Res5002ShopListInfo answer;
    for (const int slot : player.state.shop().slots()) {
        *answer.add_shoplist() = slotRecord(player, player.data.row("t_shop", slot));
    }
    answer.set_nextrefreshtime(player.world.secondsUntil(player.state.shop().free_refresh_at()));
    answer.set_ingot(ingotChange(player));
    return answer;
}

Answer describeShop(Player& player, const Req5001ShopListInfo&) {
    // The first look at the shop fills it at no cost and leaves the time of the next free refresh
    // alone.
    if (player.state.shop().slots().empty()) restock(player);
    return refreshableSlots(player);
}

Answer refresh(Player& player, const req5005RefrushShop&) {
    auto& shop = *player.state.mutable_shop();
    // Only a free refresh moves the timer. With an interval of 3600 seconds, a free refresh at
    // 1000 makes the next one free at 4600, and paying for one at 2000 leaves that time as it is.
    if (player.world.now() >= shop.free_refresh_at()) {
        shop.set_free_refresh_at(player.world.now() + player.data.constant(Constant::shopRefreshSeconds));
    } else {
        player.payIngots(player.data.constant(Constant::shopRefreshPrice));
    }
    restock(player);
    return refreshableSlots(player);
}

Answer buy(Player& player, const Req5003ShopBuy& request) {
    const int count = request.sum();
    const auto* found = player.data.find("t_shop", request.shopid());
    // The bounds on the count come before any arithmetic with it: a negative count would turn the
    // price around, and a huge one could overflow the sums below.
    require(found && count > 0 && count <= mostAtOnce, Prompt::badRequest);
    const auto& slot = *found;
    // The fixed shops show all their slots to everybody, but a slot of the refreshable shop must
    // be among those drawn for this player.
    const bool isOnShow =
        slot["f_shop"] != refreshableShop || std::ranges::count(player.state.shop().slots(), slot.key());
    require(isOnShow && canBuy(player, slot, count), Prompt::soldOut);

    // Widened before multiplying, since a price of 3,000,000 times 999 no longer fits in an int.
    player.payIngots(int64_t{slot["f_price"]} * count);
    // One purchase can hold several pieces: 3 purchases of 10 give 30 pieces. The daily count and
    // the sum in the answer are in purchases, not pieces.
    const int pieces = slot["f_once_sum"] * count;
    player.give(slot["f_type"] == sellsCoins ? Reward::coins(pieces) : Reward::item(slot["f_item_id"], pieces));
    (*player.today().mutable_shop_purchases())[slot.key()] += count;

    Res5004ShopBuySuccess answer;
    answer.set_shopid(slot.key());
    answer.set_itemid(slot["f_item_id"]);
    answer.set_sum(count);
    // Asked after today's count went up, so it tells whether yet another one can be bought.
    answer.set_iscanbuy(canBuy(player, slot));
    answer.set_consume(ingotChange(player));
    answer.set_changecoin(coinChange(player));
    *answer.mutable_infos() = changedItems(player);
    return answer;
}

}  // namespace

void listFixedShops(const Player& player, Res1012RoleInfo& answer) {
    const std::array shops{answer.mutable_shoplisttype1(), answer.mutable_shoplisttype2(),
                           answer.mutable_shoplisttype3()};
    for (const auto& slot : player.data.rows("t_shop")) {
        // The fixed shops are numbered from 1, so shop 1 goes to index 0. The refreshable shop is
        // left out, because describeShop sends it with its own timer.
        if (slot["f_shop"] != refreshableShop) shops.at(slot["f_shop"] - 1)->Add(slotRecord(player, slot));
    }
}

void addShop(Routes& routes) {
    routes.add(describeShop);
    routes.add(refresh);
    routes.add(buy);
}

}  // namespace kestal::server
