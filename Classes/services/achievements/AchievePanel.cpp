/*
 * Shows one category of goals at a time as a list, with a dot on a tab that has something to
 * claim. Choosing a tab stores it in currentTab and rebuilds the list from the game state; each
 * row is cloned from a parked template and filled from the goal's database record and the player's
 * progress. A row sends its own claim, and the panel itself handles no answer: the list changes
 * when updateShow runs again.
 */
#include "services/achievements/AchievePanel.h"

#include "base/Log.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"
#include "core/ui/RewardCell.h"
#include "core/ui/Tabs.h"

namespace kestal {
namespace {

namespace tag {
constexpr int tabs[] = {10188, 10186, 10189};
constexpr int dailyDot = 11493;
constexpr int growthDot = 11496;
constexpr int conquestDot = 11497;
constexpr int achieveList = 503;
constexpr int nothingLeft = 504;
constexpr int rowTemplate = 480;
constexpr int close = 505;

constexpr int name = 17888;
constexpr int description = 497;
constexpr int progressText = 498;
constexpr int progressBar = 499;
constexpr int claim = 490;
constexpr RewardCell rewards[] = {{483, 481, 482, 3146},        {484, 486, 485, 4638},
                                  {487, 489, 488, 4639},        {17204, 17201, 17202, 17203},
                                  {17212, 17209, 17210, 17211}, {17220, 17217, 17218, 17219}};
}  // namespace tag

// Indexed by the tab's position, giving a category that counts from 1. The first tab shows
// category 2, which is achieveLists[1].
constexpr int categoryOfTab[] = {2, 1, 3};
constexpr float scrollSeconds = 0.1f;
constexpr int fullBar = 100;

// The last index is included, and an item and its count share the same index. Coins, ingots and
// the general follow the items, in that order.
RewardList rewardsOf(const AchieveValue& goal) {
    RewardList rewards;
    for (int i = goal.f_reward_item.first; i <= goal.f_reward_item.last; ++i) {
        rewards.item(goal.f_reward_item[i], goal.f_reward_item_count[i]);
    }
    return rewards.coins(goal.f_reward_coin).ingots(goal.f_reward_ingot).general(goal.f_reward_petid);
}

class AchieveListItem : public RowWidget {
public:
    static AchieveListItem* create(Widget* row) { return make<AchieveListItem>(row); }

    // Progress may pass the condition: 12 of 10 counts as reached and gets the full 100, so
    // setShare is only given a progress below the condition. The same test decides whether the
    // goal can be claimed.
    void setInfo(const AchieveValue& record, int progress) {
        achieveId = record.f_id;
        const bool isReached = progress >= record.f_condition_parm;
        widget<Label>(tag::name)->setText(record.f_name);
        widget<Label>(tag::description)->setText(record.f_desc);
        widget<Label>(tag::progressText)->setText(fractionText(progress, record.f_condition_parm));
        auto* bar = widget<LoadingBar>(tag::progressBar);
        isReached ? bar->setPercent(fullBar) : bar->setShare(progress, record.f_condition_parm);
        widget(tag::claim)->setEnabled(isReached);
        widget(tag::claim)->onTap(this, &AchieveListItem::buttonHandler);
        showRewards(this, tag::rewards, rewardsOf(record));
    }

private:
    void buttonHandler(Widget* sender) {
        acknowledgeTap(sender);
        Req11003RewardAchieve request;
        request.set_achieveid(achieveId);
        sendRequest(code::reqRewardAchieve, request);
        // Keeps a second tap from sending the claim again. Nothing here turns the button back on;
        // a rebuilt list has new rows, whose buttons follow the progress once more.
        sender->setEnabled(false);
    }

    int achieveId = 0;
};

}  // namespace

bool AchievePanel::init() {
    if (!initWithLayout("achieve.ExportJson", PanelId::achievements, tag::close)) return false;
    achieveList = widget<ListView>(tag::achieveList);
    rowTemplate = park(widget(tag::rowTemplate));
    wireTabs(layout, tag::tabs, std::bind_front(&AchievePanel::tabSelectedHandler, this));
    // The first tab is opened directly and not through tabSelectedHandler, so that only a tab the
    // player picks is reported to the guide.
    tabSelectedIndex(0);
    return true;
}

void AchievePanel::tabSelectedHandler(int tab) {
    reportToGuide(widget(tag::tabs[tab]));
    tabSelectedIndex(tab);
}

void AchievePanel::tabSelectedIndex(int tab) {
    // Must be set before updateShow, which reads it to choose the list.
    currentTab = tab;
    markTab(layout, tag::tabs, tab);
    updateShow();
}

void AchievePanel::updateShow() {
    achieveList->scrollToTop(scrollSeconds);
    achieveList->clear();
    for (const auto& entry : gameData().achieveLists[categoryOfTab[currentTab] - 1]) {
        const auto* record = SqliteHelper::getInstance()->getAchieveValueWithIndex(entry.achieveid());
        // A goal that the database lacks is logged and left out, and the rest of the list still
        // appears.
        if (!record) {
            log::warning("there is no achievement {}", entry.achieveid());
            continue;
        }
        auto* row = AchieveListItem::create(rowTemplate->clone());
        row->setInfo(*record, entry.progress());
        achieveList->append(row);
    }
    // Looks at the rows made, not at the entries received, so the notice also appears when every
    // entry was left out.
    widget(tag::nothingLeft)->setVisible(achieveList->rows().empty());
    updatePoint();
}

// All three dots are set, whichever tab is open. They follow the flags in achieveInfos and not the
// progress in the lists.
void AchievePanel::updatePoint() {
    const auto& due = gameData().achieveInfos;
    widget(tag::dailyDot)->setVisible(due.isreward1() == 1);
    widget(tag::growthDot)->setVisible(due.isreward2() == 1);
    widget(tag::conquestDot)->setVisible(due.isreward3() == 1);
}

}  // namespace kestal
