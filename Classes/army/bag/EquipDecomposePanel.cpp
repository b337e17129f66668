/*
 * Shows what breaking up a piece of equipment returns, worked out from its model and level, and
 * sends the request when the player confirms. The answer is handled by the bag, not here.
 */
#include "army/bag/EquipDecomposePanel.h"

#include "army/bag/ItemResultPanels.h"
#include "core/net/HttpConnect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int name = 2236;
constexpr RefundTags refund{.materialIcon = 2465, .materialCount = 2466, .coins = 2468};
constexpr int confirm = 1928;
constexpr int close = 2233;
}  // namespace tag

}  // namespace

bool EquipDecomposePanel::init(const MsgBeanItemInfo& piece) {
    if (!initWithLayout("equipfj.ExportJson", PanelId::none, tag::close)) return false;
    pieceId = piece.itemid();
    wire({tag::confirm}, &EquipDecomposePanel::buttonHandler);

    const auto* record = SqliteHelper::getInstance()->getCommonItemWithIndex(piece.itemmodeid());
    // Without a record the name and the refund stay unfilled, but the panel still opens and can
    // confirm, as pieceId and the button are already set.
    if (!record) return true;
    widget<Label>(tag::name)->setText(record->f_name);
    if (const auto* yield = SqliteHelper::getInstance()->getItemStrengthenValueWithIndex(piece.level())) {
        tag::refund.show(layout, Reward::item(yield->f_up_resumeid, yield->getSplitResumeNum(record->f_quality)),
                         yield->getSplitCoinNum(record->f_quality));
    }
    return true;
}

void EquipDecomposePanel::buttonHandler(Widget* sender) {
    Req6007EquipDecompose request;
    request.set_itemid(pieceId);
    sendRequest(code::reqEquipDecompose, request);
    // Closes at once, without waiting for the answer.
    onClosePanelHandler(sender);
}

}  // namespace kestal
