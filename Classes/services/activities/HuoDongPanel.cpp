/*
 * Lists the activities that the server has on and passes on the player's choice. Entering the
 * panel starts a chain: the red dots are requested, their answer is stored in the game state and
 * sets off the request for the list, and the list's answer builds the rows. A tap goes from the
 * row through its callback to the panel, which opens a text by itself and hands any other choice
 * to selectCallback.
 */
#include "services/activities/HuoDongPanel.h"

#include <cstdlib>

#include "base/Log.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"
#include "services/activities/SimpleHuoDongInfoPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int activityList = 7497;
constexpr int rowTemplate = 7560;
constexpr int close = 7732;

constexpr int picture = 7557;
constexpr int title = 7502;
constexpr int description = 7558;
constexpr int level = 7698;
constexpr int redDot = 7680;
constexpr int cover = 7682;
}  // namespace tag

// The number arrives as text: "7" becomes ActivityOpenUi::text. Text that does not begin with a
// number is read as 0, which is ActivityOpenUi::nothing.
ActivityOpenUi opensOf(const MsgBeanActivityUIInfo& info) {
    return static_cast<ActivityOpenUi>(saturated(std::strtoll(info.openui().c_str(), nullptr, 10)));
}

// Activities without a flag of their own, and numbers that the enum does not know, end in the
// default and show no dot. A new activity with a dot needs a case here.
bool hasRedDot(ActivityOpenUi activity) {
    const auto& due = gameData().redPoint;
    switch (activity) {
        case ActivityOpenUi::signIn: return due.issignredpoint() == 1;
        case ActivityOpenUi::loginRewards: return due.isloginredpoint() == 1;
        case ActivityOpenUi::tower: return due.istowerfight() == 1;
        case ActivityOpenUi::firstRecharge: return due.isfirstrecharge() == 1;
        case ActivityOpenUi::achievements: return due.isachieveredpoint() == 1;
        default: return false;
    }
}

class HuoDongListItem : public RowWidget {
public:
    static HuoDongListItem* create(Widget* row) { return make<HuoDongListItem>(row); }

    void setClickCallBack(std::function<void()> callback) { clickCallback = std::move(callback); }

    void setInfo(const MsgBeanActivityUIInfo& info) {
        widget<Image>(tag::picture)->setPicture(pictureNamed(info.icon()));
        widget<Label>(tag::title)->setText(info.title());
        widget<Label>(tag::description)->setText(info.context());
        widget<Label>(tag::level)->setText(info.level());
        widget(tag::redDot)->setVisible(hasRedDot(opensOf(info)));
        widget(tag::cover)->setVisible(info.canuse() == 0);
        // Touch is turned off first, and a tap handler is attached only when canuse is 1. The
        // cover depends on canuse being 0, so the two tests are separate.
        content->setTouchEnabled(false);
        if (info.canuse() == 1) content->onTap(this, &HuoDongListItem::buttonHandler);
    }

private:
    void buttonHandler(Widget* sender) {
        acknowledgeTap(sender);
        // Calling an empty std::function throws, so a row needs its callback before it can be
        // tapped. updateShow sets it ahead of setInfo, which attaches the handler.
        clickCallback();
    }

    std::function<void()> clickCallback;
};

}  // namespace

bool HuoDongPanel::init() {
    if (!initWithLayout("Activities_main.ExportJson", PanelId::activities, tag::close)) return false;
    activityList = widget<ListView>(tag::activityList);
    rowTemplate = park(widget(tag::rowTemplate));
    listen(this, {code::resRedPoint, code::resActivityUI}, &HuoDongPanel::requestHandler);
    return true;
}

void HuoDongPanel::onEnter() {
    PopUpPanel::onEnter();
    requestHotPointInfo();
}

void HuoDongPanel::requestHotPointInfo() { sendRequest(code::reqGetRedPoint, Req9007GetRedPoint()); }

void HuoDongPanel::requestHuoDongInfo() { sendRequest(code::reqGetActivityUI, Req12021GetActivityUI()); }

void HuoDongPanel::requestHandler(const Answer& answer) {
    // The list is asked for after the red dots, so that its rows are built with fresh ones.
    if (answer.msgCode == code::resRedPoint) {
        gameData().redPoint = answer.as<Res9008RedPoint>();
        return requestHuoDongInfo();
    }
    // Anything that is not the red dots is taken for the list, which holds because init listens
    // for just these two codes. A third code would need a branch of its own.
    activityUi = answer.as<Res12016ActivityUI>();
    updateShow();
}

void HuoDongPanel::updateShow() {
    log::info("size={}", activityUi.infos_size());
    activityList->clear();
    for (const auto& info : activityUi.infos()) {
        auto* row = HuoDongListItem::create(rowTemplate->clone());
        // The entry is captured by value, because the next answer overwrites activityUi and a
        // reference into it would not survive that.
        row->setClickCallBack([this, info] { buttonHandler(info); });
        row->setInfo(info);
        activityList->append(row);
    }
}

// Without a selectCallback, a choice other than a text does nothing.
void HuoDongPanel::buttonHandler(const MsgBeanActivityUIInfo& info) {
    if (opensOf(info) == ActivityOpenUi::text) {
        openOver(this, SimpleHuoDongInfoPanel::create(info));
    } else if (selectCallback) {
        selectCallback(this, opensOf(info));
    }
}

}  // namespace kestal
