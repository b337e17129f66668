/*
 * Runs the stage panel of one chapter. init loads the chapter's row and the layout; setBattleInfo
 * then brings the server's state, decides whether the elite mode is open and fills the screen. The
 * display flows down from selectIndex, which redraws the stars and chests and has initList rebuild
 * the rows, after which the selected row fills the details and sets the sweep count. Taps send
 * requests for the selected row or the tapped chest, and requestHandler takes the answers to
 * fights and claims. selectedLevelState points into the list, so it has to be dropped whenever the
 * list is rebuilt.
 */
#include "battle/stages/BattleSelectPanel.h"

#include "base/Log.h"
#include "battle/BattleStart.h"
#include "battle/stages/XJJjiangLiPanel.h"
#include "core/data/Constants.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Guidelines.h"
#include "core/ui/Numbers.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

constexpr int chestsPerMode = 3;

namespace tag {
constexpr int close = 306;
constexpr int chapterName = 2328;
constexpr int commonMode = 160;
constexpr int eliteMode = 161;
constexpr int stageList = 345;
constexpr int openTemplate = 191;
constexpr int lockedTemplate = 311;

constexpr int starTotal = 163;
constexpr int chestStars[chestsPerMode] = {164, 165, 166};
// These must stay consecutive: chestHandler subtracts the first from the tapped tag to get the
// chest's place, so 182 gives 2.
constexpr int chests[chestsPerMode] = {180, 181, 182};

constexpr int details = 171;
constexpr int staminaCost = 170;
constexpr int coins = 167;
constexpr int roleExp = 168;
constexpr int generalExp = 169;
constexpr RewardCell rewards[] = {{189, 289, 309, 3148}, {190, 290, 310, 3149}};
constexpr int fight = 162;
constexpr int sweep = 14320;
constexpr int sweepBlocked = 15597;
constexpr int sweepCount = 14939;
}  // namespace tag

// The values are those of the server's reward flags, which setStarBtnState casts to this type.
enum class ChestState { notEarned = 0, claimable = 1, claimed = 2 };

// Both the total that the star label counts towards and the number of common stars that opens the
// elite mode. At three stars a stage it takes ten full stages.
constexpr int starsInMode = 30;
constexpr int storyChapter = 0;

/// An item's record holds the size of its whole stack.
int numberGained(const MsgBeanItemInfo& item) {
    // Must run before updateItems, while the old stack is still on record. With 5 held and a
    // record of 12 the gain is 7; an item found in none of the four stores is new, so its whole
    // number counts. The difference is taken in 64 bits so that it cannot overflow.
    auto& data = gameData();
    for (const auto* held : {&data.equipItems, &data.usableItems, &data.otherItems, &data.fragmentItems}) {
        if (held->contains(item.itemid())) return saturated(std::int64_t{item.num()} - held->at(item.itemid()).num());
    }
    return item.num();
}

}  // namespace

