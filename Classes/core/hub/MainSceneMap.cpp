// The hub's campaign map: a button for each open chapter, the arrow, and the way into a chapter's stages.
#include "base/Log.h"
#include "battle/stages/BattleSelectPanel.h"
#include "battle/stages/ShaodangResultPanel.h"
#include "core/hub/MainScene.h"
#include "core/sdk/CommonSdk.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

// One place on the map: the id the server uses for the chapter, the tag of its button, and the tag
// of its star label. The trials have no label, so their stars stay empty.
struct Chapter {
    int id;
    int button;
    std::optional<int> stars = {};
};

namespace tag {
constexpr int arrow = 8199;
// clang-format off
constexpr Chapter chapters[] = {
    // The story.
    {1, 139, 3413}, {2, 140, 3414}, {3, 141, 3417}, {4, 142, 3422}, {5, 143, 3424}, {6, 144, 3426}, {7, 145, 3431},
    {8, 146, 3432}, {9, 147, 3437}, {10, 148, 3438}, {11, 149, 3443}, {12, 150, 3444}, {13, 151, 3449},
    {14, 152, 3450}, {15, 153, 3455}, {16, 11001, 9274}, {17, 11002, 9279}, {18, 11003, 9284}, {19, 11004, 9289},
    {20, 11005, 9294}, {21, 11006, 9299}, {22, 11007, 9304},
    // The trials.
    {501, 545}, {502, 546}, {503, 547},
    // The legends.
    {1001, 9705, 9709}, {1002, 9715, 9719}, {1003, 9720, 9724}, {1004, 9725, 9729}, {1005, 9730, 9734},
    {1006, 9750, 9754}, {1007, 9760, 9764}, {1008, 9765, 9769}, {1009, 9770, 9774}, {1010, 9775, 9779},
    {1011, 9785, 9789},
};
// clang-format on
}  // namespace tag

// Ids above this, the trials and the legends, never count as the highest chapter for the arrow.
constexpr int lastStoryChapter = 22;
constexpr Vec2 arrowOffset{0, 66};
constexpr Vec2 arrowBob{0, 20};
constexpr float arrowBobSeconds = 0.5f;

// Looks a row up by whichever field is named: by id for the server's messages, by button for a
// tap. With &Chapter::button and 11001 it finds chapter 16; with an unknown value it returns null.
const Chapter* chapterWith(int Chapter::*key, int value) {
    const auto* found = std::ranges::find(tag::chapters, value, key);
    return found == std::end(tag::chapters) ? nullptr : found;
}

}  // namespace

void MainScene::initMap() {
    // Must come before disabledBattles, which hides the arrow through this pointer.
    arrow = widget(tag::arrow);
    for (const auto& chapter : tag::chapters) wire({chapter.button}, &MainScene::battleHandler);
    disabledBattles();
}

void MainScene::requestMapBattleInfo() { sendRequest(code::reqGetBattleList, Req2009GetBattleList()); }

void MainScene::disabledBattles() {
    arrow->setVisible(false);
    for (const auto& chapter : tag::chapters) widget(chapter.button)->setVisible(false);
}

void MainScene::updateBattleState(const Records<MsgBeanBattleInfo>& chapters) {
    // Starting from nothing takes away the buttons of chapters that the new list leaves out or
    // reports as closed.
    disabledBattles();
    auto& data = gameData();
    const Chapter* highest = nullptr;
    for (const auto& info : chapters) {
        if (info.isopen() != 1) continue;
        const Chapter* chapter = chapterWith(&Chapter::id, info.battleid());
        if (!chapter) {
            log::warning("the map has no place for the chapter {}", info.battleid());
            continue;
        }
        Widget* button = widget(chapter->button);
        button->setVisible(true);
        if (chapter->stars) widget<Label>(*chapter->stars)->setText(fractionText(info.star(), info.maxstar()));
        if (chapter->id <= lastStoryChapter && (!highest || chapter->id > highest->id)) highest = chapter;
        // The flag has to be set before the query goes out. openBattle also makes this the last
        // opened chapter, so the next test holds as well and the arrow ends up here.
        if (reopenChapter && chapter->id == data.reopenBattleId) {
            data.reopenStagePanel = true;
            openBattle(button);
        }
        if (chapter->id == data.lastOpenedBattleId) updateArrow(button);
    }
    // Before any chapter has been opened, the arrow points to the furthest story chapter: with 1,
    // 2 and 501 open, it stands over chapter 2.
    if (highest && data.lastOpenedBattleId == 0) updateArrow(widget(highest->button));
    // Reopening happens for one list only; later lists just refresh the map.
    reopenChapter = false;
}

void MainScene::battleHandler(Widget* sender) {
    audio::playEffect(sound::click);
    gameData().reopenStagePanel = false;
    openBattle(sender);
    reportToGuide(sender);
}

// The button must be one from the chapter table, as the row found for its tag is used without a
// test. Both callers, the tap and the reopening, take theirs from there.
void MainScene::openBattle(const Widget* button) {
    Req2001QueryBattleStage request;
    request.set_battleid(chapterWith(&Chapter::button, button->tag())->id);
    sendRequest(code::reqQueryBattleStage, request);
    gameData().lastOpenedBattleId = request.battleid();
    updateArrow(button);
}

void MainScene::updateArrow(const Widget* button) {
    arrow->setPosition(button->position() + arrowOffset);
    arrow->setVisible(true);
    // From its new place.
    bobArrow();
}

void MainScene::bobArrow() {
    // Without this, each move of the arrow would add another bob to the one still running.
    arrow->stopActions();
    arrow->run(act::bob(arrowBobSeconds, arrowBob));
}

void MainScene::showStages(const Res2002Battle& battleAnswer) {
    auto* panel = BattleSelectPanel::create(battleAnswer.battleid());
    // The new panel is made before the old one goes, so a failed creation leaves the old one
    // standing.
    if (!panel) return;
    if (battlePanel) battlePanel->removeFromParent();
    battlePanel = openPanel(panel);
    panel->setBattleInfo(battleAnswer);
}

void MainScene::finishSweep(const Res2012QuickFightFinish& sweep) {
    auto& data = gameData();
    // Compared before setRoleInfo overwrites the old level: going from 14 to 15 is reported to the
    // platform, staying at 15 is not.
    const bool levelGained = sweep.roleinfo().level() > data.getRoleInfo()->level();
    if (levelGained) CommonSdk::getInstance()->roleUpLevel();
    data.setRoleInfo(sweep.roleinfo());
    data.updatePets(sweep.petinfo());
    data.updateItems(sweep.infos());
    updateRoleInfo();
    if (battlePanel) battlePanel->removeFromParent();
    openPanel(ShaodangResultPanel::create(sweep));
}

}  // namespace kestal
