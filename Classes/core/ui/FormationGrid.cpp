/*
 * Fills the widgets of a general's card and places cards in the slots of a formation. The grid
 * owns no widgets: it finds each holder by tag, so a first tag of 100 puts slot 20 at tag 119.
 */
#include "core/ui/FormationGrid.h"

#include "base/Log.h"
#include "core/data/SqliteHelper.h"
#include "core/ui/Stars.h"

namespace kestal {

void GeneralCard::show(Node* view, const MsgBeanPet& pet, const std::string& shownName) const {
    const auto* hero = showPictures(view, pet);
    // Without a hero record there is no name to fall back on, and the empty one is shown.
    showName(view->widget<Label>(name), shownName.empty() && hero ? hero->f_name : shownName, pet.star());
}

void GeneralCard::showNamed(Node* view, const MsgBeanPet& pet, const std::string& shownName) const {
    showPictures(view, pet);
    showName(view->widget<Label>(name), shownName, pet.star());
}

const HeroValue* GeneralCard::showPictures(Node* view, const MsgBeanPet& pet) const {
    const auto* hero = SqliteHelper::getInstance()->getHeroInfoWithIndex(pet.modelid());
    if (!hero) log::warning("there is no general {}", pet.modelid());
    view->widget<Image>(face)->setPicture(hero ? pictureNamed(hero->f_res_face) : "");
    view->widget<Image>(troop)->setPicture(hero ? pictureNamed(hero->f_icon_id) : "");
    // The level comes from the player's own record, so it is shown for an unknown kind too.
    view->widget<Label>(level)->setNumber(pet.level());
    return hero;
}

void FormationGrid::clear() const {
    for (int slot = 1; slot <= slotCount; ++slot) place(slot)->removeAllChildren();
}

bool FormationGrid::put(int slot, Widget* card) const {
    if (!isSlot(slot)) {
        log::warning("there is no slot {}", slot);
        return false;
    }
    Widget* holder = place(slot);
    holder->removeAllChildren();
    // Centres the card: one 80 wide in a holder 100 wide gets x = 50 - 40 = 10.
    card->setPosition(holder->size().centre() - card->size().centre());
    holder->addChild(card);
    return true;
}

std::optional<int> FormationGrid::slotAt(Vec2 point) const {
    for (int slot = 1; slot <= slotCount; ++slot) {
        // Where holders overlap, the lowest slot number wins.
        if (place(slot)->isHitAt(point)) return slot;
    }
    return std::nullopt;
}

}  // namespace kestal
