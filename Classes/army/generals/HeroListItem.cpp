/*
 * Ties a list row to a general by id and redraws it from the game data. setInfo comes first: it
 * sets the reference, removes the selection mark and draws. After that updateInfo can be repeated
 * after each change, and leaves the row alone once the general is gone.
 */
#include "army/generals/HeroListItem.h"

#include "army/shared/GeneralDetails.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int level = 1075;
constexpr int name = 1076;
constexpr int frame = 1083;
constexpr int picture = 1082;
constexpr int stars = 1118;
constexpr int extraStars = 5417;
constexpr int fieldedMark = 5859;
constexpr int selection = 52180;
}  // namespace tag

/// One frame for each of the five stars, and a sixth for the greatest.
std::string frameFor(int star) {
    constexpr int greatFromStar = 8;
    // Star 3 gives harrick_2.png. Stars 6 and 7 are held at the fifth frame, harrick_4.png, and
    // from 8 on it is harrick_5.png.
    return fmt::format("harrick_{}.png", star >= greatFromStar ? starsInBar : std::clamp(star, 1, starsInBar) - 1);
}

}  // namespace

GeneralRef::GeneralRef(const MsgBeanPet& general) : id(general.id()), heroValue(heroOf(general)) {}

const MsgBeanPet* GeneralRef::pet() const { return gameData().getPetWithOnlyId(id); }

void HeroListItem::setInfo(const MsgBeanPet& pet) {
    // The hero record is looked up here once; updateInfo reuses it.
    general = GeneralRef(pet);
    setSelected(false);
    updateInfo();
}

void HeroListItem::updateInfo() {
    const MsgBeanPet* pet = general.pet();
    if (!pet) return;
    widget<Label>(tag::level)->setNumber(pet->level());
    showName(widget<Label>(tag::name), general.name(), pet->star());
    widget<Image>(tag::frame)->setPicture(frameFor(pet->star()));
    widget<Image>(tag::picture)->setPicture(figureOf(general.heroValue));
    showStars(widget<LoadingBar>(tag::stars), widget<Label>(tag::extraStars), pet->star());
    widget(tag::fieldedMark)->setVisible(isFielded(*pet));
}

void HeroListItem::setSelected(bool selected) { widget(tag::selection)->setVisible(selected); }

}  // namespace kestal
