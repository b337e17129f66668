/*
 * Turns a clone of the HUD's button template into the button of one skill, showing its icon and
 * current cost. The HUD gets from a tapped widget back to its owner through of, then marks that
 * owner with setSelected.
 */
#include "battle/hud/SkillCanvasBtn.h"

#include "core/data/SqliteHelper.h"

namespace kestal {
namespace {

namespace tag {
constexpr int castButton = 200;
constexpr int icon = 255;
constexpr int cost = 100;
constexpr int halo = 256;
}  // namespace tag

constexpr float pulseSeconds = 0.3f;
constexpr float pulseScale = 1.03f;

}  // namespace

bool SkillCanvasBtn::init(Widget* clonedTemplate, int skillId) {
    skillRecord = SqliteHelper::getInstance()->getSkillWithIndex(skillId);
    if (!skillRecord || !RowWidget::init(clonedTemplate)) return false;
    setTouchEnabled(true);
    castButton = widget(tag::castButton);
    widget<Image>(tag::icon)->setPicture(pictureNamed(skillRecord->f_icon));
    setCost(skillRecord->f_first_mp);
    return true;
}

// Climbs from the parent upwards, because the widget that takes the tap lies inside the owner's
// row.
SkillCanvasBtn* SkillCanvasBtn::of(const Widget* button) {
    for (Node* above = button->parent(); above; above = above->parent()) {
        if (auto* owner = dynamic_cast<SkillCanvasBtn*>(above)) return owner;
    }
    return nullptr;
}

void SkillCanvasBtn::nextStepoint() { setCost(skillRecord->nextStepPoint()); }

void SkillCanvasBtn::setCost(int points) {
    cost = points;
    widget<Label>(tag::cost)->setNumber(cost);
}

void SkillCanvasBtn::setSelected(bool selected) {
    widget(tag::halo)->setVisible(selected);
    Node* face = castButton->parent();
    // Stopping can freeze the face anywhere between 1 and 1.03, hence the reset. It also keeps a
    // second selection from stacking another pulse.
    face->stopActions();
    face->setScale(1);
    if (!selected) return;
    face->run(act::forever(act::sequence({act::scaleTo(pulseSeconds, pulseScale), act::scaleTo(pulseSeconds, 1)})));
}

}  // namespace kestal
