// The player looks at a piece that a general wears, and strengthens it, changes it for another or takes it off.
#pragma once

#include "army/generals/HeroListItem.h"
#include "army/generals/Piece.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class EuipOperationPanel : public PopUpPanel {
public:
    static constexpr int strengthenTag = 2126;
    static constexpr int changeTag = 2132;
    static constexpr int takeOffTag = 2133;

    static EuipOperationPanel* create(const HeroListItem* heroRow, const Piece& worn) {
        return make<EuipOperationPanel>(heroRow->general.id, worn);
    }
    bool init(std::int64_t wearerId, const Piece& worn);

    /// Hears of each of the three buttons; what follows, closing this panel included, is up to it.
    void setSelectCallBack(std::function<void(Widget* button)> callback) { selectTarget = std::move(callback); }

    Piece piece;

private:
    void buttonHandler(Widget* sender);

    std::int64_t petId = 0;
    std::function<void(Widget*)> selectTarget;
};

}  // namespace kestal
