/*
 * Fills the panel with one gift's picture, count and name, then plays the opening sound.
 */
#include "battle/stages/XJJjiangLiPanel.h"

namespace kestal {
namespace {

namespace tag {
// This layout has neither a button nor stars for the gift.
constexpr RewardCell gift{.button = RewardCell::none, .picture = 1934, .count = 1936, .stars = RewardCell::none};
constexpr int name = 2216;
constexpr int close = 1928;
}  // namespace tag

}  // namespace

bool XJJjiangLiPanel::init(const Reward& gift) {
    if (!initWithLayout("xjjiangli.ExportJson", PanelId::chestReward, tag::close)) return false;
    tag::gift.show(layout, gift);
    widget<Label>(tag::name)->setText(gift.name);
    audio::playEffect(sound::chestOpens);
    return true;
}

}  // namespace kestal
