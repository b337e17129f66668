/*
 * Joins the server's message about the card with that card's row in the local database, and sends
 * the claim for it. init fills in no values, so updateShow has to follow it; it also stores the id
 * that the claim sends.
 */
#include "services/recharge/YueKaUsingPanel.h"

#include <chrono>

#include "base/Log.h"
#include "core/app/Scenes.h"
#include "core/data/SqliteHelper.h"

namespace kestal {
namespace {

namespace tag {
constexpr int claim = 13471;
constexpr int recharge = 19713;
constexpr int picture = 14201;
constexpr int name = 13472;
constexpr int daysLeft = 13475;
constexpr int dailyIngots = 13479;
constexpr int takenMark = 13624;
constexpr int close = 505;
}  // namespace tag

}  // namespace

bool YueKaUsingPanel::init() {
    if (!initWithLayout("yueka2.ExportJson", PanelId::none, tag::close)) return false;
    wire({tag::claim}, &YueKaUsingPanel::claimHandler);
    widget(tag::recharge)->onTap([](Widget*) { scenes::showRecharge(); });
    return true;
}

void YueKaUsingPanel::updateShow(const Res12012MonthCardInfo& info) {
    monthCardId = info.monthcardtype();
    const auto* card = SqliteHelper::getInstance()->getYuekaValueWithIndex(monthCardId);
    // Without a row the picture, name and ingots stay blank, while the days and the claim button
    // depend on the message alone.
    if (!card) log::warning("there is no month card {}", monthCardId);
    widget<Image>(tag::picture)->setPicture(card ? card->f_icon : "");
    widget<Label>(tag::name)->setText(card ? card->f_name : "");
    widget<Label>(tag::dailyIngots)->setText(card ? std::to_string(card->f_reward_ingot) + "元宝" : "");

    const int remainingSeconds = info.lasttime();
    // Cuts off the part of a day: 200000 seconds show as 2 days, and less than 86400 as 0.
    const auto days = std::chrono::duration_cast<std::chrono::days>(std::chrono::seconds(remainingSeconds));
    widget<Label>(tag::daysLeft)->setText(std::to_string(days.count()) + "天");
    // The two conditions are opposites, so either the button or the mark is on show.
    widget(tag::claim)->setVisible(info.canreward() > 0);
    widget(tag::takenMark)->setVisible(info.canreward() < 1);
}

void YueKaUsingPanel::claimHandler(Widget*) {
    Req12015RewardMonthCard request;
    request.set_monthcardid(monthCardId);
    // The button stays as it is until a new state comes in through updateShow.
    sendRequest(code::reqRewardMonthCard, request);
}

}  // namespace kestal
