// The arena: the player challenges one of ten rivals for his rank, buys more fights, claims the gift that his rank
// earns, and looks at the top list and the rules.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"
#include "core/ui/Countdown.h"

namespace kestal {

class ArenaScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<ArenaScene>()); }
    bool init();

private:
    void onEnter() override;
    void requireInfo();

    void updateShow();
    void updateNumShow(int fightsLeft);
    void updateTimeShow(int giftLeftTime);
    void updateMoney();

    void buttonHandler(Widget* sender);
    void offerFights();
    void offerGift();
    void challenge(int row);

    void requestHandler(const Answer& answer);
    void receiveInfo(const Res10002GetArenaInfo& info);
    void receiveGift(const Res10008GetArenaGift& gift);
    void receiveFights(const Res10010BuyArenaCount& purchase);
    void startFight(const Res10006GetFightStatus& permission);

    Res10002GetArenaInfo arenaInfo;
    int fightIndex = 0;  ///< the row of the rival who was challenged last
    Countdown* giftCountdown = nullptr;
};

}  // namespace kestal
