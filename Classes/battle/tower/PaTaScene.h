// The tower: the player fights his way up floor by floor, buys buffs with the stars that he wins, buys more failures,
// starts again from the bottom, or climbs automatically to his best floor.
#pragma once

#include <array>

#include "core/data/BattleRecords.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class RechargeLinkPanel;

class PaTaScene : public BaseUIScene {
public:
    static constexpr int offerCount = 3;

    static Node* scene() { return sceneOf(make<PaTaScene>()); }
    bool init();

private:
    void onEnter() override;
    void requireInfo();

    void showClimb(const Res16002TowerInfo& info);
    void initializeGUI();
    void updateBuffList();
    void updateBuyBuffBtns();
    void setLevelJiangLi();
    void updateMoney();
    void playUpLevel();
    void upLevelAnimate();

    void buttonHandler(Widget* sender);
    void requestFight();
    void offerReset();
    void offerAutoFight();
    void offerFailure();
    void offerBuff(int buttonTag);
    void openPurchase(RechargeLinkPanel* panel);
    void chognzhiAlertPanel();

    void requestHandler(const Answer& answer);
    void receiveInfo(const Res16002TowerInfo& info);
    void finishAutoFight(const Res16006AutoFightReward& autoReward);
    void startFight(const Res16008CheckFightStart& permission);

    Res16002TowerInfo towerInfo;
    Handle<TowerValue> floorValue;
    std::array<Handle<TowerBuffValue>, offerCount> offerBuffs;
    Handle<Widget> buffRowTemplate;
};

}  // namespace kestal
