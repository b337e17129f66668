// Login rewards, sign-in, gift codes, the month card, the fund, and the list of activities.
// A claim names no day, so only one day is ever offered: the one that a claim would pay.
#include "modules/Modules.h"

namespace kestal::server {
namespace {

// These numbers go to the client as they stand, through the casts in listDays and fundState. The
// two lists number their states differently: claimed is 1 here but 3 for the fund, and 0 means
// claimable here but not due there, so one enum cannot stand in for the other.
enum class DayState { claimable = 0, claimed = 1, notDue = 2 };
enum class FundDayState { notDue = 0, claimable = 1, claimed = 3 };

constexpr int publisherLoginDays = 7;
constexpr int regionalLoginDays = 30;
constexpr int itemsPerDay = 3;
constexpr int thingsPerFundDay = 2;
constexpr int fundGivesItem = 1;
// The value of f_open_ui by which listActivities recognises the fund's entry.
constexpr int opensFund = 9;

// Builds one record for each day from 1 to `days`. With 7 days, 3 claimed and the next one due,
// days 1 to 3 are claimed, day 4 is claimable and days 5 to 7 are not due. Once `claimed` equals
// `days`, no record can be claimable, whatever `isNextDue` says.
template <class Message>
Message listDays(int days, int claimed, bool isNextDue) {
    Message answer;
    for (int day = 1; day <= days; ++day) {
        const bool isDue = isNextDue && day == claimed + 1;
        const auto state = day <= claimed ? DayState::claimed : isDue ? DayState::claimable : DayState::notDue;
        auto& record = *answer.add_activityinfos();
        record.set_activityid(day);
        record.set_state(static_cast<int>(state));
        record.set_type(0);
    }
    return answer;
}

void giveMoney(Player& player, const Row& day) {
    player.give(Rewards{Reward::coins(day["f_coin"]), Reward::ingots(day["f_ingot"])});
}

// Gives what the login and sign-in tables share, then fills the answer. The report comes last
// because it is handed just the player, not the rewards, so whatever else a day pays has to be
// given before this is called.
template <class Message>
Answer payDay(Player& player, const Row& day) {
    giveMoney(player, day);
    player.give(itemColumns(day, "f_item{}", "f_item{}_count", itemsPerDay));
    Message answer;
    reportRewards(player, answer);
    return answer;
}

// The length depends on the edition under which the store knows the role, so both the list and the
// claim ask here.
int loginDays(const Player& player) {
    const bool isRegional = player.world.store.editionOfRole(player.state.id()) == edition::regional;
    return isRegional ? regionalLoginDays : publisherLoginDays;
}

Answer listLoginDays(Player& player, const Req12001GetLoginRewardInfo&) {
    const int days = loginDays(player);
    const int claimed = player.state.login_rewards();
    const bool isDue = canClaimLoginReward(player);
    auto answer = listDays<Res12002LoginRewardInfo>(days, claimed, isDue);
    // `isDue` counts as 1: with 3 days claimed and the next one due this is 4, and after claiming
    // it stays 4 until the next is due. The minimum keeps the id inside the list if the stored
    // count is higher than the number of days.
    answer.set_todayid(std::min(claimed + isDue, days));
    return answer;
}

Answer claimLoginDay(Player& player, const Req12003RewardLoginReward&) {
    require(canClaimLoginReward(player), Prompt::alreadyClaimed);
    player.today().set_has_login_reward(true);
    // The count is raised before the row is read, because it then equals the key of the day being
    // paid: the first claim goes from 0 to 1 and reads row 1.
    player.state.set_login_rewards(player.state.login_rewards() + 1);
    const auto& day = player.data.row("t_activity_login", player.state.login_rewards());
    // Given ahead of payDay, which builds the answer and would otherwise report without this
    // general.
    player.give(Reward::general(day["f_pet"]));
    return payDay<Res12004RewardLoginReward>(player, day);
}

// The length of the list is the number of rows in the table, which must not be empty, as
// signInsOnShow divides by it.
int signInDays(const Player& player) { return static_cast<int>(player.data.rows("t_activity_sign").size()); }

/// The list starts over on the day after its last was claimed.
int signInsOnShow(const Player& player) {
    const int signedToday = player.state.today().has_signed_in();
    // Today's sign-in is taken out before the remainder and added back after it. With 30 rows and
    // 30 sign-ins, the last made today, this gives 29 % 30 + 1 = 30, a full list. The next day it
    // gives 30 % 30 + 0 = 0, a fresh one. A plain remainder would empty the list as soon as its
    // last day was claimed.
    return (player.state.sign_ins() - signedToday) % signInDays(player) + signedToday;
}

Answer listSignInDays(Player& player, const Req12005GetSignRewardInfo&) {
    // Before today's sign-in the number on show is less than the number of days, so there is a
    // next day to offer, even right after a full round.
    return listDays<Res12006SignRewardInfo>(signInDays(player), signInsOnShow(player), !player.today().has_signed_in());
}

Answer signIn(Player& player, const Req12007RewardSignReward&) {
    require(!player.today().has_signed_in(), Prompt::alreadyClaimed);
    // Both the flag and the count must change before signInsOnShow picks the row below. With 30
    // rows and the count going from 29 to 30, it gives row 30; with the flag still unset it would
    // give 0, which is not a day of the list.
    player.today().set_has_signed_in(true);
    player.state.set_sign_ins(player.state.sign_ins() + 1);
    return payDay<Res12008RewardSignReward>(player, player.data.row("t_activity_sign", signInsOnShow(player)));
}

Answer redeemGiftCode(Player& player, const Req12009RewardMediaCard& request) {
    std::string code;
    // Codes are compared in upper case with all white space dropped, so " ab 12c" becomes "AB12C".
    // A code in the table must be written that way to be found. The characters are read as
    // unsigned because isspace and toupper are undefined for negative values.
    for (const unsigned char typed : request.card()) {
        if (!std::isspace(typed)) code += static_cast<char>(std::toupper(typed));
    }
    const auto& gifts = player.data.rows("t_gift_code");
    const auto gift = std::ranges::find(gifts, code, [](const Row& row) { return row.text("f_code"); });
    require(gift != gifts.end(), Prompt::unknownGiftCode);
    // The role's list holds codes in their normalised form, so typing a used one with other
    // spacing or case does not make it new. Just this role's own list is looked at.
    require(std::ranges::count(player.state.gift_codes(), code) == 0, Prompt::giftCodeUsed);
    player.state.add_gift_codes(code);
    const auto prize = Reward::item((*gift)["f_item_id"], (*gift)["f_count"]);
    player.give(prize);

    Res12010RewardMediaCard answer;
    answer.set_result(true);
    *answer.mutable_changeitem() = changedItems(player);
    *answer.mutable_additem() = rewardLines(player.data, {prize});
    return answer;
}

// Answers both the query and the claim. After a claim it is built from the changed player, so the
// flag for a waiting reward is already off.
Answer monthCardState(const Player& player) {
    // The whole days still covered after today. The end day itself is not covered: with today 100
    // and an end on day 105, 4 days remain besides the rest of today.
    const int laterDays = player.state.month_card_ends_on() - player.world.today() - 1;
    Res12012MonthCardInfo answer;
    answer.set_count(static_cast<int>(player.data.rows("t_month_card").size()));
    // The state may still hold the id of a card that has run out, so the type is sent as 0 unless
    // the card is valid.
    answer.set_monthcardtype(player.hasMonthCard() ? player.state.month_card() : 0);
    // Worked out in 64 bits, since a far end day times the seconds of a day can exceed an int. An
    // end in the past gives a negative number, which the clamp turns into 0 before the cast.
    const int64_t seconds = int64_t{laterDays} * secondsPerDay + player.world.secondsToMidnight();
    answer.set_lasttime(static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max())));
    answer.set_canreward(canClaimMonthCard(player));
    reportMoney(player, answer);
    *answer.mutable_changeitem() = changedItems(player);
    return answer;
}

