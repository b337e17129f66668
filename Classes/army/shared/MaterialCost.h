// What a step of growth costs in material and coins, and the regional edition's offer to buy what is missing of it.
#pragma once

#include "Messages.h"
#include "core/data/SkillRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

constexpr int topSkillLevel = 10;

struct MaterialCost {
    struct Tags {
        int material;  ///< a picture, which gets the item's tip
        int count;     ///< "2/5"
        int coins;
    };
    struct OfferTags {
        int group;
        int button;
        int material;
        int count;
        int price;
    };

    /// Of the step from `level` to the next; nothing at the top level.
    static MaterialCost ofSkill(const SkillValue& skill, int level);

    int haveCount() const;
    void show(Node* view, const Tags& tags) const;

    /// Hides the group and disables the button unless material is missing that can be bought.
    void showOffer(Node* view, const OfferTags& tags) const;
    /// Orders what the offer shows, if there is one.
    void buyMissing() const;

    int materialId = 0;
    int needCount = 0;
    int coins = 0;
};

/// Brings the items, the ingots and the shop's slot up to date after `buyMissing`.
void applyMaterialPurchase(const Res5004ShopBuySuccess& purchase);

}  // namespace kestal
