/*
 * Shows the price it was given and, once confirmed, sends the refresh request and closes without
 * waiting for the answer. The price is for display only and is not part of the request.
 */
#include "services/shop/UpdateConfirmPanel.h"

#include "core/net/HttpConnect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int price = 352;
constexpr int confirm = 349;
constexpr int cancel = 348;
}  // namespace tag

}  // namespace

bool UpdateConfirmPanel::init(int price) {
    if (!initWithLayout("sxconfirm.ExportJson", PanelId::none, tag::cancel)) return false;
    widget<Label>(tag::price)->setNumber(price);
    wire({tag::confirm}, &UpdateConfirmPanel::buttonHandler);
    return true;
}

void UpdateConfirmPanel::buttonHandler(Widget* sender) {
    sendRequest(code::reqRefrushShop, req5005RefrushShop());
    onClosePanelHandler(sender);
}

}  // namespace kestal
