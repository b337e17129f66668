#include "battle/arena/ArenaPanels.h"

#include "base/Log.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "core/net/HttpConnect.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int price = 2253;
constexpr int buysLeft = 2248;
constexpr int buy = 2006;
constexpr int closePurchase = 2009;

constexpr RewardCell giftCells[] = {{RewardCell::none, 1924, 1922, RewardCell::none},
                                    {RewardCell::none, 1934, 1936, RewardCell::none},
                                    {RewardCell::none, 1937, 1939, RewardCell::none}};
constexpr int claim = 1928;
constexpr int closeGift = 1940;

constexpr int firstTier = 1960;
constexpr int closeRules = 1944;
}  // namespace tag

std::string sumText(const std::string& name, int count) { return count > 0 ? name + "*" + std::to_string(count) : ""; }

}  // namespace

bool ArenaBuyCountPanel::init(int buysLeft) {
    if (!initWithButtons("acishu.ExportJson", tag::buy, tag::closePurchase)) return false;
    widget<Label>(tag::price)->setNumber(constantValue(constant::arenaFightPrice));
    widget<Label>(tag::buysLeft)->setNumber(buysLeft);
    return true;
}

void ArenaBuyCountPanel::confirm() { sendRequest(code::reqBuyArenaCount, Req10009BuyArenaCount()); }

bool AwardPanel::init() { return initWithButtons("award.ExportJson", tag::claim, tag::closeGift); }

void AwardPanel::updateShow(int coin, int ingot, int itemId, int itemCount) {
    const Reward gift[] = {Reward::coins(coin), Reward::ingots(ingot), Reward::item(itemId, itemCount)};
    showRewards(layout, tag::giftCells, gift, RewardCell::Count::timesFromTwo);
}

void AwardPanel::confirm() { sendRequest(code::reqGetArenaGift, Req10007GetArenaGift()); }

bool ShuomingPanel::init() {
    if (!initWithLayout("shuoming.ExportJson", PanelId::none, tag::closeRules)) return false;
    for (int id = arenaRewardId::first; id <= arenaRewardId::last; ++id) {
        widget<Label>(tag::firstTier + id - arenaRewardId::first)->setText(getRewardStr(id));
    }
    return true;
}

std::string ShuomingPanel::getRewardStr(int id) {
    const auto* tier = SqliteHelper::getInstance()->getArenaRewardValueWithIndex(id);
    if (!tier) {
        log::warning("there is no arena reward {}", id);
        return "";
    }
    const Reward item = Reward::item(tier->f_reward_item1, tier->f_reward_item1_count);
    return sumText("金币", tier->f_copper) + "," + sumText("元宝", tier->f_ingot) + "," +
           (item.count > 0 ? sumText(item.name, item.count) : item.name);
}

}  // namespace kestal
