/*
 * Shows one worn piece with buttons to strengthen, change or take it off. Only taking off is sent
 * to the server from here; the other two are left to the callback, which hears of all three taps.
 */
#include "army/generals/EuipOperationPanel.h"

#include "core/net/HttpConnect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int close = 2127;
constexpr auto piece = Piece::cardTags(6611);
}  // namespace tag

}  // namespace

bool EuipOperationPanel::init(std::int64_t wearerId, const Piece& worn) {
    if (!initWithLayout("equipsl.ExportJson", PanelId::equipmentOperation, tag::close)) return false;
    petId = wearerId;
    piece = worn;
    piece.show(layout, tag::piece);
    wire({strengthenTag, changeTag, takeOffTag}, &EuipOperationPanel::buttonHandler);
    return true;
}

void EuipOperationPanel::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    if (sender->tag() == takeOffTag) {
        Req3013ItemTakeOff request;
        request.set_itemid(piece.itemId);
        request.set_petid(petId);
        sendRequest(code::reqItemTakeOff, request);
    }
    // Stays last, after any request has gone out, since the callback may close this panel.
    if (selectTarget) selectTarget(sender);
}

}  // namespace kestal
