#include "army/tavern/DetailsPanel.h"

#include "army/shared/GeneralDetails.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Numbers.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int name = 2882;
constexpr int figure = 2883;
constexpr int stars = 2884;
constexpr GeneralAttributeTags attributes{2897, 2896, 2895, 2894, 2893};
constexpr BondRowTags bonds[] = {{9730, 9731, 9732}, {9736, 9737, 9738}, {9742, 9743, 9744}};
constexpr TroopTags troop{.picture = 2888, .name = 2890, .description = 2887, .level = 2889};
constexpr SkillRowTags passiveSkill{.row = 2866, .icon = 2869, .level = 2872, .name = 2867, .description = 2871};
constexpr SkillRowTags activeSkill{.row = 2874, .icon = 2880, .level = 2875, .name = 2876, .description = 2877};
constexpr int price = 2892;
constexpr int recruit = 2907;
constexpr int close = 2905;
}  // namespace tag

/// The number in a skill's description: damage for a skill that deals a share of his attack, else a percentage.
int shownValue(const SkillValue* skill, int level, int attack) {
    constexpr int changesDamage = 7, whole = 10000, onePercent = 100;
    if (!skill) return 0;
    const std::int64_t value = skill->getSkillValue(level);
    return saturated(skill->f_change_type == changesDamage ? value * attack / whole : value / onePercent);
}

}  // namespace

bool DetailsPanel::init(const MsgBeanPet& pet) {
    if (!initWithLayout("details.ExportJson", PanelId::generalDetails, tag::close)) return false;
    const auto* hero = heroOf(pet);
    showName(widget<Label>(tag::name), hero ? hero->f_name : "", pet.star());
    widget<Image>(tag::figure)->setPicture(figureOf(hero));
    showStars(widget<LoadingBar>(tag::stars), pet.star());
    showGeneralAttributes(layout, tag::attributes, pet);
    showBonds(layout, tag::bonds, hero, pet);
    showTroop(layout, tag::troop, hero, pet);
    showSkills(hero, pet);
    if (hero) widget<Label>(tag::price)->setNumber(hero->f_cost);
    wire({tag::recruit}, &DetailsPanel::buttonHandler);
    return true;
}

void DetailsPanel::showSkills(const HeroValue* hero, const MsgBeanPet& pet) {
    const auto show = [&](const SkillRowTags& tags, int id, int level) {
        const auto* skill = skillWithId(id);
        showSkill(layout, tags, skill, level, shownValue(skill, level, pet.atk()), pet.skillprobability());
    };
    show(tag::passiveSkill, hero ? hero->f_passive_skill : 0, pet.passiveskilllevel());
    show(tag::activeSkill, hero ? hero->f_skill : 0, pet.initiativeskilllevel());
}

void DetailsPanel::buttonHandler(Widget* sender) {
    reportToGuide(sender);
    Req3007GotPet request;
    request.set_index(0);
    sendRequest(code::reqGotPet, request);
    onClosePanelHandler(sender);
}

}  // namespace kestal
