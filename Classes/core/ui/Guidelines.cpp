/*
 * Picks the tutorial step that is due, shows an overlay for it and moves on once it is finished.
 * check() takes down the overlay on show, asks checkGuide() about the current scene and then about
 * the open panel, and gives the step it finds to a new overlay. A finished step passes through
 * finshCurGuideStep(), which records it in gameData() and calls check() again, so that steps
 * follow one another. While a step has a target, watchTarget() decides whether the overlay is seen
 * and whether it still holds touches back.
 */
#include "core/ui/Guidelines.h"

#include "core/data/Constants.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "net/Http.h"

namespace kestal {
namespace {

namespace tag {
constexpr int highlight = 6;
constexpr int finger = 7;
constexpr int arrow = 23;
constexpr int noLabel = -1;

// A board without a label has no text to fill in, so it is shown even when the step's text is "0".
struct Board {
    int board;
    int label;
};
/// By `f_board_type`, from 1.
constexpr Board boards[] = {{8, 9}, {13, 14}, {21, 22}, {41, noLabel}};

struct Mark {
    int mark;
    int arrowType;
};
// Type 3 has no row because it is allMarks, which shows these four together.
constexpr Mark marks[] = {{arrow, 1}, {12, 2}, {16, 4}, {29, 5}};
}  // namespace tag

namespace guideType {
constexpr int narration = 2;
constexpr int touchTheSpot = 3;
}  // namespace guideType

constexpr int allMarks = 3;
constexpr int pausesGame = 1;
constexpr int resumesGame = 2;
/// By `f_arrow_direction`, from 1.
constexpr float arrowRotations[] = {180, 270, 0, 90};

/// This step points at the last role skill, which is pinned to the window's corner.
constexpr int roleSkillStep = 64;
constexpr Vec2 roleSkillFromCorner{-85, 60};

/// These steps name a slot of the formation, and begin at a portrait in the reserve.
constexpr std::array placingSteps{3, 30};
constexpr auto reservePortrait = "formation_37";

/// A text or a name that a step does without.
constexpr auto none = "0";
/// A little longer than a panel takes to slide.
constexpr float patienceSeconds = 0.7f;

// A step counts as done once it is in the local map, before it has been reported.
bool isDone(int stepId) {
    const auto key = std::to_string(stepId);
    return gameData().guideDoneLocal.contains(key) || gameData().guideDoneServer.contains(key);
}

void reportFinishedSteps() {
    Req1015DoneGuide report;
    // The exchange empties the local map, so the next report does not repeat these steps; the loop
    // moves them to the server's map, where isDone() still finds them.
    for (const auto& [key, done] : std::exchange(gameData().guideDoneLocal, {})) {
        report.add_guidedonelist(leadingInteger(key));
        gameData().guideDoneServer[key] = done;
    }
    sendRequest(code::reqDoneGuide, report);
}

}  // namespace

void Guidelines::checkPanel(PanelId open) {
    gameData().currentPanelId = open;
    check();
}

void Guidelines::check() {
    auto& data = gameData();
    if (!data.guideEnabled || !data.currentScene) return;
    // This comes before the search, so the old overlay goes even when no step is due.
    if (data.guideLayer) data.guideLayer->removeGuide();
    GuideValue* due = checkGuide(static_cast<int>(data.currentSceneId));
    if (!due) due = checkGuide(static_cast<int>(data.currentPanelId));
    if (!due) return;
    data.guideLayer = make<Guidelines>();
    data.guideLayer->updateGuideInfo(due);
    data.currentScene->addChild(data.guideLayer);
}

GuideValue* Guidelines::checkGuide(int screenId) {
    const auto steps = gameData().guides.find(screenId);
    if (steps == gameData().guides.end()) return nullptr;
    for (GuideValue* step : steps->second) {
        // A predecessor of 0 means that the step waits for no other. The first match in stored
        // order wins.
        const bool ready = step->f_pre_ID == 0 || isDone(step->f_pre_ID);
        if (ready && step->f_need_level <= gameData().getRoleInfo()->level() && !isDone(step->f_id)) return step;
    }
    return nullptr;
}

Guidelines::Guidelines() : touchRadius(constantValue(constant::guideTouchRadius)) {
    setTouchMode(TouchMode::swallowing);
    setTouchPriority(priority);
    // A pausing step sets the time scale to 0; the overlay and its finger must go on moving
    // meanwhile.
    ignoreTimeScale();
    layout = loadLayout("zhiyin.ExportJson");
    // Nothing of the overlay may take a touch that is let through.
    layout->findNode([](Node& node) {
        node.setTouchMode(TouchMode::none);
        return false;
    });
    addChild(layout);
    highlight = widget(tag::highlight);
    widget(tag::finger)->ignoreTimeScale();
    widget(tag::finger)->run(act::bob(0.5f, {0, 50}));
}

void Guidelines::updateGuideInfo(GuideValue* due) {
    step = due;
    // In a window 960 wide, the role skill step points at (960 - 85, 60) = (875, 60) in world
    // coordinates, whatever position its record holds.
    highlight->setPosition(step->f_id == roleSkillStep
                               ? layout->fromWorld(Vec2{winSize().width, 0} + roleSkillFromCorner)
                               : Vec2(step->f_position_x, step->f_position_y));
    highlight->setVisible(step->f_guide_type != guideType::narration);
    showBoard();
    showMarks();
    if (step->f_pause_resume == pausesGame) setTimeScale(0);

    // Without a target the overlay stays visible, and reachesTarget() accepts any location.
    if (step->f_guide_type == guideType::narration || step->f_button_name == none) return;
    // In the placing steps f_button_name holds a slot number, so the widget to reach is the
    // portrait where the drag begins.
    target = wantedSlot() ? reservePortrait : step->f_button_name;
    // Hidden until watchTarget() first finds the target within reach.
    layout->setVisible(false);
    everyFrame(&Guidelines::watchTarget);
}

std::optional<int> Guidelines::wantedSlot() const {
    if (!std::ranges::count(placingSteps, step->f_id)) return {};
    return leadingInteger(step->f_button_name);
}

bool Guidelines::reachesTarget(Vec2 location) const {
    if (target.empty()) return true;
    // The first swallowing node other than this overlay decides. If a panel covers the target, the
    // panel's name is compared and the answer is false.
    for (const Node* node : TouchDispatcher::candidates(*parent(), location)) {
        if (node != this && node->touchMode() == TouchMode::swallowing) return node->name() == target;
    }
    return false;
}

// The target may be yet to slide in, or be covered by a panel, or be missing after a refused request.
void Guidelines::watchTarget(float seconds) {
    // A pending request freezes both the display and the count of seconds, so waiting for the
    // server does not use up the patience.
    if (http::pendingCount() > 0) return;
    const bool inReach = reachesTarget(highlight->worldPosition());
    // After 0.5 seconds out of reach the overlay is hidden but still swallows touches; after 0.8
    // it lets them through. One frame within reach sets the count back to 0.
    secondsOutOfReach = inReach ? 0 : secondsOutOfReach + seconds;
    layout->setVisible(inReach);
    setTouchMode(secondsOutOfReach < patienceSeconds ? TouchMode::swallowing : TouchMode::none);
}

void Guidelines::showBoard() {
    for (int type = 1; const auto& tags : tag::boards) {
        Widget* board = widget(tags.board);
        // The increment stands left of the && so that it runs for each board: type 3 shows the
        // third one, tag 21.
        board->setVisible(type++ == step->f_board_type && (tags.label == tag::noLabel || step->f_context != none));
        board->setPosition(Vec2(step->f_bigboard_x, step->f_bigboard_y));
        if (board->isVisible() && tags.label != tag::noLabel) widget<Label>(tags.label)->setText(step->f_context);
    }
}

void Guidelines::showMarks() {
    for (const auto& [mark, arrowType] : tag::marks) {
        widget(mark)->setVisible(step->f_arrow_type == arrowType || step->f_arrow_type == allMarks);
    }
    // Direction 2 turns the arrow to 270; a direction outside 1 to 4 leaves its rotation alone.
    if (const int direction = step->f_arrow_direction; direction >= 1 && direction <= std::ssize(arrowRotations)) {
        widget(tag::arrow)->setRotation(arrowRotations[direction - 1]);
    }
}

bool Guidelines::touchBegan(const Touch& touch) {
    if (step->f_guide_type == guideType::narration) {
        if (step->f_is_manual == 0) finshCurGuideStep();
        return true;
    }
    // The spot is a circle around the highlight, and the target must also be what the touch would
    // hit there.
    const bool onTheSpot = touch.location.distanceTo(highlight->worldPosition()) <= static_cast<float>(touchRadius) &&
                           reachesTarget(touch.location);
    if (onTheSpot && step->f_guide_type == guideType::touchTheSpot) finshCurGuideStep();
    // A touch on the spot is not claimed, so it can go on to the widget beneath. The local is used
    // because the step may have ended just above.
    return !onTheSpot;
}

void Guidelines::guideFinshCheckWithName(const std::string& widgetName) {
    if (widgetName == step->f_button_name) finshCurGuideStep();
}

void Guidelines::finshCurGuideStep() {
    // Must precede check(), which would otherwise find the same step due again.
    gameData().guideDoneLocal[std::to_string(step->f_id)] = 1;
    if (step->f_pause_resume == resumesGame) setTimeScale(1);
    if (step->f_recoard == 1) reportFinishedSteps();
    removeGuide();
    check();
}

void Guidelines::removeGuide() {
    removeFromParent();
    onExit();
}

void Guidelines::onExit() {
    // The comparison keeps an overlay that leaves late from clearing the pointer to its successor.
    if (gameData().guideLayer == this) gameData().guideLayer = nullptr;
}

}  // namespace kestal
