// The base of the five panels that raise or dismiss the selected general. They only send: the generals screen applies
// the answer and has the open panel redraw.
#pragma once

#include <climits>

#include "army/generals/HeroListItem.h"
#include "army/shared/MaterialCost.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

/// The tags that the layouts of these panels, and that of strengthening, agree on.
namespace growthTag {
constexpr int close = 1255;
constexpr int picture = 1246;
constexpr int subjectName = 1303;
constexpr int subjectLevel = 1302;
constexpr int buy = 1265;
constexpr int goal = 1543;
constexpr MaterialCost::Tags cost{1537, 1538, 1540};
constexpr MaterialCost::OfferTags offerIn(int group) { return {group, buy, 1306, 1299, 1300}; }
}  // namespace growthTag

/// The experience that takes a general past that level; 0 when the table does not say.
int experienceToPass(int level);

/// Tells when a number has risen since it was last shown; never the first time.
class RiseWatch {
public:
    bool rose(int now) { return std::exchange(last, now) < now; }

private:
    int last = INT_MAX;
};

/// The effect over the panel's big picture, and the fanfare.
void celebrate(LayoutNode* panel, int effect);

class GrowthPanel : public PopUpPanel {
public:
    /// Leaves the panel as it is when the general is gone.
    void updateShow() final;

protected:
    bool initFor(const HeroListItem* item, const std::string& file, PanelId id, int closeButtonTag = growthTag::close);
    virtual void show(const MsgBeanPet& pet) = 0;

    /// His figure, name and level, and the stars that he was born with.
    void showGeneral(const MsgBeanPet& pet, int starBarTag);
    /// The picture and the name.
    void showSoldier(const SoldierValue* soldier);
    void showCoins(int labelTag);
    void requestRaise(EPetUpType type) const;

    GeneralRef general;
};

}  // namespace kestal
