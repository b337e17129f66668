/*
 * Turns the item of the message into a Reward and shows its name and cell once, while the popup is
 * being built; no request or listener follows.
 */
#include "services/activities/MediaCarItemPanel.h"

#include "core/ui/RewardCell.h"

namespace kestal {
namespace {

namespace tag {
constexpr int name = 2216;
constexpr RewardCell prize{RewardCell::none, 1934, 1936, RewardCell::none};
constexpr int close = 1928;
}  // namespace tag

}  // namespace

bool MediaCarItemPanel::init(const MsgBeanItemInfo& item) {
    if (!initWithLayout("lbjiangli.ExportJson", PanelId::none, tag::close)) return false;
    const auto prize = Reward::item(item.itemmodeid(), item.num());
    widget<Label>(tag::name)->setText(prize.name);
    tag::prize.show(layout, prize, RewardCell::Count::plain);
    return true;
}

}  // namespace kestal
