/*
 * Serves both kinds of skill with one panel: isPassive decides which level, which next value and
 * which request are used. Drawing also works out the cost at the present level, and the buy button
 * uses that stored cost, so show has to run before a tap.
 */
#include "army/generals/SkillUpPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/data/ContentIds.h"

namespace kestal {
namespace {

namespace tag {
constexpr int nextEffect = 1544;
constexpr int belowTop = 10232;
constexpr int topNote = 10234;
constexpr int coins = 5053;
constexpr int raise = 1539;
constexpr auto offer = growthTag::offerIn(1437);
}  // namespace tag

}  // namespace

bool SkillUpPanel::init(SkillValue* raised, const HeroListItem* item) {
    skill = raised;
    // The skill is stored first because show, called through updateShow, reads it.
    if (!skill || !initFor(item, "skillup.ExportJson", PanelId::skillUp)) return false;
    wire({tag::raise, growthTag::buy}, &SkillUpPanel::buttonHandler);
    updateShow();
    return true;
}

void SkillUpPanel::show(const MsgBeanPet& pet) {
    const int level = skill->isPassive() ? pet.passiveskilllevel() : pet.initiativeskilllevel();
    const int nextValue = skill->isPassive() ? pet.passskilldamagenext() : pet.skilldamagenext();
    const bool canRise = level < topSkillLevel;
    widget<Label>(growthTag::goal)->setText(canRise ? "升级到等级" + std::to_string(level + 1) : "已经是最高级别！");
    widget<Image>(growthTag::picture)->setPicture(pictureNamed(skill->f_icon));
    // The exchange reads the flag and clears it in one step, so it silences a single drawing: the
    // first one, or the next one after a purchase.
    if (!std::exchange(suppressEffect, false)) celebrate(this, effectId::skillUp);
    widget<Label>(growthTag::subjectLevel)->setText("Lv " + std::to_string(level));
    widget<Label>(growthTag::subjectName)->setText(skill->f_name);
    widget<Label>(tag::nextEffect)
        ->setText(canRise ? skillText(*skill, nextValue, pet.skillprobabilitynext()) : "此技能已经达到最高级别！");

    widget(tag::belowTop)->setVisible(canRise);
    widget(tag::topNote)->setVisible(!canRise);
    widget(tag::raise)->setEnabled(canRise);
    // This is worked out at the top level too, because showOffer uses it there as well.
    cost = MaterialCost::ofSkill(*skill, level);
    if (canRise) cost.show(layout, growthTag::cost);
    cost.showOffer(layout, tag::offer);
    showCoins(tag::coins);
}

void SkillUpPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // A redraw that follows a purchase of material must not be celebrated as a raise.
    suppressEffect = sender->tag() == growthTag::buy;
    if (suppressEffect) return cost.buyMissing();
    requestRaise(skill->isPassive() ? UPACTION_PASSIVESKILLL : UPACTION_INITIATIVESKILLL);
}

}  // namespace kestal
