/*
 * Sells the server-opening fund and shows the state of each day's payout. Entering the panel
 * requests the fund's info; its answer fills the view, credits what it carries to the game state
 * and then calls updateCallback. Answers about a payment only lead to a new request. The day cells
 * are made from the first answer that lists days, and later answers change just their states,
 * matched by position.
 */
#include "services/activities/KaifuJJPanel.h"

#include <chrono>

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/state/GameDataManager.h"
#include "core/ui/RewardCell.h"
#include "services/recharge/BuyProduct.h"

namespace kestal {
namespace {

namespace tag {
constexpr int buy = 20946;
constexpr int timeLeft = 20951;
constexpr int buyers = 20955;
constexpr int price = 21061;
constexpr int dayList = 20930;
constexpr int cellTemplate = 20917;
constexpr int close = 20944;

constexpr int day = 20929;
constexpr int claim = 20918;
constexpr int claimedMark = 20949;
constexpr RewardCell rewards[] = {{21004, 21007, 21008, 21009}, {21014, 21015, 21016, 21017}};
}  // namespace tag

constexpr auto productName = "开服基金";

// These are values of iscan. Any other number passes through the cast and matches neither name,
// which leaves the claim button off and the mark hidden.
enum class FundRewardState { claimable = 1, claimed = 3 };
/// Any higher type is a general.
enum FundRewardType { FundRewardNone = 0, FundRewardItem = 1 };

// Each slot has a type, an id and a count at the same index. The count is used for items only, a
// general is added once, and a slot of type 0 is empty. A day without a row is logged and pays
// nothing.
RewardList payoutOf(int day) {
    RewardList rewards;
    const auto* payout = SqliteHelper::getInstance()->getFundValueWithIndex(day);
    if (!payout) {
        log::warning("the fund has no day {}", day);
        return rewards;
    }
    for (int i = payout->f_reward_type.first; i <= payout->f_reward_type.last; ++i) {
        if (payout->f_reward_type[i] == FundRewardItem) {
            rewards.item(payout->f_reward_id[i], payout->f_reward_count[i]);
        } else if (payout->f_reward_type[i] > FundRewardNone) {
            rewards.general(payout->f_reward_id[i]);
        }
    }
    return rewards.coins(payout->f_coin).ingots(payout->f_ingot);
}

/// "2天5时"
std::string daysAndHoursText(int seconds) {
    using namespace std::chrono;
    // Rounds down to whole hours before splitting them: 190800 seconds are 53 hours, which gives 2
    // days and 5 hours. Anything under an hour shows as 0 days and 0 hours.
    const auto whole = duration_cast<hours>(std::chrono::seconds(seconds));
    return std::to_string(whole / days(1)) + "天" + std::to_string((whole % days(1)).count()) + "时";
}

}  // namespace

class KaifuJJItem : public RowWidget {
public:
    static KaifuJJItem* create(Widget* cell) { return make<KaifuJJItem>(cell); }

    void setIndex(int day) {
        widget<Label>(tag::day)->setNumber(day);
        widget(tag::claim)->onTap(this, &KaifuJJItem::buttonHandler);
        showRewards(this, tag::rewards, payoutOf(day));
    }

    void setState(FundRewardState state) {
        widget(tag::claim)->setEnabled(state == FundRewardState::claimable);
        widget(tag::claimedMark)->setVisible(state == FundRewardState::claimed);
    }

private:
    void buttonHandler(Widget* sender) {
        // The request is sent empty, so it does not say which day's button was tapped.
        acknowledgeTap(sender);
        sendRequest(code::reqRewardFund, Req12019RewardFund());
    }
};

bool KaifuJJPanel::init() {
    if (!initWithLayout("Fund.ExportJson", PanelId::none, tag::close)) return false;
    dayList = widget<ListView>(tag::dayList);
    cellTemplate = park(widget(tag::cellTemplate));
    // Kept in a member because buttonHandler passes the same number to the purchase that the label
    // shows here.
    fundPrice = constantValue(constant::fundPrice);
    widget<Label>(tag::price)->setNumber(fundPrice);
    widget<Label>(tag::buyers)->setText("0人");
    // Buying has to wait for the fund's info, which supplies both isbuy and the shopid that the
    // purchase needs.
    widget(tag::buy)->setEnabled(false);
    wire({tag::buy}, &KaifuJJPanel::buttonHandler);
    listen(this, {code::resFundInfo, code::resGoogleBuyFinish, code::resFreshRecharge}, &KaifuJJPanel::requestHandler);
    return true;
}

void KaifuJJPanel::onEnter() {
    PopUpPanel::onEnter();
    requestUpdate();
}

void KaifuJJPanel::requestUpdate() { sendRequest(code::reqFundInfo, Req12017FundInfo()); }

void KaifuJJPanel::requestHandler(const Answer& answer) {
    // Once the payment has been credited, the fund can show what was bought.
    if (answer.msgCode != code::resFundInfo) return requestUpdate();
    fundInfo = answer.as<Res12014FundInfo>();
    updateShow();
    auto& data = gameData();
    data.add_ingot(fundInfo.ingot());
    data.add_coin(fundInfo.coin());
    data.updateItems(fundInfo.changeitem());
    data.updatePets(fundInfo.changepet());
    // Comes after the credits, so that a listener reading the game state finds the new amounts.
    if (updateCallback) updateCallback();
}

void KaifuJJPanel::updateShow() {
    // An answer without days leaves cells empty, and the next answer tries again. Once made, the
    // cells keep their day and gifts.
    if (cells.empty()) listDays();
    widget<Label>(tag::timeLeft)->setText(daysAndHoursText(fundInfo.buytime()));
    widget(tag::buy)->setEnabled(fundInfo.isbuy() == 0);
    widget<Label>(tag::buyers)->setText(std::to_string(fundInfo.buycount()) + "人");
    // The cells date from an earlier answer, so its length may differ from this one's; the shorter
    // of the two sets the limit. Cell i takes the state of entry i, which relies on the days
    // keeping their order.
    for (int i = 0; i < std::min<int>(cells.size(), fundInfo.rewards_size()); ++i) {
        const auto state = static_cast<FundRewardState>(fundInfo.rewards(i).iscan());
        cells[i]->setState(state);
        // Runs for every claimable day in turn, so with several of them the last one is revealed
        // last.
        if (state == FundRewardState::claimable) dayList->reveal(cells[i]);
    }
}

void KaifuJJPanel::listDays() {
    for (const auto& entry : fundInfo.rewards()) {
        // The vector holds plain pointers to cells that are also in dayList. Clearing the list
        // alone would leave updateShow working on stale ones.
        auto* cell = cells.emplace_back(KaifuJJItem::create(cellTemplate->clone()));
        cell->setIndex(entry.day());
        dayList->append(cell);
    }
}

void KaifuJJPanel::buttonHandler(Widget*) {
    audio::playEffect(sound::click);
    buyProduct(std::to_string(fundInfo.shopid()), productName, fundPrice, productName);
}

}  // namespace kestal