Answer describeMonthCard(Player& player, const Req12011GetMonthCardInfo&) { return monthCardState(player); }

Answer claimMonthCard(Player& player, const Req12015RewardMonthCard& request) {
    // The id must be that of the card he holds now, so the row read below is the one he owns and
    // not one the request picked.
    require(player.hasMonthCard() && request.monthcardid() == player.state.month_card(), Prompt::needsMonthCard);
    require(canClaimMonthCard(player), Prompt::alreadyClaimed);
    player.today().set_has_month_card_reward(true);
    const auto& card = player.data.row("t_month_card", request.monthcardid());
    player.give(Rewards{Reward::coins(card["f_reward_coin"]), Reward::ingots(card["f_reward_ingot"]),
                        Reward::item(card["f_reward_item_id"], card["f_reward_item_count"])});
    return monthCardState(player);
}

// The sale runs for a fixed time from the creation of the role, so each role has its own deadline.
// Zero or less means that it is over.
int fundSaleSecondsLeft(const Player& player) {
    return player.world.secondsUntil(player.state.created_at() + player.data.constant(Constant::fundSaleSeconds));
}

FundDayState fundDayState(const Player& player, int day) {
    const auto& role = player.state;
    if (day <= role.fund_rewards()) return FundDayState::claimed;
    // The day of purchase counts as the first. Bought on day 100, the fund has been owned for 3
    // days on day 102. Without a purchase this is 0, so no day can be due.
    const int daysOwned = role.has_fund_bought_on() ? player.world.today() - role.fund_bought_on() + 1 : 0;
    // Days are claimed in order, but missed ones are not lost. With 3 days owned and 1 claimed,
    // day 2 is claimable and day 3 is not due until day 2 has been taken, which may be on the same
    // date.
    return day == role.fund_rewards() + 1 && day <= daysOwned ? FundDayState::claimable : FundDayState::notDue;
}

