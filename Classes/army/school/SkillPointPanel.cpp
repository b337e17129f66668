/*
 * Offers the next purchase of skill points and closes as soon as the request is sent. The number
 * of purchases so far selects the table row, and a missing row means that nothing more is for
 * sale.
 */
#include "army/school/SkillPointPanel.h"

#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/Numbers.h"

namespace kestal {
namespace {

namespace tag {
constexpr int offer = 1600;
constexpr int newTotal = 1602;
constexpr int price = 1605;
constexpr int soldOutNote = 1601;
constexpr int buy = 1604;
constexpr int close = 1596;
}  // namespace tag

}  // namespace

bool SkillPointPanel::init() {
    if (!initWithLayout("point.ExportJson", PanelId::skillPoints, tag::close)) return false;
    wire({tag::buy}, &SkillPointPanel::buttonHandler);
    updateShow();
    return true;
}

void SkillPointPanel::updateShow() {
    // After 2 purchases, row 3 is asked for.
    const int next = saturated(std::int64_t{gameData().getRoleInfo()->mpcount()} + 1);
    const auto* purchase = SqliteHelper::getInstance()->getRoleMpWithIndex(next);
    widget(tag::offer)->setVisible(purchase);
    widget(tag::soldOutNote)->setVisible(!purchase);
    widget(tag::buy)->setEnabled(purchase);
    // Visibility and the button are settled before this return, so the labels of the hidden offer
    // can stay as they are.
    if (!purchase) return;
    widget<Label>(tag::newTotal)->setNumber(purchase->f_max);
    widget<Label>(tag::price)->setNumber(purchase->f_consume_coin);
}

void SkillPointPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    // The request is sent with no field set: neither price nor total goes along.
    sendRequest(code::reqAddMp, req7003AddMp());
    onClosePanelHandler(sender);
}

}  // namespace kestal
