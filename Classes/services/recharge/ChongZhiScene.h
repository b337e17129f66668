// The recharge store: the player buys one of six packs of ingots, or the month card, through the platform's payment.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class ChongZhiScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<ChongZhiScene>()); }
    bool init();

private:
    void onEnter() override;
    void requireInfo();
    void requestHandler(const Answer& answer);
    void buttonHandler(Widget* sender);
    void updateGUI();
    void updateProducts();
    void updateMonthCard();
    void updateMoney();

    Res9018GoogleShopList shopList;
    bool isListed = false;  ///< nothing is on sale before the server's list has come
};

}  // namespace kestal
