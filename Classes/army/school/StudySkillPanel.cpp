/*
 * Shows a skill at its present level with what the next one costs, and sends the request to train
 * it. updateShow rebuilds everything from the game data and stores the cost that the buy button
 * later uses. The handler leaves the panel open, and the school scene calls updateShow again once
 * it has taken in the answer.
 */
#include "army/school/StudySkillPanel.h"

#include "army/school/RoleSkill.h"
#include "core/net/HttpConnect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int icon = 1246;
constexpr int name = 1303;
constexpr int level = 1301;
constexpr int nextLevel = 1257;
constexpr int close = 1255;

constexpr int textGroup = 1688;
constexpr int text = 1690;
constexpr int summonGroup = 1691;
// This and summonGains follow the order life, attack, defence, because showEffect pairs them by
// index.
constexpr int summonAttributes[] = {1425, 1430, 1434};
constexpr int summonGains[] = {1426, 1429, 1433};

constexpr int topLevelNote = 1968;
constexpr int costArea = 1967;
constexpr MaterialCost::Tags cost{.material = 1581, .count = 1580, .coins = 1578};
constexpr MaterialCost::OfferTags offer{.group = 1584, .button = 1586, .material = 1589, .count = 1587, .price = 1588};
constexpr int upgrade = 1579;
}  // namespace tag

}  // namespace

bool StudySkillPanel::init(SkillValue* record) {
    if (!initWithLayout("jineng.ExportJson", PanelId::studySkill, tag::close)) return false;
    // The record must not be null: it is read here at once and again at each redraw.
    skill = record;
    widget<Image>(tag::icon)->setPicture(pictureNamed(skill->f_icon));
    widget<Label>(tag::name)->setText(skill->f_name);
    wire({tag::upgrade, tag::offer.button}, &StudySkillPanel::buttonHandler);
    updateShow();
    return true;
}

void StudySkillPanel::updateShow() {
    const RoleSkill learnt(*skill);
    showEffect(learnt);
    widget<Label>(tag::level)->setNumber(learnt.level);
    widget<Label>(tag::nextLevel)->setNumber(std::int64_t{learnt.level} + 1);

    const bool atTop = learnt.level >= topSkillLevel;
    widget(tag::topLevelNote)->setVisible(atTop);
    widget(tag::costArea)->setVisible(!atTop);
    widget(tag::upgrade)->setVisible(!atTop);
    // There is no further level to price, so cost keeps its former value while its area and the
    // upgrade button are hidden.
    if (atTop) return;
    // The cost depends on the level, so it is worked out again at each redraw.
    cost = MaterialCost::ofSkill(*skill, learnt.level);
    cost.show(layout, tag::cost);
    cost.showOffer(layout, tag::offer);
}

void StudySkillPanel::showEffect(const RoleSkill& learnt) {
    widget(tag::summonGroup)->setVisible(learnt.summons());
    widget(tag::textGroup)->setVisible(!learnt.summons());
    // A skill that does not summon has only its text, so the attribute labels in the hidden group
    // are left alone.
    if (!learnt.summons()) return widget<Label>(tag::text)->setText(learnt.description());
    const auto attributes = learnt.summonAttributes();
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        widget<Label>(tag::summonAttributes[i])->setNumber(attributes[i].value);
        // A leader with 180 life who gains 20 per level reads 180 and +20.
        widget<Label>(tag::summonGains[i])->setText("+" + std::to_string(attributes[i].perLevel));
    }
}

void StudySkillPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // The two buttons share this handler, and only the tag tells a purchase of material from a
    // training.
    if (sender->tag() == tag::offer.button) return cost.buyMissing();
    Req7001SkillUpLevel request;
    request.set_skillid(skill->f_id);
    sendRequest(code::reqSkillUpLevel, request);
}

}  // namespace kestal
