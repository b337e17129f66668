/*
 * Runs the tower's screen. Each entry asks the server for the state of the climb; the answer is
 * stored in towerInfo by showClimb, which redraws the figures, buffs, offers and floor rewards
 * from it. Button taps check their conditions against that stored state and then send a request or
 * open a panel. The answers return through requestHandler, where a granted fight passes the
 * floor's data to the battle context. That context also tells, on a later visit, whether a victory
 * is still to be celebrated.
 */
#include "battle/tower/PaTaScene.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "battle/BattleStart.h"
#include "battle/tower/GetRewardPanel.h"
#include "battle/tower/TowerPanels.h"
#include "core/data/Constants.h"
#include "core/sdk/CommonSdk.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Purses.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 1276;
constexpr int coins = 1277;
constexpr int ingots = 1278;
constexpr int myPower = 799;
constexpr int defendersPower = 803;
constexpr int levelUpImage = 808;
constexpr int floor = 817;
constexpr int failuresLeft = 875;
constexpr int fight = 828;
constexpr int reset = 829;
constexpr int autoFight = 830;
constexpr int buyFailure = 1429;

constexpr int roleExp = 863;
constexpr int generalExp = 865;
constexpr int rewardCoins = 866;
constexpr RewardCell rewards[] = {{869, 872, 920, 1213}, {871, 874, 922, 1215}};

constexpr int stars = 835;
constexpr int offers[PaTaScene::offerCount] = {844, 845, 846};
// offerBuff turns a tapped tag into its place in this array, so the order must match that of the
// other offer arrays.
constexpr int offerButtons[PaTaScene::offerCount] = {850, 852, 853};
constexpr int offerPrices[PaTaScene::offerCount] = {854, 856, 857};
constexpr int offerTexts[PaTaScene::offerCount] = {858, 859, 860};
constexpr int buffList = 1126;
constexpr int buffTemplate = 1127;
constexpr int noBuffsHint = 1128;
constexpr int buffText = 838;
}  // namespace tag

constexpr float levelUpDelay = 1;
constexpr float levelUpSeconds = 0.5f;
constexpr Vec2 levelUpFrom{198, 206};
constexpr Vec2 levelUpTo{198, 118};

TowerBuffValue* buffWithId(int id) {
    auto* buff = SqliteHelper::getInstance()->getTowerBuffValueWithIndex(id);
    if (!buff) log::warning("there is no tower buff {}", id);
    return buff;
}

// A context of "HP" with 10 percent reads "HP+10%".
std::string buffText(const TowerBuffValue& buff) { return fmt::format("{}+{}%", buff.f_context, percentOf(buff)); }

/// What the constants from `first` to `last` ask after so many purchases; nothing outside them.
int listedPrice(int first, int last, std::int64_t purchases) {
    // The prices must be consecutive constants. If they ran from 40 to 44, 2 purchases would read
    // constant 42, and 5 would give 0. Testing the range first also keeps the cast from cutting
    // off a large number.
    return purchases >= 0 && purchases <= last - first ? constantValue(first + static_cast<int>(purchases)) : 0;
}

void toast(int constantId) { GlobalMessage::showMessage(constantText(constantId)); }

/// A buff that the player owns.
class AddListItem : public RowWidget {
public:
    /// Null for an unknown buff.
    static AddListItem* create(Widget* row, int buffId) { return make<AddListItem>(row, buffId); }
    bool init(Widget* row, int buffId) {
        const auto* buff = buffWithId(buffId);
        // The buff is looked up first, so an unknown one makes no row.
        if (!buff || !RowWidget::init(row)) return false;
        content->widget<Label>(tag::buffText)->setText(buffText(*buff));
        return true;
    }
};

}  // namespace

bool PaTaScene::init() {
    if (!initWithLayout("huodong.ExportJson", SceneId::none, tag::back)) return false;
    buffRowTemplate = park(widget(tag::buffTemplate));
    wire({tag::fight, tag::reset, tag::autoFight, tag::buyFailure}, &PaTaScene::buttonHandler);
    for (const int button : tag::offerButtons) wire({button}, &PaTaScene::buttonHandler);
    // Shows the money already known, without waiting for the server.
    updateMoney();
    listen(this, {code::resTowerInfo, code::resAutoFightReward, code::resCheckTowerFightStart},
           &PaTaScene::requestHandler);
    return true;
}

void PaTaScene::onEnter() {
    BaseUIScene::onEnter();
    // The figures are asked for on each entry, so a return from battle shows the new state.
    requireInfo();
}

void PaTaScene::requireInfo() { sendRequest(code::reqGetTowerInfo, Req16001GetTowerInfo()); }

// What is shown.

