/*
 * Draws one row for each day in the server's answer. init parks the row template and starts
 * listening, onEnter requests the data, and requestHandler stores the answer before updateShow
 * rebuilds the list from it. A claim only sends a request and disables its button; the rows change
 * when requestUpdate brings a new answer.
 */
#include "services/activities/SignInPanel.h"

#include "services/activities/DayRewards.h"

namespace kestal {
namespace {

namespace tag {
constexpr int dayList = 362;
constexpr int rowTemplate = 348;
constexpr int close = 364;

constexpr int day = 349;
constexpr int claim = 359;
constexpr int whileClaimable = 781;
constexpr int claimedMark = 365;
constexpr int notYetDue = 366;
constexpr RewardCell rewards[] = {{352, 350, 351, 5417}, {353, 355, 354, 5419}, {356, 358, 357, 5420}};
}  // namespace tag

class SigninListItem : public RowWidget {
public:
    static SigninListItem* create(Widget* row) { return make<SigninListItem>(row); }

    void setInfo(int signDay, LoginRewardState state) {
        widget<Label>(tag::day)->setText(dayText(signDay));
        widget(tag::whileClaimable)->setVisible(state == LoginRewardState::claimable);
        widget(tag::claimedMark)->setVisible(state == LoginRewardState::claimed);
        // The state is cast straight from the server's number, so a value that is neither of these
        // two lands here, and exactly one of the three widgets shows.
        widget(tag::notYetDue)->setVisible(state != LoginRewardState::claimable && state != LoginRewardState::claimed);
        widget(tag::claim)->onTap(this, &SigninListItem::buttonHandler);
        showRewards(this, tag::rewards, rewardsOf(SqliteHelper::getInstance()->getQiandaoValueWithIndex(signDay)));
    }

private:
    void buttonHandler(Widget* sender) {
        reportToGuide(sender);
        sendRequest(code::reqRewardSignReward, Req12007RewardSignReward());
        // Keeps a second tap from sending the claim again; the next answer builds new rows.
        sender->setEnabled(false);
    }
};

}  // namespace

bool SignInPanel::init() {
    if (!initWithLayout("signin.ExportJson", PanelId::signIn, tag::close)) return false;
    dayList = widget<ListView>(tag::dayList);
    rowTemplate = park(widget(tag::rowTemplate));
    listen(this, {code::resSignRewardInfo}, &SignInPanel::requestHandler);
    return true;
}

void SignInPanel::onEnter() {
    PopUpPanel::onEnter();
    requestUpdate();
}

void SignInPanel::requestUpdate() { sendRequest(code::reqGetSignRewardInfo, Req12005GetSignRewardInfo()); }

void SignInPanel::requestHandler(const Answer& answer) {
    signInfo = answer.as<Res12006SignRewardInfo>();
    updateShow();
}

void SignInPanel::updateShow() {
    dayList->clear();
    for (const auto& day : signInfo.activityinfos()) {
        const auto state = static_cast<LoginRewardState>(day.state());
        auto* row = SigninListItem::create(rowTemplate->clone());
        row->setInfo(day.activityid(), state);
        dayList->append(row);
        // Called once the row is in the list; with days 3 and 4 both claimable, the call for day 4
        // comes last.
        if (state == LoginRewardState::claimable) dayList->reveal(row);
    }
}

}  // namespace kestal
