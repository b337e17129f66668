/*
 * Asks the server for the login days each time the panel enters, and again whenever requestUpdate
 * is called. The answer replaces loginInfo as a whole, and updateShow then draws from it. Sending
 * a claim leaves loginInfo as it was.
 */
#include "services/activities/LoginRewardPanel.h"

namespace kestal {

bool LoginRewardPanel::initWithDays(const std::string& file, int closeButtonTag) {
    if (!initWithLayout(file, PanelId::loginRewards, closeButtonTag)) return false;
    listen(this, {code::resLoginRewardInfo}, &LoginRewardPanel::requestHandler);
    return true;
}

void LoginRewardPanel::onEnter() {
    PopUpPanel::onEnter();
    requestUpdate();
}

void LoginRewardPanel::requestUpdate() { sendRequest(code::reqGetLoginRewardInfo, Req12001GetLoginRewardInfo()); }

void LoginRewardPanel::requestHandler(const Answer& answer) {
    loginInfo = answer.as<Res12002LoginRewardInfo>();
    updateShow();
}

RewardList LoginRewardPanel::rewardsOfDay(int day) {
    const auto* dayValue = SqliteHelper::getInstance()->getLogin30ValueWithIndex(day);
    // A day that the table has no row for gives an empty list.
    return dayValue ? rewardsOf(dayValue).general(dayValue->f_pet) : RewardList();
}

void LoginRewardPanel::claim(Widget* sender) {
    acknowledgeTap(sender);
    sendRequest(code::reqRewardLoginReward, Req12003RewardLoginReward());
}

}  // namespace kestal