std::vector<std::string> splitByBar(std::string_view text) {
    std::vector<std::string> pieces;
    // Starting after a leading bar and stopping at the end of the text keeps both ends free of
    // empty pieces: "|101|102|" gives "101" and "102". Two bars in a row inside the text still
    // make an empty piece, and an empty text gives no pieces at all.
    for (std::size_t start = text.starts_with('|') ? 1 : 0; start < text.size();) {
        const auto end = std::min(text.find('|', start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool BattleSelectPanel::init(int battleId) {
    // The row is looked up before the layout is loaded, so an unknown chapter fails without
    // building anything.
    battleRecord = SqliteHelper::getInstance()->getBattleWithIndex(battleId);
    if (!battleRecord) {
        log::warning("there is no chapter {}", battleId);
        return false;
    }
    if (!initWithLayout("battleselect.ExportJson", PanelId::stageSelection)) return false;
    stageList = widget<ListView>(tag::stageList);
    templates = {park(widget(tag::openTemplate)), park(widget(tag::lockedTemplate))};
    widget<Label>(tag::chapterName)->setText(battleRecord->f_name);

    wire({tag::close}, &BattleSelectPanel::onClosetPanelHandler);
    wire({tag::commonMode, tag::eliteMode}, &BattleSelectPanel::battleTypeChangeHandler);
    wire({tag::fight, tag::sweep, tag::sweepBlocked}, &BattleSelectPanel::buttonHandler);
    for (const int chest : tag::chests) {
        wire({chest}, &BattleSelectPanel::chestHandler);
        // Until setBattleInfo brings the real flags, no chest can be tapped.
        setStarBtnState(widget<CheckBox>(chest), static_cast<int>(ChestState::notEarned));
    }
    listen(this, {code::resGetStarRewardSuccess, code::resResultFightStart}, &BattleSelectPanel::requestHandler);
    return true;
}

template <class Message>
void BattleSelectPanel::keepStates(const Message& answer) {
    // Stages that the answer leaves out keep the state they had, while the six reward flags are
    // replaced together.
    for (const auto& stage : answer.stages()) stages[stage.stageid()] = stage;
    rewardFlags = {answer.reward1(), answer.reward2(), answer.reward3(),
                   answer.reward4(), answer.reward5(), answer.reward6()};
}

void BattleSelectPanel::setBattleInfo(const Res2002Battle& chapter) {
    keepStates(chapter);
    monthCardFlag = chapter.ismonthcard() == 1;
    commonProgressStageId = chapter.commonstageid();
    eliteProgressStageId = chapter.creamstageid();

    // starTotal reads the stages that keepStates has just stored, so this cannot move above it. 29
    // common stars leave the elite tab disabled, and so does a full 30 in a chapter of another
    // type.
    const bool eliteOpen = starTotal(StageMode::common) == starsInMode && battleRecord->f_type == storyChapter;
    widget(tag::eliteMode)->setEnabled(eliteOpen);
    const StageMode hardestOpen = eliteOpen ? StageMode::elite : StageMode::common;
    // startFight sets reopenStagePanel and stageMode, so a player who comes back from a battle
    // finds the mode he fought in. Otherwise the hardest open mode is shown.
    selectIndex(gameData().reopenStagePanel ? gameData().stageMode : hardestOpen);
}

std::vector<int> BattleSelectPanel::stageIds(StageMode ofMode) const {
    std::vector<int> ids;
    // The order of the ids in the row is the order of the list and gives the stages their numbers.
    const auto& list = ofMode == StageMode::elite ? battleRecord->f_cream_stage : battleRecord->f_stage;
    for (const auto& piece : splitByBar(list)) ids.push_back(leadingInteger(piece));
    return ids;
}

std::int64_t BattleSelectPanel::starTotal(StageMode ofMode) {
    std::int64_t total = 0;
    // Indexing the map adds a default entry for a stage that the server has not sent, which is why
    // this method is not const.
    for (const int id : stageIds(ofMode)) total += stages[id].stars();
    return total;
}

// Chest 1 is flag 1 in the common mode and flag 3 + 1 = 4 in the elite mode. The claim request
// uses the same index.
int BattleSelectPanel::rewardIndex(int chest) const { return mode == StageMode::elite ? chestsPerMode + chest : chest; }

// What is shown.

void BattleSelectPanel::selectIndex(StageMode newMode) {
    mode = newMode;
    const bool elite = mode == StageMode::elite;
    for (const auto& [tab, selected] : {std::pair(tag::commonMode, !elite), {tag::eliteMode, elite}}) {
        widget<CheckBox>(tab)->setSelected(selected);
        // The tab already shown takes no touches, so a second tap can neither clear its mark nor
        // rebuild the list.
        widget(tab)->setTouchEnabled(!selected);
    }
    widget<Label>(tag::starTotal)->setText(fractionText(starTotal(mode), starsInMode));
    const auto& thresholds = elite ? battleRecord->f_cream_star : battleRecord->f_common_star;
    for (int chest = 0; chest < chestsPerMode; ++chest) {
        // The thresholds carry their own first index, so the chest's place is counted from there
        // and not from zero.
        widget<Label>(tag::chestStars[chest])->setNumber(thresholds[thresholds.first + chest]);
        setStarBtnState(widget<CheckBox>(tag::chests[chest]), rewardFlags[rewardIndex(chest)]);
    }
    initList();
}

void BattleSelectPanel::initList() {
    // The pointer is cleared before the rows go, or listSelectIndex would later unmark a row that
    // is no longer in the list. The details stay hidden until a row is selected.
    selectedLevelState = nullptr;
    widget(tag::details)->setVisible(false);
    stageList->clear();

    const int progressId = mode == StageMode::elite ? eliteProgressStageId : commonProgressStageId;
    LevelState* current = nullptr;
    int levelNumber = 0;
    for (const int id : stageIds(mode)) {
        auto* node = LevelState::create(templates, ++levelNumber, id, stages[id]);
        node->onTouch(std::bind_front(&BattleSelectPanel::selectedItemEvent, this));
        stageList->append(node);
        // The first row stands in until the row of the progress stage turns up. With stages 101 to
        // 110 and progress at 103 the third row wins; a progress id outside the list leaves the
        // first.
        if (!current || id == progressId) current = node;
    }
    if (!current) return;
    // A locked row is refused here, so nothing is selected and the details stay hidden, but the
    // list still scrolls to it.
    listSelectIndex(current);
    stageList->reveal(current);
}

void BattleSelectPanel::setStarBtnState(CheckBox* chest, int rewardFlag) {
    const auto state = static_cast<ChestState>(rewardFlag);
    // A flag outside 0 to 2 leaves the chest as it was.
    if (state < ChestState::notEarned || state > ChestState::claimed) return;
    chest->setPicture(state == ChestState::claimable ? "ui/chest_ready.png" : "ui/chest_closed.png");
    chest->setSelected(state == ChestState::claimed);
    chest->setEnabled(state != ChestState::notEarned);
    // A claimed chest stays enabled but takes no touches; only a claimable one can be tapped.
    chest->setTouchEnabled(state == ChestState::claimable);
}

void BattleSelectPanel::listSelectIndex(LevelState* node) {
    // Keeps the rule that the selected row is never locked, on which stage() and fightsLeft()
    // rely.
    if (node->isLocked()) return;
    if (selectedLevelState) selectedLevelState->setSelected(false);
    selectedLevelState = node;
    node->setSelected(true);
    setInfoPanel();
}

void BattleSelectPanel::setInfoPanel() {
    const StageValue& stage = selectedLevelState->stage();
    widget(tag::details)->setVisible(true);
    widget<Label>(tag::staminaCost)->setNumber(stage.f_resume_sp);
    widget<Label>(tag::coins)->setNumber(stage.f_reward_coin);
    widget<Label>(tag::roleExp)->setNumber(stage.f_reward_exp);
    widget<Label>(tag::generalExp)->setNumber(stage.f_reward_officer_exp);

    // Each drop has its own cell, so that the second stays in its place when there is no first.
    std::vector<Reward> drops;
    // The bounds are inclusive, and the same index reads the item and its count.
    for (int i = stage.f_reward_item.first; i <= stage.f_reward_item.last; ++i) {
        drops.push_back(Reward::item(stage.f_reward_item[i], stage.f_reward_item_count[i]));
    }
    showRewards(layout, tag::rewards, drops, RewardCell::Count::timesAlways);

    const bool canSweep = monthCardFlag && selectedLevelState->hasAllStars();
    widget(tag::sweep)->setVisible(canSweep);
    widget(tag::sweepBlocked)->setVisible(!canSweep);
    // Kept for requestSweep, so that the count sent is the one on the label.
    sweepCount = canSweep ? sweepsAffordable() : 0;
    widget<Label>(tag::sweepCount)->setNumber(sweepCount);
}

int BattleSelectPanel::sweepsAffordable() const {
    const int cost = selectedLevelState->stage().f_resume_sp;
    const int left = selectedLevelState->fightsLeft();
    // With 50 stamina, a cost of 6 and 5 fights left, the stamina would pay for 8 sweeps, so the
    // answer is 5. A stage that costs nothing is bounded by its fights alone, which also avoids
    // dividing by zero.
    return cost > 0 ? std::min(gameData().getRoleInfo()->sp() / cost, left) : left;
}

// What the player does.

void BattleSelectPanel::onClosetPanelHandler(Widget* sender) {
    acknowledgeTap(sender);
    // Takes back the chapter that startFight left there.
    gameData().reopenBattleId = 0;
    slideOut();
}

void BattleSelectPanel::battleTypeChangeHandler(Widget* sender) {
    audio::playEffect(sound::click);
    selectIndex(sender->tag() == tag::eliteMode ? StageMode::elite : StageMode::common);
}

void BattleSelectPanel::selectedItemEvent(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::began) return;
    audio::playEffect(sound::click);
    listSelectIndex(static_cast<LevelState*>(sender));
}

void BattleSelectPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // Nothing is selected when the list is empty or its current row is locked, and the requests
    // below read the selected row.
    if (!selectedLevelState) return;
    switch (sender->tag()) {
        case tag::fight: return requestFight();
        case tag::sweep: return requestSweep();
        case tag::sweepBlocked: return GlobalMessage::showMessage(constantText(constant::sweepLockedText));
    }
}

void BattleSelectPanel::chestHandler(Widget* sender) {
    acknowledgeTap(sender);
    // The tap has flipped the lid, which is to stay shut until the server agrees.
    widget<CheckBox>(sender->tag())->setSelected(false);
    Req2005GetStarReward request;
    request.set_battleid(battleRecord->f_id);
    request.set_rewardindex(rewardIndex(sender->tag() - tag::chests[0]));
    sendRequest(code::reqGetStarReward, request);
}

void BattleSelectPanel::requestFight() {
    const StageValue& stage = selectedLevelState->stage();
    // Stamina is checked before the daily limit, so a player short of both reads about the
    // stamina.
    if (gameData().getRoleInfo()->sp() < stage.f_resume_sp) return GlobalMessage::showMessage("当前体力不足！");
    if (selectedLevelState->fightsLeft() < 1) return GlobalMessage::showMessage("该关卡已经达到今日挑战上限！");
    widget(tag::fight)->setTouchEnabled(false);
    Req2007CheckFightStart request;
    request.set_battleid(battleRecord->f_id);
    request.set_stageid(stage.f_id);
    sendRequest(code::reqCheckFightStart, request);
}

void BattleSelectPanel::requestSweep() {
    // The answer goes to the hub, and the result panel reads the chapter's name and type from
    // here.
    gameData().sweepBattleName = battleRecord->f_name;
    gameData().sweepBattleType = battleRecord->f_type;
    Req2011QuickFightStage request;
    request.set_stageid(selectedLevelState->stage().f_id);
    request.set_count(sweepCount);
    sendRequest(code::reqQuickFightStage, request);
}

// What the server answers.

void BattleSelectPanel::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resGetStarRewardSuccess: return openChest(answer.as<Res2006GetStarRewardSuccess>());
        case code::resResultFightStart: return startFight(answer.as<Res2008ResultFightStart>());
    }
}

