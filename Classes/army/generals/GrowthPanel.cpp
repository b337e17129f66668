/*
 * Holds the general as a GeneralRef and looks him up at each redraw, so a panel shows what the
 * last answer stored. initFor has to run first, as it sets that reference; updateShow then passes
 * the general it finds to the derived panel's show. Raises are requested by his id and a type, and
 * nothing is changed here.
 */
#include "army/generals/GrowthPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Stars.h"
#include "core/ui/UIEffect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int generalName = 1249;
constexpr int generalLevel = 1250;
}  // namespace tag

}  // namespace

int experienceToPass(int level) {
    const auto* row = SqliteHelper::getInstance()->getPetUpLevelValueWithIndex(level);
    return row ? row->f_need_exp : 0;
}

void celebrate(LayoutNode* panel, int effect) {
    UIEffect::showAt(effect, panel, panel->widget(growthTag::picture));
    audio::playEffect(sound::roleLevelUp);
}

bool GrowthPanel::initFor(const HeroListItem* item, const std::string& file, PanelId id, int closeButtonTag) {
    general = item->general;
    return initWithLayout(file, id, closeButtonTag);
}

void GrowthPanel::updateShow() {
    if (const MsgBeanPet* pet = general.pet()) show(*pet);
}

void GrowthPanel::showGeneral(const MsgBeanPet& pet, int starBarTag) {
    widget<Image>(growthTag::picture)->setPicture(figureOf(general.heroValue));
    widget<Label>(tag::generalName)->setText(general.name());
    widget<Label>(tag::generalLevel)->setText("LV " + std::to_string(pet.level()));
    // Taken from the hero table and not from pet.star(), so stars gained later do not show here.
    showStars(widget<LoadingBar>(starBarTag), general.heroValue ? general.heroValue->f_star : 0);
}

void GrowthPanel::showSoldier(const SoldierValue* soldier) {
    // A null soldier empties both picture and name, so the former troop's do not stay.
    widget<Image>(growthTag::picture)->setPicture(soldier ? pictureNamed(soldier->f_res_model) : "");
    widget<Label>(growthTag::subjectName)->setText(soldier ? soldier->f_name : "");
}

void GrowthPanel::showCoins(int labelTag) { widget<Label>(labelTag)->setNumber(gameData().getRoleInfo()->coin()); }

void GrowthPanel::requestRaise(EPetUpType type) const {
    Req3001PetUpLevel request;
    request.set_petid(general.id);
    request.set_type(type);
    sendRequest(code::reqPetUpLevel, request);
}

}  // namespace kestal
