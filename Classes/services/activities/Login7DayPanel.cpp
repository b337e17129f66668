/*
 * Shows the login rewards as a list with a claim button on each day's row. init makes the rows and
 * fills in their gifts, all as not yet due; updateShow then applies the states and brings the
 * first claimable day into view.
 */
#include "services/activities/Login7DayPanel.h"

#include "base/Log.h"

namespace kestal {
namespace {

namespace tag {
constexpr int dayList = 20349;
constexpr int rowTemplate = 20329;
constexpr int close = 20325;

constexpr int day = 20330;
constexpr int claim = 20347;
constexpr int claimedMark = 20366;
constexpr RewardCell rewards[] = {
    {20331, 20332, 20334, 20333}, {20339, 20340, 20342, 20341}, {20343, 20344, 20346, 20345}};
}  // namespace tag

}  // namespace

class Login7ItemRender : public RowWidget {
public:
    static Login7ItemRender* create(Widget* row) { return make<Login7ItemRender>(row); }

    void setDay(int day, const RewardList& rewards) {
        widget<Label>(tag::day)->setNumber(day);
        showRewards(this, tag::rewards, rewards);
        setState(LoginRewardState::notYetDue);
    }

    void setState(LoginRewardState state) {
        claimButton()->setEnabled(state == LoginRewardState::claimable);
        widget(tag::claimedMark)->setVisible(state == LoginRewardState::claimed);
    }

    Widget* claimButton() { return widget(tag::claim); }
};

bool Login7DayPanel::init() {
    if (!initWithDays("login7.ExportJson", tag::close)) return false;
    dayList = widget<ListView>(tag::dayList);
    const auto rowTemplate = park(widget(tag::rowTemplate));
    // The rows are taken by reference, so the loop stores each new row in the array while day
    // counts along from 1.
    for (int day = 1; auto*& row : rows) {
        row = Login7ItemRender::create(rowTemplate->clone());
        row->setDay(day, rewardsOfDay(day));
        // Tapping goes straight to the inherited claim, with no handler in this class.
        row->claimButton()->onTap(claim);
        dayList->append(row);
        ++day;
    }
    return true;
}

void Login7DayPanel::updateShow() {
    log::info("activityMsg={}", loginInfo.activityinfos_size());
    showStates(rows, &Login7ItemRender::setState);
    // The enabled button serves as the sign of a claimable day, so this must follow showStates.
    // With none due, the list stays where it is.
    const auto due = std::ranges::find_if(rows, [](auto* row) { return row->claimButton()->isEnabled(); });
    if (due != rows.end()) dayList->reveal(*due);
}

}  // namespace kestal
