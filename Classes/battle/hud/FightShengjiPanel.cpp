/*
 * Shows a level-up as two columns of numbers, the old ones read from the game state and the new
 * ones from what the caller passes to init. While it is up the panel swallows touches, and its
 * exit hands the guidelines on to the result panel.
 */
#include "battle/hud/FightShengjiPanel.h"

#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Guidelines.h"

namespace kestal {
namespace {

namespace tag {
constexpr int rays = 10733;

struct Column {
    int level, stamina, generals, soldierLevel;
};
constexpr Column before{165, 174, 175, 180};
constexpr Column after{168, 172, 177, 178};
}  // namespace tag

void showColumn(Node* view, const tag::Column& tags, const MsgBeanPersion& role, const RoleLevelValue* level) {
    view->widget<Label>(tags.level)->setNumber(role.level());
    view->widget<Label>(tags.stamina)->setNumber(role.sp());
    // Without a level record the last two labels keep what the layout file put in them.
    if (!level) return;
    view->widget<Label>(tags.generals)->setNumber(level->f_pet_count);
    view->widget<Label>(tags.soldierLevel)->setNumber(level->f_soldier_level);
}

}  // namespace

bool FightShengjiPanel::init(const MsgBeanPersion& newRole, const RoleLevelValue* newLevel) {
    layout = loadLayout("shengji.ExportJson");
    addChild(layout);
    // If the state had already taken the new role, both columns would show the same level and
    // stamina.
    const MsgBeanPersion& oldRole = *gameData().getRoleInfo();
    showColumn(layout, tag::before, oldRole, SqliteHelper::getInstance()->getRoleLevelValueWithIndex(oldRole.level()));
    showColumn(layout, tag::after, newRole, newLevel);
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    widget(tag::rays)->run(act::forever(act::rotateBy(1, 360)));
    audio::playEffect(sound::roleLevelUp);
    setTouchMode(TouchMode::swallowing);
    Guidelines::checkPanel(PanelId::roleLevelUp);
    CommonSdk::getInstance()->roleUpLevel();
    return true;
}

bool FightShengjiPanel::touchBegan(const Touch&) {
    removeFromParent();
    return true;
}

// However it goes, with a touch, with the result panel or with the whole battle, the result is what stays.
void FightShengjiPanel::onExit() { Guidelines::checkPanel(PanelId::fightResult); }

}  // namespace kestal
