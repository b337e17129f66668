// The shop's purchase panel: the player confirms one piece, or chooses how many he wants of goods that pile up.
#pragma once

#include "core/ui/PopUpPanel.h"
#include "services/shop/Goods.h"

namespace kestal {

class BuyConfirmPanel : public PopUpPanel {
public:
    /// The refreshable shop sells one at a time.
    static BuyConfirmPanel* create(const Goods& sold, bool fromRefreshShop) {
        return make<BuyConfirmPanel>(sold, fromRefreshShop);
    }
    bool init(const Goods& sold, bool fromRefreshShop);

private:
    void showPile(bool fromRefreshShop);
    void showPiece();
    void updateCountLabel();
    void buttonHandler(Widget* sender);

    Goods goods;
    int count = 1;
};

}  // namespace kestal
