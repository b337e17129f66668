// The hub: the role bar, the campaign map, and a button for every other screen. It also takes the answers to what the
// player claims in its pop-ups.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class AchievePanel;
class BattleSelectPanel;
class ChongzhiPanel;
class LoginRewardPanel;
class MailPanel;
class SignInPanel;
class YueKaUsingPanel;
enum class ActivityOpenUi;

class MainScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<MainScene>()); }
    bool init();

    void updateResetEveryDay() override { updateRoleInfo(); }
    void updateRecoverProperty() override { updateRoleInfo(); }

private:
    // MainScene.cpp: the role bar and the red dots.
    void onEnter() override;
    void updateRoleInfo();
    void playRoleUpLevel();
    void requestHotPointInfo();
    void updateHotPointState();

    /// For a panel in which something can be claimed: once it has closed, the red dots are asked for again.
    template <class Panel>
    Panel* openRemembered(Panel* panel) {
        return openOver(this, panel, [this](Node* closed) {
            requestHotPointInfo();
            closePanelHandler(closed);
        });
    }

    // MainSceneMenu.cpp: where the buttons and the activities lead.
    void initMenu();
    /// Shows the tower and the arena once the role has reached their levels; until then their notices show.
    void applyLevelGates();
    void buttonHandler(Widget* sender);
    void offerStamina();
    void openActivities();
    void huodongHandler(Node* activityList, ActivityOpenUi choice);
    void requestAchieveInfo();
    void openQianDao();
    void openDengLu30();
    void openShouChong();
    void openKaifuJJ();
    void openJingJiChang();
    void openPaTa();

    // MainSceneMap.cpp: the campaign.
    void initMap();
    void requestMapBattleInfo();
    void disabledBattles();
    void updateBattleState(const Records<MsgBeanBattleInfo>& chapters);
    void battleHandler(Widget* sender);
    void openBattle(const Widget* button);
    void updateArrow(const Widget* button);
    /// Up and back, without end.
    void bobArrow();
    void showStages(const Res2002Battle& battleAnswer);
    void finishSweep(const Res2012QuickFightFinish& sweep);

    // MainSceneAnswers.cpp
    void listenForAnswers();
    void requestHandler(const Answer& answer);
    void receiveGifts(const Records<MsgBeanItemInfo>& items, const Records<MsgBeanPet>& generals, int coins,
                      int ingots);
    void receiveStamina(const Res9002ChangeSp& purchase);
    void showAchievements(const Res11002AchieveInfo& achievements);
    void receiveAchievement(const Res11004RewardAchieve& claim);
    void receiveLoginReward(const Res12004RewardLoginReward& claim);
    void receiveSignReward(const Res12008RewardSignReward& claim);
    void receiveGiftCode(const Res12010RewardMediaCard& prize);
    void showMonthCard(const Res12012MonthCardInfo& card);
    void receiveAttachments(const Res13008AccessoryMail& mail);

    static constexpr int fullStamina = 100;

    Weak<AchievePanel> achievePanel;
    Weak<ChongzhiPanel> firstRechargePanel;
    Weak<SignInPanel> signInPanel;
    Weak<LoginRewardPanel> loginRewardPanel;
    Weak<MailPanel> mailPanel;
    Weak<YueKaUsingPanel> monthCardPanel;
    Weak<BattleSelectPanel> battlePanel;
    Widget* arrow = nullptr;
    int lastStamina = fullStamina;
    /// The role's level when the gates were last applied.
    int gatedLevel = 0;
    /// Where the layout has the buttons that a level opens.
    Vec2 arenaPlace, towerPlace;
    /// Whether the next chapter list may reopen the chapter of the last fight: only the one asked for on entering.
    bool reopenChapter = true;
};

}  // namespace kestal
