// Stamina, the two timers, the red dots, and purchases with money: an order is issued, reported paid, then credited.
#include <rapidjson/document.h>

#include "modules/Modules.h"
#include "store/Secrets.h"

namespace kestal::server {
namespace {

constexpr int staminaPurchasesPerDay = 5;
constexpr int rechargeMail = 2;

Answer buyStamina(Player& player, const Req9001BuySp&) {
    // Does double duty as the count checked against the daily limit and as the offset of the
    // price: the first purchase of the day passes 0, the fifth and last passes 4.
    const int bought = player.today().stamina_purchases();
    require(bought < staminaPurchasesPerDay, Prompt::noneLeftToday);
    require(player.state.stamina() < player.data.constant(Constant::staminaCap), Prompt::staminaFull);
    player.payIngots(player.data.constant(Constant::firstStaminaPrice, bought));
    player.give(Reward{Reward::Kind::currency, staminaId, player.data.constant(Constant::staminaPerPurchase)});
    player.today().set_stamina_purchases(bought + 1);

    Res9002ChangeSp answer;
    answer.set_sp(player.state.stamina());
    answer.set_ingot(ingotChange(player));
    answer.set_ingotbuycount(bought + 1);
    return answer;
}

// The client's timers run fast in a sped-up battle, so asking changes nothing: only the server's clock does.
Answer reportDay(Player& player, const Req9003ResetDayCount&) {
    Res9004ChangeResetDayCount answer;
    answer.set_lastresettime(player.world.secondsToMidnight());
    answer.set_sp(player.state.stamina());
    return answer;
}

Answer reportStamina(Player& player, const Req9005RecoverAtt&) {
    Res9006RecoverResult answer;
    answer.set_lastcalltime(player.secondsToStamina());
    answer.set_sp(player.state.stamina());
    return answer;
}

Answer reportRedDots(Player& player, const Req9007GetRedPoint&) {
    Res9008RedPoint answer;
    answer.set_ismailredpoint(isMailWaiting(player));
    answer.set_isachieveredpoint(canClaimAchievement(player));
    answer.set_isloginredpoint(canClaimLoginReward(player));
    answer.set_issignredpoint(!player.today().has_signed_in());
    // Stays set until some money has been credited; credit is what raises this total.
    answer.set_isfirstrecharge(player.state.money_paid() == 0);
    answer.set_ismonthcard(canClaimMonthCard(player));
    answer.set_istowerfight(isTowerWaiting(player));
    answer.set_isarena(isArenaWaiting(player));
    return answer;
}

MsgBeanRechargeActivityInfo tierRecord(StaticData& data, const Row& tier) {
    MsgBeanRechargeActivityInfo record;
    record.set_title(tier.text("f_context"));
    record.set_context(tier.text("f_context"));
    record.set_ingot(tier["f_money"]);
    fillRewardSlots(record, "reward", rewardGroup(data, tier["f_reward_group"]));
    return record;
}

Answer listRechargeTiers(Player& player, const Req9013GetRechargeActivityInfo&) {
    Res9014RechargeActivityInfo answer;
    answer.set_isfirst(player.state.money_paid() == 0);
    // These point into the answer, so adding through them fills its three lists directly.
    const std::array tabs{answer.mutable_activitylist1(), answer.mutable_activitylist2(),
                          answer.mutable_activitylist3()};
    for (const auto& tier : player.data.rows("t_recharge_reward")) {
        // Tabs are numbered from 1: f_tab 1 goes to index 0. With a tab outside 1 to 3, at()
        // throws instead of writing past the array.
        tabs.at(tier["f_tab"] - 1)->Add(tierRecord(player.data, tier));
    }
    return answer;
}

Answer listProducts(Player& player, const Req9017GetGoogleShopList&) {
    // Only the first row of the table is put on show, whereas deliver accepts the product id of
    // any of its rows.
    const auto& card = player.data.rows("t_month_card").at(0);
    Res9018GoogleShopList answer;
    answer.set_ismonthcard(player.hasMonthCard());
    answer.set_monthmoney(card["f_buy_ingot"]);
    answer.set_monthcontext(player.data.text(Constant::monthCardText));
    answer.set_monthgoogleid(card.text("f_product_id"));
    answer.set_monthgooglename(card.text("f_name"));
    for (const auto& product : player.data.rows("t_product")) {
        auto& record = *answer.add_list();
        record.set_money(product["f_money"]);
        record.set_ingot(std::to_string(product["f_ingot"]));
        record.set_context(product.text("f_context"));
        record.set_googleid(product.text("f_product_id"));
        record.set_googlename(product.text("f_name"));
    }
    return answer;
}

// The first row with this product id wins, and null means that the table has none. Callers try one
// table after the other and rely on the null to move on.
const Row* findProduct(StaticData& data, std::string_view table, const std::string& product) {
    for (const auto& row : data.rows(table)) {
        if (row.text("f_product_id") == product) return &row;
    }
    return nullptr;
}

/// Returns the money that the product cost.
int deliver(Player& player, const std::string& product) {
    // Packs are tried first, then month cards, then the fund. Each branch hands over the goods and
    // returns their price in money, which credit adds to the total paid.
    if (const auto* pack = findProduct(player.data, "t_product", product)) {
        player.give(Reward::ingots((*pack)["f_ingot"]));
        return (*pack)["f_money"];
    }
    if (const auto* card = findProduct(player.data, "t_month_card", product)) {
        player.addMonthCard(*card);
        // For a month card this column is the price in money; listProducts sends the same one as
        // the card's money.
        return (*card)["f_buy_ingot"];
    }
    // An unknown product gives nothing and counts as 0 money, so credit leaves the total as it was
    // but still marks the order as credited.
    if (product != fundProduct(player.data)) return 0;
    // A fund that he already has keeps its first date, yet the price is returned all the same and
    // counts towards his total.
    if (!player.state.has_fund_bought_on()) player.state.set_fund_bought_on(player.world.today());
    return player.data.constant(Constant::fundPrice);
}

void credit(Player& player, const Store::Order& order) {
    // Read before deliver runs, because the tiers below need the total from both before and after
    // this order.
    const int paidBefore = player.state.money_paid();
    player.state.set_money_paid(paidBefore + deliver(player, order.product));
    player.world.store.markCredited(order.id);
    for (const auto& tier : player.data.rows("t_recharge_reward")) {
        // Mails just the tiers that this order crossed, those above the old total and up to the
        // new one. With 50 paid before and a product for 60, the total becomes 110: a tier of 50
        // is skipped as already reached, one of 100 is mailed, and one of 200 has to wait.
        if (tier["f_money"] <= paidBefore || tier["f_money"] > player.state.money_paid()) continue;
        player.addMail(player.data.row("t_mail", rechargeMail), rewardGroup(player.data, tier["f_reward_group"]));
    }
}

// The order is stored with the role but without a product. The product stays empty until
// recordPayment fills it in, and that emptiness is how recordPayment recognises an order not yet
// paid.
Answer issueOrder(Player& player, const Req9011GetRechargeOrder&) {
    Res9012GetRechargeOrder answer;
    answer.set_orderid(secrets::newToken());
    player.world.store.addOrder(answer.orderid(), player.state.id());
    return answer;
}

std::string orderIdIn(const std::string& receipt) {
    rapidjson::Document json;
    // The iterative parser keeps its stack on the heap, so a deeply nested receipt cannot exhaust
    // the call stack.
    json.Parse<rapidjson::kParseIterativeFlag>(receipt.c_str());
    // The check for an object has to come before FindMember, which may be called on objects only.
    // Broken JSON, a missing id and an id that is not a string all end in the same prompt.
    require(!json.HasParseError() && json.IsObject(), Prompt::orderNotPaid);
    const auto id = json.FindMember("orderId");
    require(id != json.MemberEnd() && id->value.IsString(), Prompt::orderNotPaid);
    return id->value.GetString();
}

// The receipt only names the order; what was bought is what the payment reported.
Answer settleReceipt(Player& player, const Req9019GoogleBuy& request) {
    // The search covers just the orders due to this player, so a receipt that names an unpaid
    // order, or somebody else's, finds nothing and is refused. The iterator found below points
    // into this list, which must therefore live until credit is done.
    const auto due = player.world.store.ordersDue(player.state.id());
    const auto order = std::ranges::find(due, orderIdIn(request.googlejson()), &Store::Order::id);
    require(order != due.end(), Prompt::orderNotPaid);
    credit(player, *order);

    Res9020GoogleBuyFinish answer;
    answer.set_ingot(ingotChange(player));
    answer.set_ismonth(player.hasMonthCard());
    return answer;
}

// Needs no receipt: it credits whatever is due, which may be nothing. The orders are credited
// first, so that the ingots and the month card in the answer include them. Unlike settleReceipt,
// it sends the ingots he now has, not the change.
Answer settlePayments(Player& player, const Req9021FreshRecharge&) {
    creditPaidOrders(player);
    Res9022FreshRecharge answer;
    answer.set_ingot(player.state.ingots());
    answer.set_ismonth(player.hasMonthCard());
    return answer;
}

}  // namespace

// True means that the payment is on record for this product, whether from this call or an earlier
// one. False means that the order is unknown, was paid for another product, or names something not
// on sale to this role.
bool recordPayment(World& world, const std::string& orderId, const std::string& product) {
    const auto order = world.store.order(orderId);
    if (!order) return false;
    // A report may arrive twice. An order already paid for pack A answers true to A again and
    // false to B, and in neither case is it marked a second time.
    if (!order->product.empty()) return order->product == product;

    // The fund depends on who is buying, so the role that owns the order is loaded to ask; other
    // products only have to be listed in one of the two tables.
    const bool isOnSale =
        product == fundProduct(world.data)
            ? canBuyFund(Player(world, world.store.loadRole(order->role)))
            : findProduct(world.data, "t_product", product) || findProduct(world.data, "t_month_card", product);
    // Nothing is handed over here. The goods follow when settleReceipt or creditPaidOrders runs
    // for the player.
    if (isOnSale) world.store.markPaid(orderId, product);
    return isOnSale;
}

void creditPaidOrders(Player& player) {
    // Each order is credited against the total that the one before it left, so no tier is mailed
    // twice: two orders of 60 go from 0 to 60, mailing a tier of 50, and then from 60 to 120,
    // mailing a tier of 100.
    for (const auto& order : player.world.store.ordersDue(player.state.id())) credit(player, order);
}

void addRole(Routes& routes) {
    routes.add(buyStamina);
    routes.add(reportDay);
    routes.add(reportStamina);
    routes.add(reportRedDots);
    routes.add(listRechargeTiers);
    routes.add(listProducts);
    routes.add(issueOrder);
    routes.add(settleReceipt);
    routes.add(settlePayments);
}

}  // namespace kestal::server
