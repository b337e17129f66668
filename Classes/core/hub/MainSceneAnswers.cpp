// The answers that the hub applies to the game state, most of them on behalf of its pop-ups.
#include "base/Log.h"
#include "core/hub/MainScene.h"
#include "core/ui/GlobalMessage.h"
#include "services/achievements/AchievePanel.h"
#include "services/activities/LoginRewardPanel.h"
#include "services/activities/MediaCarItemPanel.h"
#include "services/activities/SignInPanel.h"
#include "services/mail/MailPanel.h"
#include "services/recharge/YueKaBuyPanel.h"
#include "services/recharge/YueKaUsingPanel.h"

namespace kestal {

// A code has to stand both in this list and in the switch of requestHandler. One listed here alone
// arrives and is dropped without a word; one handled there alone never arrives.
void MainScene::listenForAnswers() {
    listen(
        this,
        {code::resBattleList, code::resBattle, code::resQuickFightFinish, code::resItemUpdate, code::resChangeSp,
         code::resRedPoint, code::resGetIngot, code::resAchieveInfo, code::resRewardAchieve, code::resRewardLoginReward,
         code::resRewardSignReward, code::resRewardMediaCard, code::resMonthCardInfo, code::resAccessoryMail},
        &MainScene::requestHandler);
}

void MainScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resBattleList: return updateBattleState(answer.as<Res2010BattleList>().battleinfos());
        case code::resBattle: return showStages(answer.as<Res2002Battle>());
        case code::resQuickFightFinish: return finishSweep(answer.as<Res2012QuickFightFinish>());
        case code::resChangeSp: return receiveStamina(answer.as<Res9002ChangeSp>());
        case code::resAchieveInfo: return showAchievements(answer.as<Res11002AchieveInfo>());
        case code::resRewardAchieve: return receiveAchievement(answer.as<Res11004RewardAchieve>());
        case code::resRewardLoginReward: return receiveLoginReward(answer.as<Res12004RewardLoginReward>());
        case code::resRewardSignReward: return receiveSignReward(answer.as<Res12008RewardSignReward>());
        case code::resRewardMediaCard: return receiveGiftCode(answer.as<Res12010RewardMediaCard>());
        case code::resMonthCardInfo: return showMonthCard(answer.as<Res12012MonthCardInfo>());
        case code::resAccessoryMail: return receiveAttachments(answer.as<Res13008AccessoryMail>());
        case code::resItemUpdate:
            gameData().updateItems(answer.as<Res6004ItemUpdate>().info());
            return updateRoleInfo();
        case code::resGetIngot: gameData().updateIngot(answer.as<Res9010GetIngot>().ingot()); return updateRoleInfo();
        case code::resRedPoint: gameData().redPoint = answer.as<Res9008RedPoint>(); return updateHotPointState();
    }
}

// The common end of the achievement, login, sign-in, month card and mail claims. Items and
// generals go in as records, coins and ingots as amounts to add, so one answer must not be applied
// twice. The hub is redrawn last, once the game state holds everything.
void MainScene::receiveGifts(const Records<MsgBeanItemInfo>& items, const Records<MsgBeanPet>& generals, int coins,
                             int ingots) {
    auto& data = gameData();
    data.updateItems(items);
    data.updatePets(generals);
    data.add_coin(coins);
    data.add_ingot(ingots);
    // Only the first general is named, even if several came; with none there is no message.
    if (!generals.empty()) GlobalMessage::showMessage("您获得了武将 " + generals[0].name());
    updateRoleInfo();
}

// Stamina and the purchase count are overwritten with the server's values, while the ingots go
// through add_ingot as a change to the balance.
void MainScene::receiveStamina(const Res9002ChangeSp& purchase) {
    gameData().getRoleInfo()->set_spbuycount(purchase.ingotbuycount());
    gameData().getRoleInfo()->set_sp(purchase.sp());
    gameData().add_ingot(purchase.ingot());
    updateRoleInfo();
}

// Stores the answer twice: whole, and as three lists that receiveAchievement can reach by the
// number of a category. Both are in place before the panel is created, since create is handed
// nothing.
void MainScene::showAchievements(const Res11002AchieveInfo& achievements) {
    gameData().achieveInfos = achievements;
    gameData().achieveLists = {achievements.achieveinfos1(), achievements.achieveinfos2(),
                               achievements.achieveinfos3()};
    // A second answer, after a second tap for instance, replaces the open panel instead of laying
    // another on top.
    if (achievePanel) achievePanel->removeFromParent();
    achievePanel = openRemembered(AchievePanel::create());
}

void MainScene::receiveAchievement(const Res11004RewardAchieve& claim) {
    // The flags are three separate fields of the message, so a table of their setters lets the
    // category choose one by index.
    constexpr std::array setRewardDue{&Res11002AchieveInfo::set_isreward1, &Res11002AchieveInfo::set_isreward2,
                                      &Res11002AchieveInfo::set_isreward3};
    auto& data = gameData();
    data.achieveRewardInfo = claim;
    // Categories count from 1 and the tables from 0: a tabindex of 2 replaces achieveLists[1] and
    // calls set_isreward2. An index outside 1 to 3 leaves lists and flags alone, but the gifts
    // below are still received.
    if (const int category = claim.tabindex(); category >= 1 && category <= std::ssize(setRewardDue)) {
        data.achieveLists[category - 1] = claim.achieveinfos();
        (data.achieveInfos.*setRewardDue[category - 1])(claim.isreward());
    }
    receiveGifts(claim.changeitem(), claim.changepet(), claim.coin(), claim.ingot());
    if (achievePanel) achievePanel->updateShow();
}

// The gifts are credited whether or not the panel is still open; only the refresh depends on it.
void MainScene::receiveLoginReward(const Res12004RewardLoginReward& claim) {
    receiveGifts(claim.changeitem(), claim.changepet(), claim.coin(), claim.ingot());
    if (loginRewardPanel) loginRewardPanel->requestUpdate();
}

void MainScene::receiveSignReward(const Res12008RewardSignReward& claim) {
    receiveGifts(claim.changeitem(), claim.changepet(), claim.coin(), claim.ingot());
    if (signInPanel) signInPanel->requestUpdate();
}

// The two lists serve different ends: the first changeitem goes into the stored items, the first
// additem is what the prize panel shows. Without an additem no panel opens, though the stored item
// has been updated by then.
void MainScene::receiveGiftCode(const Res12010RewardMediaCard& prize) {
    if (!prize.changeitem().empty()) gameData().updateItem(prize.changeitem(0));
    if (prize.additem().empty()) return log::warning("a gift code's answer carries no prize");
    openPanel(MediaCarItemPanel::create(prize.additem(0)));
}

// Type 0 leads to the purchase panel and brings no gifts. Any other type shows the card in use and
// credits what came with the answer.
void MainScene::showMonthCard(const Res12012MonthCardInfo& card) {
    if (card.monthcardtype() == 0) {
        openPanel(YueKaBuyPanel::create(card.count()));
        return;
    }
    if (!monthCardPanel) monthCardPanel = openRemembered(YueKaUsingPanel::create());
    // Tested anew rather than in an else, because this serves both a panel that was already open
    // and one just made, and skips one that could not be created.
    if (monthCardPanel) monthCardPanel->updateShow(card);
    receiveGifts(card.changeitem(), {}, card.coin(), card.ingot());
}

void MainScene::receiveAttachments(const Res13008AccessoryMail& mail) {
    receiveGifts(mail.changeitems(), mail.changepets(), mail.coin(), mail.ingot());
    if (mailPanel) mailPanel->updateMailInfo(mail.mailinfo());
}

}  // namespace kestal
