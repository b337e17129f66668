/*
 * Sells up to six packs and a month card, keeping the server's offer in shopList. init draws once
 * without a list, onEnter requests it, and each answer that requestHandler gets updates the local
 * state and redraws through updateGUI. Tapping a product only hands it to the platform through
 * buyProduct; the ingots and the ownership of the card change when an answer reports them.
 */
#include "services/recharge/ChongZhiScene.h"

#include "core/app/Scenes.h"
#include "core/data/Constants.h"
#include "core/state/GameDataManager.h"
#include "services/recharge/BuyProduct.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 2203;
constexpr int ingots = 2201;
constexpr int monthCard = 2244;
constexpr int monthCardPrice = 2212;
constexpr int monthCardDescription = 2546;
constexpr int monthCardBought = 2612;
constexpr int platformPayment = 2545;
constexpr int platformPaymentNote = 2540;

struct Product {
    int button;
    int ingots;
    int price;
    int description;
};
// A pack's place here is its index in the server's list: button 2533 is third, so it buys
// shopList.list(2).
constexpr Product products[] = {{2527, 2525, 2524, 2566}, {2479, 2477, 2476, 2560}, {2533, 2531, 2530, 2568},
                                {2485, 2483, 2482, 2562}, {2539, 2537, 2536, 2570}, {2491, 2489, 2488, 2564}};
}  // namespace tag

constexpr int platformPaymentLevel = 10;

std::string priceText(int money) { return constantText(constant::currencyPrefixText) + std::to_string(money); }

}  // namespace

bool ChongZhiScene::init() {
    if (!initWithLayout("pay.ExportJson")) return false;
    for (const auto& product : tag::products) wire({product.button}, &ChongZhiScene::buttonHandler);
    wire({tag::monthCard, tag::platformPayment, tag::back}, &ChongZhiScene::buttonHandler);
    listen(this, {code::resGoogleShopList, code::resGoogleBuyFinish, code::resFreshRecharge},
           &ChongZhiScene::requestHandler);
    // Draws before any answer has come: shopList is still empty, so the packs are blank and
    // disabled.
    updateGUI();
    return true;
}

void ChongZhiScene::onEnter() {
    BaseUIScene::onEnter();
    requireInfo();
}

void ChongZhiScene::requireInfo() { sendRequest(code::reqGetGoogleShopList, Req9017GetGoogleShopList()); }

void ChongZhiScene::requestHandler(const Answer& answer) {
    if (answer.msgCode == code::resGoogleShopList) {
        shopList = answer.as<Res9018GoogleShopList>();
        isListed = true;
    } else if (answer.msgCode == code::resGoogleBuyFinish) {
        const auto purchase = answer.as<Res9020GoogleBuyFinish>();
        shopList.set_ismonthcard(purchase.ismonth());
        // This amount is what the purchase brought and is added, while the last branch hands a
        // balance to updateIngot.
        gameData().add_ingot(purchase.ingot());
    } else {
        // Takes whatever is not one of the two codes above; a fourth code in listen would need its
        // own branch, or it would be read as this message.
        const auto balance = answer.as<Res9022FreshRecharge>();
        shopList.set_ismonthcard(balance.ismonth());
        gameData().updateIngot(balance.ingot());
    }
    updateGUI();
}

void ChongZhiScene::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    switch (sender->tag()) {
        case tag::back: return scenes::showHub();
        // Names no product, where buyProduct passes true and the product's data.
        case tag::platformPayment: return CommonSdk::getInstance()->chongzhi(false, "", "", "", "", "", "");
        case tag::monthCard:
            return buyProduct(shopList.monthgoogleid(), shopList.monthgooglename(), shopList.monthmoney(),
                              shopList.monthcontext());
    }
    // The cases above return for the other wired buttons, so only pack buttons get here. The
    // distance from the start of the array is the slot: button 2479 gives 1.
    const auto slot = std::ranges::find(tag::products, sender->tag(), &tag::Product::button) - tag::products;
    if (slot >= shopList.list_size()) return;
    const auto& product = shopList.list(static_cast<int>(slot));
    buyProduct(product.googleid(), product.googlename(), product.money(), product.context());
}

void ChongZhiScene::updateGUI() {
    updateProducts();
    updateMonthCard();
    // Level 10 itself is enough; at level 9 the button is disabled and its note hidden.
    const bool offersPlatformPayment = gameData().getRoleInfo()->level() >= platformPaymentLevel;
    widget(tag::platformPayment)->setEnabled(offersPlatformPayment);
    widget(tag::platformPaymentNote)->setVisible(offersPlatformPayment);
    updateMoney();
}

void ChongZhiScene::updateProducts() {
    for (int slot = 0; slot < std::ssize(tag::products); ++slot) {
        const auto& tags = tag::products[slot];
        // With four products listed, slots 4 and 5 get null, which disables their buttons and
        // clears any texts of an earlier list.
        const auto* product = slot < shopList.list_size() ? &shopList.list(slot) : nullptr;
        widget(tags.button)->setEnabled(product != nullptr);
        widget<Label>(tags.ingots)->setText(product ? product->ingot() : "");
        widget<Label>(tags.description)->setText(product ? product->context() : "");
        widget<Label>(tags.price)->setText(product ? priceText(product->money()) : "");
    }
}

void ChongZhiScene::updateMonthCard() {
    const bool isOwned = shopList.ismonthcard() != 0;
    widget<Label>(tag::monthCardPrice)->setText(isListed ? priceText(shopList.monthmoney()) : "");
    widget<Label>(tag::monthCardDescription)
        ->setText(isListed ? shopList.monthcontext() : constantText(constant::monthCardText));
    // Before the list has come there is no product id to buy with, so not owning the card is not
    // enough.
    widget(tag::monthCard)->setEnabled(isListed && !isOwned);
    widget(tag::monthCardBought)->setVisible(isOwned);
}

void ChongZhiScene::updateMoney() { widget<Label>(tag::ingots)->setNumber(gameData().getRoleInfo()->ingot()); }

}  // namespace kestal
