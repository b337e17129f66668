// What the HUD's phases share: its life, its answers, its change of layout and the way out of the battle.
#include "battle/hud/FightUIPanel.h"

#include "battle/field/Formation.h"
#include "core/app/Scenes.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Guidelines.h"

namespace kestal {

bool FightUIPanel::init() {
    if (gameData().fightType == FightTypeStage) {
        stageRecord = SqliteHelper::getInstance()->getStageWithIndex(gameData().stageId);
    }
    // showLayout empties and refills this node, so it must exist before the first phase puts its
    // layout up.
    layoutLayer = Node::create();
    addChild(layoutLayer);
    showPreview();
    listen(this, {code::resChangePosition, code::resFightState, code::resPromptById, code::resPromptText},
           &FightUIPanel::requestHandler);
    setTimeScale(1);
    gameData().fightUIPanel = this;
    Guidelines::checkPanel(PanelId::fightPreview);
    return true;
}

void FightUIPanel::onExit() {
    // Undoes what setPaused set last, which is 0 when the battle is left while paused.
    setTimeScale(1);
    gameData().skillCanvasBtn = nullptr;
    // The HUD of a battle that is fought again is built before this one leaves.
    if (gameData().fightUIPanel == this) gameData().fightUIPanel = nullptr;
}

void FightUIPanel::requestHandler(const Answer& answer) {
    if (answer.msgCode == code::resChangePosition) {
        confirmPositions(answer.as<Res4004ChangePosition>());
    } else if (answer.msgCode == code::resFightState) {
        takeResult(answer.as<Res2004FightState>());
    } else if (phase == Phase::awaitingResult) {
        // Only the two prompt codes get this far. While a result is awaited a prompt counts as the
        // server's refusal, and false keeps it from being shown as a defeat. In the other phases
        // prompts are ignored here.
        showReturnOnly(false);
    }
}

void FightUIPanel::showLayout(const std::string& file) {
    removeLayout();
    addLayout(file);
}

void FightUIPanel::addLayout(const std::string& file) {
    layout = loadLayout(file);
    layoutLayer->addChild(layout);
}

void FightUIPanel::removeLayout() {
    // Empties the whole layer, so layouts that addLayout has stacked go together, though `layout`
    // names only the latest.
    layoutLayer->removeAllChildren();
    layout = nullptr;
}

std::string FightUIPanel::opponentName() const {
    if (gameData().fightType != FightTypeStage) return gameData().enemyName;
    // A campaign stage whose record was not found gets an empty name.
    return stageRecord ? stageRecord->f_name : "";
}

void FightUIPanel::leaveBattle() {
    clearFormationArr();
    scenes::returnFromBattle();
}

void FightUIPanel::clearFormationArr() { Formation::releaseLists(); }

}  // namespace kestal