void BattleSelectPanel::openChest(const Res2006GetStarRewardSuccess& claim) {
    const auto& items = claim.changeinfos();
    // The gain is worked out from the stock as it was, so this has to come before updateItems.
    // Only the first item of the claim is shown.
    const Reward gift = items.empty() ? Reward() : Reward::item(items[0].itemmodeid(), numberGained(items[0]));
    gameData().updateItems(items);
    keepStates(claim);
    // Redraws the chests from the new flags. It also rebuilds the rows, so the selection returns
    // to the progress stage.
    selectIndex(mode);
    if (gift.isEmpty()) return log::warning("a chest held nothing that can be shown");
    openOver(this, XJJjiangLiPanel::create(gift), std::bind_front(&BattleSelectPanel::closePanelHandler, this));
}

void BattleSelectPanel::closePanelHandler(Node* panel) {
    panel->removeFromParent();
    // The chest's panel is gone, so this panel becomes the current one again before the guide is
    // checked.
    gameData().currentPanelId = panelId;
    Guidelines::check();
}

void BattleSelectPanel::startFight(const Res2008ResultFightStart& permission) {
    BattleContext& context = gameData();
    // Stored even when the fight is refused.
    context.lastStageFightStart = permission;
    if (permission.result() != fightGranted || !selectedLevelState) return;

    const StageValue& stage = selectedLevelState->stage();
    // What the battle needs is copied out of the selected row before startBattle is called; the
    // reopen fields lead the player back to this chapter and mode.
    context.battleId = context.reopenBattleId = battleRecord->f_id;
    context.stageId = stage.f_id;
    context.stageType = stage.f_type;
    context.stageMode = mode;
    context.enemyLevel = stage.f_level;
    context.star1Time = stage.f_start1_time;
    context.star2Time = stage.f_start2_time;
    context.star3Time = stage.f_start3_time;
    context.reopenStagePanel = true;
    startBattle(FightTypeStage, FightReturnScene::hub, stage.f_theme_image, permission);
}

}  // namespace kestal