Answer fundState(const Player& player) {
    Res12014FundInfo answer;
    answer.set_shopid(player.data.constant(Constant::fundProduct));
    answer.set_isbuy(player.state.has_fund_bought_on());
    answer.set_buytime(fundSaleSecondsLeft(player));
    answer.set_buycount(player.world.store.timesSold(fundProduct(player.data)));
    for (const auto& day : player.data.rows("t_activity_fund")) {
        auto& record = *answer.add_rewards();
        record.set_day(day.key());
        record.set_iscan(static_cast<int>(fundDayState(player, day.key())));
    }
    reportRewards(player, answer);
    return answer;
}

Answer describeFund(Player& player, const Req12017FundInfo&) { return fundState(player); }

Answer claimFundDay(Player& player, const Req12019RewardFund&) {
    // The next day is one past the count of claimed ones. No such row means that the whole fund
    // has been paid out, which gets a different prompt from a day that is not due yet.
    const auto* day = player.data.find("t_activity_fund", player.state.fund_rewards() + 1);
    require(day, Prompt::alreadyClaimed);
    require(fundDayState(player, day->key()) == FundDayState::claimable, Prompt::notEarned);
    player.state.set_fund_rewards(day->key());
    giveMoney(player, *day);
    for (int thing = 1; thing <= thingsPerFundDay; ++thing) {
        const int id = day->at("f_reward_id_{}", thing);
        // Any type other than 1 is paid as a general, and then the count column is not read.
        const bool isItem = day->at("f_reward_type_{}", thing) == fundGivesItem;
        player.give(isItem ? Reward::item(id, day->at("f_reward_count_{}", thing)) : Reward::general(id));
    }
    return fundState(player);
}

Answer listActivities(Player& player, const Req12021GetActivityUI&) {
    // canBuyFund is also false for an owner, so the purchase is tested separately. An owner keeps
    // the entry, as he needs it to claim his days; it goes away for those who let the sale pass.
    const bool hasMissedFund = !player.state.has_fund_bought_on() && !canBuyFund(player);
    Res12016ActivityUI answer;
    for (const auto& activity : player.data.rows("t_activity")) {
        if (activity["f_open_ui"] == opensFund && hasMissedFund) continue;
        auto& record = *answer.add_infos();
        record.set_id(activity.key());
        record.set_title(activity.text("f_title"));
        record.set_icon(activity.text("f_icon"));
        record.set_context(activity.text("f_context"));
        record.set_level(activity.text("f_level"));
        record.set_openui(std::to_string(activity["f_open_ui"]));
        // An activity above the player's level is still listed, just marked as not usable.
        record.set_canuse(player.state.level() >= activity["f_need_level"]);
        record.set_text(activity.text("f_text"));
    }
    return answer;
}

}  // namespace

// Needs both a day without a claim and a day left in the list. Unlike the sign-in list, this one
// does not start over.
bool canClaimLoginReward(const Player& player) {
    return !player.state.today().has_login_reward() && player.state.login_rewards() < loginDays(player);
}

bool canClaimMonthCard(const Player& player) {
    return player.hasMonthCard() && !player.state.today().has_month_card_reward();
}

// The same constant that fundState sends as the shop id, in the text form by which the store
// counts sales.
std::string fundProduct(StaticData& data) { return std::to_string(data.constant(Constant::fundProduct)); }

bool canBuyFund(const Player& player) { return !player.state.has_fund_bought_on() && fundSaleSecondsLeft(player) > 0; }

void addActivity(Routes& routes) {
    routes.add(listLoginDays);
    routes.add(claimLoginDay);
    routes.add(listSignInDays);
    routes.add(signIn);
    routes.add(redeemGiftCode);
    routes.add(describeMonthCard);
    routes.add(claimMonthCard);
    routes.add(describeFund);
    routes.add(claimFundDay);
    routes.add(listActivities);
}

}  // namespace kestal::server
