// The four panels in which the player sees what an action in the bag has brought. They only show and close.
#pragma once

#include "core/state/GameDataManager.h"
#include "core/ui/PopUpPanel.h"
#include "core/ui/RewardCell.h"

namespace kestal {

/// Where a layout shows what decomposing returns.
struct RefundTags {
    int materialIcon;
    int materialCount;
    int coins;

    void show(Node* view, const Reward& material, int coinCount) const;
};

/// After decomposing. Without an item it shows the coins alone.
class FenJIeGetItemPanel : public PopUpPanel {
public:
    static FenJIeGetItemPanel* create(const MsgBeanItemInfo* item, int coins) {
        return make<FenJIeGetItemPanel>(item, coins);
    }
    bool init(const MsgBeanItemInfo* item, int coins);
};

/// Shows one thing, large, before turning rays.
class PrizePanel : public PopUpPanel {
protected:
    bool initWithPrize(const std::string& file, const Reward& prize);
};

/// After opening a box: its item, or else its coins, or else its ingots.
class OpenBoxPanel : public PrizePanel {
public:
    static OpenBoxPanel* create(const MsgBeanItemInfo* item, int coin, int ingot) {
        return make<OpenBoxPanel>(item, coin, ingot);
    }
    bool init(const MsgBeanItemInfo* item, int coin, int ingot);
};

/// After composing fragments: the item, or else the general, or else nothing.
class HeChengPanel : public PrizePanel {
public:
    static HeChengPanel* create(const MsgBeanItemInfo* item, const MsgBeanPet* general) {
        return make<HeChengPanel>(item, general);
    }
    bool init(const MsgBeanItemInfo* item, const MsgBeanPet* general);
};

/// After opening a gift pack: a line for all that it held.
class LiBaoPanel : public PopUpPanel {
public:
    static LiBaoPanel* create(const Records<MsgBeanItemInfo>& items, const Records<MsgBeanPet>& generals, int coin,
                              int ingot, int stamina, int exp) {
        return make<LiBaoPanel>(items, generals, coin, ingot, stamina, exp);
    }
    bool init(const Records<MsgBeanItemInfo>& items, const Records<MsgBeanPet>& generals, int coin, int ingot,
              int stamina, int exp);
};

}  // namespace kestal
