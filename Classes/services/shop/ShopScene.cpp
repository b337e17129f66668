/*
 * Keeps the refreshable tab's slots itself and takes those of the fixed tabs from the game state;
 * slotsOf hides the difference. Entering the scene requests the offer, and the answers change the
 * stored slots before tabSelectedIndex rebuilds the visible list from them. A tap on a row opens
 * the purchase panel, whose result returns as a server message and not as a callback. The
 * countdown decides whether the free or the paid refresh is on offer.
 */
#include "services/shop/ShopScene.h"

#include "core/app/Scenes.h"
#include "core/data/Constants.h"
#include "core/state/ShopSlots.h"
#include "core/ui/Purses.h"
#include "core/ui/Tabs.h"
#include "services/shop/BuyConfirmPanel.h"
#include "services/shop/ShopRows.h"
#include "services/shop/UpdateConfirmPanel.h"

namespace kestal {
namespace {

namespace tag {
constexpr int back = 7;
constexpr int ingots = 5;
constexpr int coins = 912;
constexpr int recharge = 6;
constexpr int tabs[] = {12, 13, 14, 852};
constexpr int refreshList = 33;
constexpr int refreshTemplate = 16;
constexpr int fixedList = 48;
constexpr int fixedTemplate = 51;
constexpr int noGoods = 49;

constexpr int refreshGroup = 159;
constexpr int countdownGroup = 160;
constexpr int countdown = 34;
constexpr int paidRefresh = 39;
constexpr int refreshPrice = 40;
constexpr int freeGroup = 161;
constexpr int freeRefresh = 164;
}  // namespace tag

}  // namespace

bool ShopScene::init() {
    if (!initWithLayout("shop.ExportJson", SceneId::none, tag::back)) return false;
    // Kept as well as shown, so that the confirmation panel later names the same price.
    refreshPrice = constantValue(constant::shopRefreshPrice);
    widget<Label>(tag::refreshPrice)->setNumber(refreshPrice);
    // Neither group fits before the offer has brought the time of the next free refresh.
    widget(tag::countdownGroup)->setVisible(false);
    widget(tag::freeGroup)->setVisible(false);
    // Must exist before the first offer arrives, since receiveOffer starts it.
    untilFreeRefresh = Countdown::create(this, std::bind_front(&ShopScene::updateTimeShow, this));

    refreshList = widget<ListView>(tag::refreshList);
    fixedList = widget<ListView>(tag::fixedList);
    refreshTemplate = park(widget(tag::refreshTemplate));
    fixedTemplate = park(widget(tag::fixedTemplate));

    wire({tag::paidRefresh, tag::freeRefresh, tag::recharge}, &ShopScene::buttonHandler);
    wireTabs(layout, tag::tabs, std::bind_front(&ShopScene::tabSelectedHandler, this));
    listen(this, {code::resShopListInfo, code::resShopBuySuccess, code::resGetIngot}, &ShopScene::requestHandler);
    updateValue();
    // Needs the lists and templates from above, and currentTab is still the refreshable one.
    tabSelectedIndex(currentTab);
    widget(tag::noGoods)->setVisible(false);  // the offer is still to come
    return true;
}

void ShopScene::onEnter() {
    BaseUIScene::onEnter();
    // init has already registered the listener, so the answer finds its handler.
    sendRequest(code::reqShopListInfo, Req5001ShopListInfo());
}

void ShopScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resShopListInfo: receiveOffer(answer.as<Res5002ShopListInfo>()); break;
        case code::resShopBuySuccess: receivePurchase(answer.as<Res5004ShopBuySuccess>()); break;
        case code::resGetIngot: gameData().updateIngot(answer.as<Res9010GetIngot>().ingot()); break;
    }
    updateValue();
}

