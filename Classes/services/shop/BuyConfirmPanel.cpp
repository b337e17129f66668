/*
 * Holds two layouts in one panel, a single piece and a pile, and shows the one that fits the
 * goods. For a pile, the plus and minus buttons change the count, and updateCountLabel brings it
 * into range and redraws all that depends on it. Either buy button sends the slot's id with the
 * count and closes the panel.
 */
#include "services/shop/BuyConfirmPanel.h"

#include "core/data/Constants.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Stars.h"

namespace kestal {
namespace {

namespace tag {
constexpr int pieceGroup = 80;
constexpr Goods::Tags piece{.picture = 68, .name = 307, .description = 308, .pieces = 309};
constexpr int stars = 431;
constexpr int price = 73;
constexpr int buyPiece = 76;
constexpr int cancelPiece = 77;

constexpr int pileGroup = 82;
constexpr Goods::Tags pile{.picture = 93, .name = 92, .description = 90, .pieces = 509};
constexpr int countChooser = 717;  ///< holds the next three
constexpr int plusButton = 706;
constexpr int minusButton = 707;
constexpr int slider = 715;
constexpr int countLabel = 716;
constexpr int totalLabel = 89;
constexpr int buyPile = 86;
constexpr int cancelPile = 85;
}  // namespace tag

}  // namespace

bool BuyConfirmPanel::init(const Goods& sold, bool fromRefreshShop) {
    if (!initWithLayout("shopconfirm.ExportJson")) return false;
    goods = sold;
    widget(tag::pieceGroup)->setVisible(!goods.isPileable());
    widget(tag::pileGroup)->setVisible(goods.isPileable());
    goods.isPileable() ? showPile(fromRefreshShop) : showPiece();
    wire({tag::buyPiece, tag::buyPile, tag::plusButton, tag::minusButton}, &BuyConfirmPanel::buttonHandler);
    wire({tag::cancelPiece, tag::cancelPile}, &PopUpPanel::onClosePanelHandler);
    return true;
}

void BuyConfirmPanel::showPile(bool fromRefreshShop) {
    goods.show(layout, tag::pile);
    // With the chooser hidden the count keeps its initial 1.
    widget(tag::countChooser)->setVisible(!fromRefreshShop);
    // It only shows the ratio, so it goes back to where the count has it.
    widget<Slider>(tag::slider)->onSlide([this](Slider*) { updateCountLabel(); });
    // A daily maximum of 0 or less counts as no limit here; with a maximum of 5 and 5 bought, the
    // button is disabled.
    widget(tag::buyPile)->setEnabled(goods.slot.daymaxsum() <= 0 || goods.purchasesLeft() > 0);
    updateCountLabel();
}

void BuyConfirmPanel::showPiece() {
    goods.show(layout, tag::piece);
    // The record can be used without a check: goods without one count as pileable and never get
    // here.
    widget<Label>(tag::price)->setNumber(goods.slot.price());
    widget(tag::stars)->setVisible(goods.isEquipment());
    showStars(widget<LoadingBar>(tag::stars), goods.record->f_quality);
}

void BuyConfirmPanel::updateCountLabel() {
    const int most = goods.purchasesLeft() > 0 ? goods.purchasesLeft() : constantValue(constant::shopMaxCount);
    // With 3 left, plus at 3 gives 4 and falls back to 3; minus at 1 gives 0 and returns to 1. The
    // lower bound is applied last, so it wins even if the maximum is below 1.
    count = std::max(1, std::min(count, most));
    widget<Slider>(tag::slider)->setShare(count, most);
    widget<Label>(tag::countLabel)->setNumber(count);
    // Multiplied in 64 bits, as 50000 pieces at 50000 each already exceed an int.
    widget<Label>(tag::totalLabel)->setNumber(std::int64_t{count} * goods.slot.price());
}

void BuyConfirmPanel::buttonHandler(Widget* sender) {
    if (sender->tag() == tag::plusButton || sender->tag() == tag::minusButton) {
        count += sender->tag() == tag::plusButton ? 1 : -1;
        return updateCountLabel();
    }
    Req5003ShopBuy request;
    request.set_shopid(goods.slot.shopid());
    request.set_sum(count);
    sendRequest(code::reqShopBuy, request);
    onClosePanelHandler(sender);
}

}  // namespace kestal
