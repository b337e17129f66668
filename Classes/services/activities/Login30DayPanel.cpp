/*
 * Shows thirty login days as a grid of cells, with the gifts of the selected day beside a single
 * claim button. init builds the cells from the reward table, each as not yet due; updateShow then
 * gives them their states and selects a day. Selecting always goes through selectedHandler, which
 * brings the cells, the button, the claimed mark and the gifts into line with that day.
 */
#include "services/activities/Login30DayPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int selectedDay = 382;
constexpr int claim = 381;
constexpr int claimedMark = 384;
constexpr int close = 385;
constexpr RewardCell rewards[] = {{374, 372, 373, 5411}, {375, 377, 376, 5413}, {378, 380, 379, 5415}};

constexpr int cellTemplate = 390;
constexpr int cellBox = 388;
constexpr int cellDay = 389;
constexpr int cellMark = 391;
constexpr int cellGift = 392;
}  // namespace tag

constexpr int markBehind = -1;
constexpr int markInFront = 2;

constexpr int columns = 5;
constexpr Vec2 firstCell{4, 237};
// The step down is negative, so later rows lie lower. Day 7 has index 6, thus row 1 and column 1,
// and sits at x = 4 + 122 = 126 and y = 237 - 47 = 190.
constexpr Vec2 cellPitch{122, -47};

}  // namespace

class Login30Item : public RowWidget {
public:
    static Login30Item* create(Widget* cell) { return make<Login30Item>(cell); }

    // The projection turns each gift into false or true, and max_element returns the first of the
    // largest: the first general if there is one, or else the first gift. For a day without gifts
    // it returns the end, which must not be read.
    void setInfo(int day, const RewardList& rewards) {
        widget<Label>(tag::cellDay)->setText(dayText(day));
        // A general is what the day is known for; otherwise its first gift stands for it.
        const auto chief = std::ranges::max_element(rewards, {}, [](const Reward& one) { return !!one.heroRecord; });
        widget<Image>(tag::cellGift)->setPicture(chief != rewards.end() ? chief->picture : "");
        updateState(LoginRewardState::notYetDue);
    }

    void updateState(LoginRewardState value) {
        state = value;
        widget(tag::cellMark)->setVisible(state == LoginRewardState::claimed);
    }

    /// The selected cell takes no touch, so it cannot be unselected by one.
    void setSelected(bool value) {
        checkBox()->setSelected(value);
        checkBox()->setTouchEnabled(!value);
    }

    void setSelectCallBack(const std::function<void()>& callback) {
        checkBox()->onToggle([callback](CheckBox* box) {
            acknowledgeTap(box);
            callback();
        });
    }

    // Public because the panel reads it when the cell is selected, to set the claim button and the
    // mark.
    LoginRewardState state = LoginRewardState::notYetDue;

private:
    CheckBox* checkBox() { return widget<CheckBox>(tag::cellBox); }
};

bool Login30DayPanel::init() {
    if (!initWithDays("signin30.ExportJson", tag::close)) return false;
    // The template's parent is read before the template is parked, since the clones are to be
    // added to that same node.
    Node* grid = widget(tag::cellTemplate)->parent();
    const auto cellTemplate = park(widget(tag::cellTemplate));
    for (int i = 0; i < days; ++i) {
        const int day = i + 1, row = i / columns, column = i % columns;
        cells[i] = Login30Item::create(cellTemplate->clone());
        cells[i]->setPosition(firstCell + Vec2{cellPitch.x * column, cellPitch.y * row});
        cells[i]->setSelectCallBack([this, day] { selectedHandler(day); });
        cells[i]->setInfo(day, rewardsOfDay(day));
        grid->addChild(cells[i]);
    }
    wire({tag::claim}, &Login30DayPanel::buttonHandler);
    widget(tag::claim)->setEnabled(false);
    return true;
}

void Login30DayPanel::updateShow() {
    // The states have to come first, because selectedHandler reads the selected cell's state.
    showStates(cells, &Login30Item::updateState);
    // A day already selected stays selected when new info arrives. The first time it is today's,
    // held within the grid: a todayid of 0 selects day 1, and 31 selects day 30.
    selectedHandler(selectedDay.value_or(std::clamp(loginInfo.todayid(), 1, days)));
}

// The day counts from 1 and is used as an index without a check, so it must lie between 1 and 30.
void Login30DayPanel::selectedHandler(int day) {
    selectedDay = day;
    const Login30Item* selected = cells[day - 1];
    for (auto* cell : cells) cell->setSelected(cell == selected);
    widget(tag::claim)->setEnabled(selected->state == LoginRewardState::claimable);
    showClaimedMark(selected->state);
    updateRewardShow(day);
}

// A day not yet due hides the mark and leaves its order as it was; the order is set again when the
// mark next shows.
void Login30DayPanel::showClaimedMark(LoginRewardState state) {
    Widget* mark = widget(tag::claimedMark);
    mark->setVisible(state == LoginRewardState::claimed);
    if (state == LoginRewardState::claimable) mark->setZOrder(markBehind);
    if (state == LoginRewardState::claimed) mark->setZOrder(markInFront);
}

void Login30DayPanel::updateRewardShow(int day) {
    widget<Label>(tag::selectedDay)->setText(dayText(day));
    showRewards(layout, tag::rewards, rewardsOfDay(day));
}

void Login30DayPanel::buttonHandler(Widget* sender) {
    claim(sender);
    // Stops repeated taps. The next selection or update sets the button again from the day's
    // state.
    sender->setEnabled(false);
}

}  // namespace kestal
