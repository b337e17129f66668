/*
 * Turns what an action brought into Reward values and shows them. rewardOf gives items and
 * generals one common form, so the same cells can draw either. Boxes and composing share
 * initWithPrize for one large prize, while the gift pack fills a list with a line for each gift.
 * RefundTags also serves the panel that asks before decomposing.
 */
#include "army/bag/ItemResultPanels.h"

#include "core/ui/Rays.h"

namespace kestal {
namespace {

namespace tag {
constexpr int close = 1928;

constexpr RefundTags refund{.materialIcon = 2388, .materialCount = 2390, .coins = 2398};

constexpr RewardCell prize{.button = RewardCell::none, .picture = 1934, .count = 1936, .stars = 2217};
constexpr int prizeName = 2511;
constexpr int rays = 1933;

constexpr int giftList = 2333;
constexpr int lineTemplate = 2337;
constexpr int lineName = 2335;
constexpr RewardCell line{.button = RewardCell::none, .picture = 2336, .count = 2334, .stars = RewardCell::none};
}  // namespace tag

Reward rewardOf(const MsgBeanItemInfo& item) { return Reward::item(item.itemmodeid(), item.num()); }

// An entry stands for one general, so the count is set here and not read from the message.
Reward rewardOf(const MsgBeanPet& general) {
    auto reward = Reward::general(general.modelid());
    reward.count = 1;
    return reward;
}

class LiBaoListItem : public RowWidget {
public:
    static LiBaoListItem* create(Widget* line, const Reward& gift) { return make<LiBaoListItem>(line, gift); }

    // Fills the line through its own widgets first, and then hands it to RowWidget.
    bool init(Widget* line, const Reward& gift) {
        tag::line.show(line, gift);
        line->widget<Label>(tag::lineName)->setText(gift.name);
        return RowWidget::init(line);
    }
};

}  // namespace

void RefundTags::show(Node* view, const Reward& material, int coinCount) const {
    view->widget<Image>(materialIcon)->setPicture(material.picture);
    // An empty material leaves the count blank, whereas coins are always written, even as "x0".
    view->widget<Label>(materialCount)->setText(material.isEmpty() ? "" : "x" + std::to_string(material.count));
    view->widget<Label>(coins)->setText("x" + std::to_string(coinCount));
}

bool FenJIeGetItemPanel::init(const MsgBeanItemInfo* item, int coins) {
    if (!initWithLayout("fjhd.ExportJson", PanelId::none, tag::close)) return false;
    tag::refund.show(layout, item ? rewardOf(*item) : Reward(), coins);
    return true;
}

bool PrizePanel::initWithPrize(const std::string& file, const Reward& prize) {
    if (!initWithLayout(file, PanelId::none, tag::close)) return false;
    tag::prize.show(layout, prize, RewardCell::Count::plain);
    // A prize without stars hides the star row altogether.
    widget(tag::prize.stars)->setVisible(prize.stars > 0);
    widget<Label>(tag::prizeName)->setText(prize.name);
    turnRays(widget(tag::rays));
    return true;
}

bool OpenBoxPanel::init(const MsgBeanItemInfo* item, int coin, int ingot) {
    // Ingots get their turn only if there are no coins: without an item, 500 coins and 20 ingots
    // show as 500 coins.
    const auto money = coin > 0 ? Reward::coins(coin) : Reward::ingots(ingot);
    return initWithPrize("baoxiang.ExportJson", item ? rewardOf(*item) : money);
}

bool HeChengPanel::init(const MsgBeanItemInfo* item, const MsgBeanPet* general) {
    return initWithPrize("forge.ExportJson", item ? rewardOf(*item) : general ? rewardOf(*general) : Reward());
}

bool LiBaoPanel::init(const Records<MsgBeanItemInfo>& items, const Records<MsgBeanPet>& generals, int coin, int ingot,
                      int stamina, int exp) {
    if (!initWithLayout("libao.ExportJson", PanelId::giftPack, tag::close)) return false;
    RewardList gifts;
    for (const auto& item : items) gifts.add(rewardOf(item));
    for (const auto& general : generals) gifts.add(rewardOf(general));
    gifts.coins(coin).ingots(ingot);
    // Stamina and experience have no item record to draw from, so picture and name are given here,
    // and a gain of zero gets no line.
    if (stamina > 0) gifts.add({"ui/stamina.png", "体力", stamina});
    if (exp > 0) gifts.add({"ui/exp.png", "经验", exp});

    // The template is taken once and cloned for each gift, since filling a line changes the widget
    // itself.
    const auto lineTemplate = park(widget(tag::lineTemplate));
    auto* giftList = widget<ListView>(tag::giftList);
    for (const auto& gift : gifts) giftList->append(LiBaoListItem::create(lineTemplate->clone(), gift));
    return true;
}

}  // namespace kestal
