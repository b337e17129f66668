// What the generals screen shows of the selected general: his figure, attributes, bonds, troop and skills.
#include "army/generals/GeneralsScene.h"
#include "army/generals/GrowthPanel.h"
#include "army/shared/GeneralDetails.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "core/ui/Numbers.h"
#include "core/ui/Stars.h"
#include "core/ui/TipsManager.h"
#include "core/ui/UIEffect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int name = 1057;
constexpr int figure = 1084;
constexpr int troopBadge = 51185;
constexpr int fieldedMark = 7082;
constexpr int stars = 51179;
constexpr int extraStars = 51728;
constexpr int fightPower = 10659;

constexpr int level = 1061;
constexpr int experience = 1060;
constexpr int experienceBar = 1063;
constexpr int starProgress = 54984;
constexpr int starProgressBar = 53344;
constexpr GeneralAttributeTags attributes{1051, 1052, 1053, 1054, 1055};
constexpr BondRowTags bonds[] = {{1066, 1068, 8627}, {1069, 1071, 8628}, {2862, 2864, 8629}};

constexpr TroopTags troop{1101, 4015, 1110, 1106};
constexpr int soldierCount = 1105;
constexpr int soldierHp = 1107;
constexpr int soldierAtk = 1108;
constexpr int soldierDef = 1109;

constexpr SkillRowTags passiveSkill{1116, 1097, 1088, 1092, 1091};
constexpr SkillRowTags activeSkill{1117, 1098, 1086, 1087, 1089};

constexpr std::pair<int, int> tips[] = {
    {49572, constant::hpTipText},
    {49574, constant::attackTipText},
    {49575, constant::defenceTipText},
    {49576, constant::critTipText},
    {49577, constant::dodgeTipText},
    {49579, constant::soldierHpTipText},
    {49581, constant::soldierAttackTipText},
    {49582, constant::soldierDefenceTipText},
};
}  // namespace tag

// One pair of numbers feeds both the bar and the text, so the two cannot disagree.
void showProgress(Node* view, int barTag, int textTag, int have, int need) {
    view->widget<LoadingBar>(barTag)->setShare(have, need);
    view->widget<Label>(textTag)->setText(fractionText(have, need));
}

}  // namespace

void GeneralsScene::initTips() {
    // Done once from init, since the texts do not depend on who is selected.
    for (const auto& [button, text] : tag::tips) TipsManager::getInstance()->registerShuXingTips(widget(button), text);
}

// Takes the general from the game data by id, so an answer must be stored before this is called.
// His row in the list is refreshed too but not moved: after a new level it keeps its place until
// initList sorts again. With nobody selected, the screen is left as it is.
void GeneralsScene::redrawSelected() {
    const MsgBeanPet* pet = currentPet();
    if (!pet) return;
    updateBaseInfo(*pet, currentItem->general);
    updateDetailInfo(*pet, currentItem->general.heroValue);
    currentItem->updateInfo();
}

void GeneralsScene::updateBaseInfo(const MsgBeanPet& pet, const GeneralRef& general) {
    // Null when the general has no hero record. The badge then gets an empty picture name, while
    // figureOf and showBonds are handed the null.
    const HeroValue* hero = general.heroValue;
    showGeneralAttributes(layout, tag::attributes, pet);
    widget<Label>(tag::fightPower)->setNumber(pet.fightpower());
    showName(widget<Label>(tag::name), general.name(), pet.star());
    widget<Image>(tag::figure)->setPicture(figureOf(hero));
    widget<Image>(tag::troopBadge)->setPicture(hero ? pictureNamed(hero->f_icon_id) : "");
    widget(tag::fieldedMark)->setVisible(isFielded(pet));
    widget<Label>(tag::level)->setNumber(pet.level());
    // For a level that the table lacks, experienceToPass gives 0 and the need is shown as 0.
    showProgress(layout, tag::experienceBar, tag::experience, pet.currentexp(), experienceToPass(pet.level()));

    constexpr int full = 100;
    const bool atTop = pet.star() >= topStar;
    showStars(widget<LoadingBar>(tag::stars), widget<Label>(tag::extraStars), pet.star());
    // At the top there is no further star to work towards, so 100 of 100 is shown, whatever
    // starprog says, and pointsToPass is not asked. Below it, the figures are the points gathered
    // and the points that this star needs.
    showProgress(layout, tag::starProgressBar, tag::starProgress, atTop ? full : pet.starprog(),
                 atTop ? full : pointsToPass(pet.star()));
    showBonds(layout, tag::bonds, hero, pet);
}

void GeneralsScene::updateDetailInfo(const MsgBeanPet& pet, const HeroValue* hero) {
    showTroop(layout, tag::troop, hero, pet);
    widget<Label>(tag::soldierCount)->setNumber(pet.soldiercount());
    widget<Label>(tag::soldierHp)->setNumber(pet.soldierhp());
    widget<Label>(tag::soldierAtk)->setNumber(pet.soldieratk());
    widget<Label>(tag::soldierDef)->setNumber(pet.soldierdef());

    // Both skills are kept as members because buttonHandler passes them to SkillUpPanel. They must
    // therefore change with each selection, and become null for a general without a hero record,
    // so that no skill of the former general remains.
    passiveSkill = hero ? skillWithId(hero->f_passive_skill) : nullptr;
    activeSkill = hero ? skillWithId(hero->f_skill) : nullptr;
    showSkill(layout, tag::passiveSkill, passiveSkill, pet.passiveskilllevel(), pet.passskilldamage());
    // The active skill also passes its probability, which the passive one has no use for here.
    showSkill(layout, tag::activeSkill, activeSkill, pet.initiativeskilllevel(), pet.skilldamage(),
              pet.skillprobability());
    // Part of each redraw, so a piece put on, taken off or strengthened shows as soon as the
    // answer is applied.
    updateSlots(pet);
}

// Placed over the figure in the scene itself, so it needs no open panel.
void GeneralsScene::showStarUpEffect() { UIEffect::showAt(effectId::starUp, this, widget(tag::figure)); }

}  // namespace kestal