void PaTaScene::showClimb(const Res16002TowerInfo& info) {
    // Stored first, because both calls below read towerInfo and not the argument.
    towerInfo = info;
    initializeGUI();
    setLevelJiangLi();
}

void PaTaScene::initializeGUI() {
    widget<Label>(tag::myPower)->setNumber(towerInfo.actfightpower());
    widget<Label>(tag::defendersPower)->setNumber(towerInfo.deffightpower());
    widget<Label>(tag::floor)->setNumber(towerInfo.level());
    widget<Label>(tag::failuresLeft)->setNumber(towerInfo.lastfaildcount());
    widget<Label>(tag::stars)->setNumber(towerInfo.starcount());
    updateBuffList();
    updateBuyBuffBtns();
    // The delay lets the new figures be seen before the image moves.
    after(levelUpDelay, &PaTaScene::playUpLevel);
}

void PaTaScene::updateBuffList() {
    auto* buffList = widget<ListView>(tag::buffList);
    // Each answer brings the full list of buffs, so the old rows go first.
    buffList->clear();
    for (const int id : towerInfo.buffidlist()) buffList->append(AddListItem::create(buffRowTemplate->clone(), id));
    widget(tag::noBuffsHint)->setVisible(buffList->rows().empty());
}

void PaTaScene::updateBuyBuffBtns() {
    const int ids[] = {towerInfo.buttonbuffid1(), towerInfo.buttonbuffid2(), towerInfo.buttonbuffid3()};
    const int canUse[] = {towerInfo.buttoncanuse1(), towerInfo.buttoncanuse2(), towerInfo.buttoncanuse3()};
    for (int i = 0; i < offerCount; ++i) {
        // The buff is kept for offerBuff, which passes it to the purchase panel. An unknown id
        // leaves null here and hides the whole offer.
        const auto& buff = offerBuffs[i] = buffWithId(ids[i]);
        widget(tag::offers[i])->setVisible(buff.get() != nullptr);
        if (!buff) continue;
        widget<Label>(tag::offerTexts[i])->setText(buffText(*buff));
        widget<Label>(tag::offerPrices[i])->setNumber(buff->f_star);
        // An offer that cannot be used keeps its text and price and loses only its button.
        widget(tag::offerButtons[i])->setVisible(canUse[i] != 0);
    }
}

void PaTaScene::setLevelJiangLi() {
    floorValue = SqliteHelper::getInstance()->getTowerValueWithIndex(towerInfo.level());
    if (!floorValue) log::warning("there is no floor {}", towerInfo.level());
    // Takes the column as a pointer to a member, so that one rule serves all three labels: on an
    // unknown floor they are emptied and do not keep the last floor's sums.
    const auto showSum = [this](int label, int TowerValue::*column) {
        widget<Label>(label)->setText(floorValue ? std::to_string(*floorValue.*column) : "");
    };
    showSum(tag::roleExp, &TowerValue::f_reward_exp);
    showSum(tag::generalExp, &TowerValue::f_reward_pet_exp);
    showSum(tag::rewardCoins, &TowerValue::f_reward_coin);

    std::vector<Reward> items;
    if (floorValue) {
        const auto& ids = floorValue->f_reward_item_id;
        // The bounds are inclusive, and the count is read at the same index as the item.
        for (int i = ids.first; i <= ids.last; ++i) {
            items.push_back(Reward::item(ids[i], floorValue->f_reward_item_count[i]));
        }
    }
    showRewards(layout, tag::rewards, items, RewardCell::Count::timesAlways);
}

void PaTaScene::updateMoney() { showPurses(layout, tag::coins, tag::ingots); }

void PaTaScene::playUpLevel() {
    BattleContext& lastBattle = gameData();
    if (lastBattle.fightType != FightTypeTower || !lastBattle.fightWin) return;
    upLevelAnimate();
    // The victory is used up here, or the next answer with tower info would play it again.
    lastBattle.fightType = FightTypeNone;
    lastBattle.fightWin = false;
}

void PaTaScene::upLevelAnimate() {
    auto* levelUpImage = widget(tag::levelUpImage);
    // A move still under way is stopped before the image is put back at its start; from there it
    // travels 88 units along y in half a second.
    levelUpImage->stopActions();
    levelUpImage->setPosition(levelUpFrom);
    levelUpImage->run(act::moveTo(levelUpSeconds, levelUpTo));
}

// What the player does.

void PaTaScene::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    switch (sender->tag()) {
        case tag::fight: return requestFight();
        case tag::reset: return offerReset();
        case tag::autoFight: return offerAutoFight();
        case tag::buyFailure: return offerFailure();
        // Only the offer buttons are left here, since init wires no others to this handler.
        default: return offerBuff(sender->tag());
    }
}

void PaTaScene::requestFight() {
    if (towerInfo.isfull() != 0) return toast(constant::towerTopReachedText);
    sendRequest(code::reqCheckTowerFightStart, Req16009CheckFightStart());
}

