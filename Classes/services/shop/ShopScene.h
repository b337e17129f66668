// The shop, where the player spends ingots: one tab whose goods he can have renewed, and three with fixed goods.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/BaseUIScene.h"
#include "core/ui/Countdown.h"

namespace kestal {

struct Goods;

class ShopScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<ShopScene>()); }
    bool init();

private:
    /// The tabs from `firstFixedTab` on show the game state's fixed shops in their order.
    enum ShopTab { refreshableTab = 0, firstFixedTab = 1 };

    void onEnter() override;
    void requestHandler(const Answer& answer);
    void receiveOffer(const Res5002ShopListInfo& offer);
    void receivePurchase(const Res5004ShopBuySuccess& purchase);

    void tabSelectedHandler(int tab);
    void tabSelectedIndex(int tab);
    GameDataManager::ShopSlots& slotsOf(int tab);
    void selectedHandler(const Goods& goods);
    void buttonHandler(Widget* sender);
    void updateValue();
    void updateTimeShow(int secondsLeft);

    int refreshPrice = 0;
    ListView* refreshList = nullptr;
    ListView* fixedList = nullptr;
    Handle<Widget> refreshTemplate;
    Handle<Widget> fixedTemplate;
    GameDataManager::ShopSlots refreshSlots;
    Countdown* untilFreeRefresh = nullptr;
    int currentTab = refreshableTab;
};

}  // namespace kestal