void ShopScene::receiveOffer(const Res5002ShopListInfo& offer) {
    // The new offer replaces the old one entirely; if a shop id came twice, the later slot would
    // win.
    refreshSlots.clear();
    for (const auto& slot : offer.shoplist()) refreshSlots[slot.shopid()] = slot;
    gameData().add_ingot(offer.ingot());

    untilFreeRefresh->start(offer.nextrefreshtime());
    const bool isFree = untilFreeRefresh->secondsLeft() == 0;
    if (isFree) updateTimeShow(0);
    // The free button stays on show until the first tick, but the server would already charge for it.
    widget(tag::freeRefresh)->setEnabled(isFree);
    // On another tab nothing is redrawn; the new slots appear when the player switches back.
    if (currentTab == refreshableTab) tabSelectedIndex(currentTab);
}

void ShopScene::receivePurchase(const Res5004ShopBuySuccess& purchase) {
    gameData().updateItems(purchase.infos());
    gameData().add_ingot(purchase.consume());
    gameData().add_coin(purchase.changecoin());
    for (int tab = 0; tab < std::ssize(tag::tabs); ++tab) {
        // slotsOf returns a reference, so the purchase is counted in the stored slots themselves,
        // and the search ends at the first tab that reports a match.
        if (countPurchase(slotsOf(tab), purchase)) break;
    }
    // Rows hold copies of their slots, so they have to be rebuilt to show the new count.
    tabSelectedIndex(currentTab);
}

void ShopScene::tabSelectedHandler(int tab) {
    // Stored first, because later answers and taps on rows go by currentTab.
    currentTab = tab;
    tabSelectedIndex(tab);
    refreshList->scrollToTop();
    fixedList->scrollToTop();
}

void ShopScene::tabSelectedIndex(int tab) {
    const bool isRefreshable = tab == refreshableTab;
    markTab(layout, tag::tabs, tab);
    widget(tag::refreshGroup)->setVisible(isRefreshable);
    ListView* currentList = isRefreshable ? refreshList : fixedList;
    for (auto* list : {refreshList, fixedList}) {
        // Both lists are emptied and one is refilled, so rows exist only for the tab on show.
        list->clear();
        list->setVisible(list == currentList);
    }
    for (const auto& [shopId, slot] : slotsOf(tab)) {
        const auto goods = Goods::of(slot);
        // Goods::of has already logged the unknown item; the remaining slots still get their rows.
        if (!goods) continue;
        ShopRow* row = nullptr;
        if (isRefreshable) {
            row = XSListItem::create(refreshTemplate->clone(), *goods);
        } else {
            row = ShopListItem::create(fixedTemplate->clone(), *goods);
        }
        row->setSelectCallBack(std::bind_front(&ShopScene::selectedHandler, this));
        currentList->append(row);
    }
    widget(tag::noGoods)->setVisible(currentList->rows().empty());
}

GameDataManager::ShopSlots& ShopScene::slotsOf(int tab) {
    // Tabs 1, 2 and 3 read the entries 0, 1 and 2 of the game state's shops.
    return tab == refreshableTab ? refreshSlots : gameData().shopItemsByShopId[tab - firstFixedTab];
}

void ShopScene::selectedHandler(const Goods& goods) {
    openPanel(BuyConfirmPanel::create(goods, currentTab == refreshableTab));
}

void ShopScene::buttonHandler(Widget* sender) {
    audio::playEffect(sound::click);
    switch (sender->tag()) {
        case tag::paidRefresh: openPanel(UpdateConfirmPanel::create(refreshPrice)); break;
        // The request is empty, just like the one for a paid refresh, so it cannot tell the server
        // which of the two was meant.
        case tag::freeRefresh: sendRequest(code::reqRefrushShop, req5005RefrushShop()); break;
        case tag::recharge: scenes::showRecharge(); break;
    }
}

void ShopScene::updateValue() { showPurses(layout, tag::coins, tag::ingots); }

void ShopScene::updateTimeShow(int secondsLeft) {
    // At 1 second the countdown still shows; at 0 the free button takes its place.
    const bool isFree = secondsLeft < 1;
    widget(tag::freeGroup)->setVisible(isFree);
    widget(tag::freeRefresh)->setEnabled(isFree);
    widget(tag::countdownGroup)->setVisible(!isFree);
    widget<Label>(tag::countdown)->setText(countdownText(secondsLeft));
}

}  // namespace kestal