void PaTaScene::offerReset() {
    // Negative while free resets remain. With 1 free and 2 paid ones, a count of 0 gives -1 and a
    // price of 0, counts of 1 and 2 give the first and second price, and 3 is refused below.
    const auto paidResets = std::int64_t{towerInfo.resetcount()} - constantValue(constant::towerFreeResets);
    if (paidResets >= constantValue(constant::towerPaidResets)) return toast(constant::towerNoResetsText);
    const int price = listedPrice(constant::firstTowerResetPrice, constant::secondTowerResetPrice, paidResets);
    openPurchase(PaTaResetPanel::create(price));
}

void PaTaScene::offerAutoFight() {
    if (towerInfo.ismonthcard() == 0) return toast(constant::towerNeedsMonthCardText);
    // The automatic climb goes up to the best floor reached, so it is offered only from below: at
    // floor 20 with a best of 20 it is refused.
    if (towerInfo.maxlevel() <= towerInfo.level()) return toast(constant::towerAtBestFloorText);
    openPanel(PaTaAutoPanel::create(towerInfo.maxlevel()));
}

void PaTaScene::offerFailure() {
    // The number bought so far is also the place in the price list, so the first purchase asks the
    // first price.
    const int bought = towerInfo.buyfaildcount();
    if (bought >= constantValue(constant::towerFailurePurchases)) return toast(constant::towerNoFailurePurchasesText);
    const int price = listedPrice(constant::firstTowerFailurePrice, constant::lastTowerFailurePrice, bought);
    openPurchase(PataBuyCount::create(price));
}

void PaTaScene::offerBuff(int buttonTag) {
    // Tag 852 gives 1, the second offer. The search cannot fail, as only the tags in the array
    // lead here.
    const auto offer = std::ranges::find(tag::offerButtons, buttonTag) - tag::offerButtons;
    openPanel(PataBuyUpBufferPanel::create(offerBuffs[offer].get(), towerInfo.starcount()));
}

void PaTaScene::openPurchase(RechargeLinkPanel* panel) {
    // The callback is set only on a panel that did open; it leads through the alert to the
    // recharge screen.
    if (openPanel(panel)) panel->setCZCallBack([this] { chognzhiAlertPanel(); });
}

void PaTaScene::chognzhiAlertPanel() {
    if (auto* alert = openPanel(PataCZAlert::create())) alert->setCZCallBack(scenes::showRecharge);
}

// What the server answers.

void PaTaScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resTowerInfo: return receiveInfo(answer.as<Res16002TowerInfo>());
        case code::resAutoFightReward: return finishAutoFight(answer.as<Res16006AutoFightReward>());
        case code::resCheckTowerFightStart: return startFight(answer.as<Res16008CheckFightStart>());
    }
}

void PaTaScene::receiveInfo(const Res16002TowerInfo& info) {
    showClimb(info);
    // The answer carries a change that is added to the ingots, so the purses are redrawn after it.
    gameData().add_ingot(info.changeingot());
    updateMoney();
}

void PaTaScene::finishAutoFight(const Res16006AutoFightReward& autoReward) {
    const auto& reward = autoReward.reward();
    showClimb(autoReward.towerinfo());
    openPanel(GetRewardPanel::create(reward));

    auto& data = gameData();
    // Compared before setRoleInfo replaces the old level, or a rise could no longer be seen.
    if (reward.roleinfo().level() > data.getRoleInfo()->level()) CommonSdk::getInstance()->roleUpLevel();
    data.updateItems(reward.changeitems());
    data.updatePets(reward.changepets());
    data.setRoleInfo(reward.roleinfo());
    updateMoney();
    // Called directly, because playUpLevel answers only to a battle won, and this climb set no
    // such mark.
    upLevelAnimate();
}

void PaTaScene::startFight(const Res16008CheckFightStart& permission) {
    BattleContext& context = gameData();
    // Stored even when the fight is refused.
    context.lastTowerFightStart = permission;
    if (permission.canfight() != fightGranted) return;
    // The star times, the name and the background come from the floor's row.
    if (!floorValue) return log::warning("a fight was granted on an unknown floor");

    context.towerLevel = towerInfo.level();
    context.star1Time = floorValue->f_star_time_1;
    context.star2Time = floorValue->f_star_time_2;
    context.star3Time = floorValue->f_star_time_3;
    // Or a preview that is left would pass an earlier battle's victory off as this floor's.
    context.fightWin = false;
    // The rival is set before the battle starts, under the name that the floor's row gives.
    setRival(floorValue->f_name, permission);
    startBattle(FightTypeTower, FightReturnScene::tower, floorValue->f_backgroud, permission);
}

}  // namespace kestal
