#include "army/tavern/TavernConfirmPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int confirm = 2958;
constexpr int close = 2959;
}  // namespace tag

}  // namespace

bool TavernConfirmPanel::init(DrawKind drawKind) {
    if (!initWithLayout("jgconfirm.ExportJson", PanelId::generalDetails, tag::close)) return false;
    kind = drawKind;
    wire({tag::confirm}, &TavernConfirmPanel::buttonHandler);
    return true;
}

void TavernConfirmPanel::buttonHandler(Widget* sender) {
    requestDraw(kind);
    onClosePanelHandler(sender);
}

}  // namespace kestal
