/*
 * Reveals the results of a sweep one at a time. init keeps a copy of the answer, onEnter starts a
 * repeating timer, and each tick has addResult append one row and plan a scroll to it. shownCount
 * is the shared state: it picks the next result, numbers the row and tells when the sweep is
 * complete, which stops the timer and shows the close button.
 */
#include "battle/stages/ShaodangResultPanel.h"

#include "core/data/Constants.h"
#include "core/state/GameDataManager.h"
#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int chapterName = 13552;
constexpr int chapterKind = 13553;
constexpr int resultList = 13613;
constexpr int rowTemplate = 13555;
constexpr int close = 13618;

constexpr int title = 13612;
constexpr int coins = 13585;
constexpr int roleExp = 13584;
constexpr int generalExp = 13587;
constexpr RewardCell items[] = {
    {13603, 13597, 13609, 13600}, {13604, 13598, 13610, 13601}, {13605, 13599, 13611, 13602}};
}  // namespace tag

constexpr int legendChapter = 2;
constexpr float scrollDelay = 0.3f;
constexpr float scrollSeconds = 0.1f;
constexpr float millisecond = 0.001f;

class ShaoDangListItem : public RowWidget {
public:
    static ShaoDangListItem* create(Widget* row) { return make<ShaoDangListItem>(row); }

    // sweepNumber counts from 1, as the player reads it in the title.
    void setInfo(int sweepNumber, const MsgBeanQuickFightInfo& sweepRewards) {
        widget<Label>(tag::title)->setText("第" + std::to_string(sweepNumber) + "次扫荡获得");
        widget<Label>(tag::coins)->setNumber(sweepRewards.coin());
        widget<Label>(tag::roleExp)->setNumber(sweepRewards.exp());
        widget<Label>(tag::generalExp)->setNumber(sweepRewards.petexp());
        RewardList items;
        for (const auto& item : sweepRewards.additems()) items.item(item.itemmodeid(), item.num());
        showRewards(this, tag::items, items);
    }
};

}  // namespace

bool ShaodangResultPanel::init(const Res2012QuickFightFinish& sweep) {
    if (!initWithLayout("sdjg.ExportJson", PanelId::achievements, tag::close)) return false;
    sweepAnswer = sweep;
    widget<Label>(tag::chapterName)->setText(gameData().sweepBattleName);
    // The box is ticked for a chapter of type 2 only; requestSweep left the type and the name in
    // the game data.
    widget<CheckBox>(tag::chapterKind)->setSelected(gameData().sweepBattleType == legendChapter);
    resultList = widget<ListView>(tag::resultList);
    rowTemplate = park(widget(tag::rowTemplate));
    // Hidden from the start unless the sweep brought no rows, since no scroll would then come to
    // show it.
    widget(tag::close)->setVisible(isComplete());
    return true;
}

void ShaodangResultPanel::onEnter() {
    PopUpPanel::onEnter();
    // Without this an empty sweep would start the timer, and addResult would read a reward that is
    // not there.
    if (isComplete()) return;
    // The constant is in milliseconds and the timer takes seconds: 500 becomes 0.5.
    every(constantValue(constant::sweepRowMilliseconds) * millisecond, &ShaodangResultPanel::addResult);
}

void ShaodangResultPanel::addResult() {
    auto* row = ShaoDangListItem::create(rowTemplate->clone());
    // The index counts from 0 and the title from 1, so shownCount may only grow after this.
    row->setInfo(shownCount + 1, sweepAnswer.rewards(shownCount));
    resultList->append(row);
    ++shownCount;
    after(scrollDelay, [this] { scrollHandler(); });
    // Another tick would read past the last reward.
    if (isComplete()) stopTimer(&ShaodangResultPanel::addResult);
}

void ShaodangResultPanel::scrollHandler() {
    resultList->scrollToBottom(scrollSeconds);
    // Checked after the delay, so the button appears as the list scrolls to the last row.
    widget(tag::close)->setVisible(isComplete());
}

}  // namespace kestal
