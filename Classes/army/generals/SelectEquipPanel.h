// The player chooses what a general wears in one slot, from the pieces that fit it and that nobody wears.
#pragma once

#include "army/generals/HeroListItem.h"
#include "army/generals/Piece.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class SelectEquipPanel : public PopUpPanel {
public:
    static SelectEquipPanel* create(const HeroListItem* heroRow, std::vector<Piece> pieces) {
        return make<SelectEquipPanel>(heroRow->general.id, std::move(pieces));
    }
    bool init(std::int64_t petId, std::vector<Piece> pieces);

private:
    void selectedHandler() { onClosePanelHandler(nullptr); }
};

}  // namespace kestal
