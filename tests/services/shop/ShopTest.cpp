/*
 * Exercises the four shop tabs: the first sells a changing offer that can be renewed for free or
 * for ingots, the others a fixed range with daily limits. A purchase goes from a row's button
 * through a panel for piles or for single pieces to the server, and the balance is compared with a
 * sum kept by the test. Delivered offers then cover repeated and unknown goods, an offer replaced
 * during a purchase, and the countdown to the free refresh.
 */
#include "services/StoreTest.h"
#include "services/recharge/ChongZhiScene.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int back = 7;
constexpr int ingots = 5;
constexpr int coins = 912;
constexpr int recharge = 6;
constexpr int tabs[] = {12, 13, 14, 852};

constexpr int refreshList = 33;
constexpr int refreshPrice = 31;
constexpr int refreshBuy = 28;
constexpr int refreshSoldOut = 968;
constexpr int refreshDescription = 32;
constexpr int firstAttribute = 21;
constexpr int countdown = 34;
constexpr int paidRefresh = 39;
constexpr int freeRefresh = 164;
constexpr int confirmRefresh = 349;
constexpr int cancelRefresh = 348;

constexpr int fixedList = 48;
constexpr int fixedDescription = 54;
constexpr int fixedLeft = 339;
constexpr int fixedBuy = 57;
constexpr int fixedSoldOut = 343;

constexpr int plus = 706;
constexpr int minus = 707;
constexpr int slider = 715;
constexpr int count = 716;
constexpr int total = 89;
constexpr int buyPile = 86;
constexpr int cancelPile = 85;
constexpr int buyPiece = 76;
}  // namespace tag

class Shop : public StoreTest {
protected:
    void enterShop() {
        // The extra ingots have to cover a whole offer and the paid refresh in the first test.
        logIn([](auto& player) { player.addIngots(3000); });
        tap(hub::shop);
    }
    // Tab and row both count from 0. The tab is tapped only if another one is open, so repeated
    // purchases in one tab work as well.
    void choose(int tab, int index) {
        if (!find<CheckBox>(tag::tabs[tab])->isSelected()) tap(tag::tabs[tab]);
        tap(tag::fixedBuy, row(tag::fixedList, index));
    }
    /// The goods of a fixed shop's slot, under the same id, to be bought once.
    static void addTo(Res5002ShopListInfo& offer, int shop, int shopId) {
        auto* slot = offer.add_shoplist();
        *slot = gameData().shopItemsByShopId[shop - 1].at(shopId);
        slot->set_daymaxsum(1);
    }
};

constexpr int stonesSlot = 101;
constexpr int swordSlot = 308;

TEST_F(Shop, TheRefreshableShopSellsEachSlotOnceAndRenewsForFreeOrForIngots) {
    enterShop();
    int expected = ingots();
    // Buys each row once and lowers the expected balance along the way. The price is read before
    // the tap, while the row is still on sale.
    const auto buyEverything = [&] {
        ASSERT_GT(rowCount(tag::refreshList), 0u);
        for (std::size_t i = 0; i < rowCount(tag::refreshList); ++i) {
            expected -= std::stoi(text(tag::refreshPrice, row(tag::refreshList, i)));
            tap(tag::refreshBuy, row(tag::refreshList, i));
            EXPECT_FALSE(shown(tag::plus));
            // Goods open one of two panels, for piles or for pieces, so the button that is visible
            // decides.
            tap(shown(tag::buyPile) ? tag::buyPile : tag::buyPiece);
            EXPECT_TRUE(shown(tag::refreshSoldOut, row(tag::refreshList, i)));
            EXPECT_FALSE(isEnabled(tag::refreshBuy, row(tag::refreshList, i)));
        }
    };
    snapshot("shop");
    buyEverything();

    tap(tag::freeRefresh);
    EXPECT_FALSE(isEnabled(tag::freeRefresh)) << "a second tap would be charged without asking";
    EXPECT_FALSE(shown(tag::refreshSoldOut));
    wait(1);
    tap(tag::paidRefresh);
    snapshot("sxconfirm");
    // Cancelling must cost nothing; the confirmed refresh after it takes 20 ingots.
    tap(tag::cancelRefresh);
    EXPECT_EQ(text(tag::ingots), std::to_string(expected));
    tap(tag::paidRefresh);
    tap(tag::confirmRefresh);
    EXPECT_EQ(text(tag::ingots), std::to_string(expected - 20));

    tap(tag::back);
    EXPECT_EQ(text(hub::ingots), std::to_string(expected - 20));
    expectStateOfFreshLogin();
}

// The fixed shops keep their goods until the next log-in, so their tabs offer no refresh.
TEST_F(Shop, TheFreeRefreshIsOfferedOnTheRefreshableTabAloneAndRenewsNothingElse) {
    enterShop();
    std::vector<std::vector<std::string>> fixedGoods;
    for (const int tab : {1, 2, 3}) {
        tap(tag::tabs[tab]);
        EXPECT_FALSE(shown(tag::freeRefresh) || shown(tag::paidRefresh)) << "tab " << tab;
        // Kept in tab order, so the goods of tab 1 are at index 0, which explains the tab - 1
        // further down.
        fixedGoods.push_back(texts(find(tag::fixedList)));
    }
    tap(tag::tabs[0]);
    tap(tag::freeRefresh);
    EXPECT_EQ(sentCount(code::reqRefrushShop), 1);
    for (const int tab : {1, 2, 3}) {
        tap(tag::tabs[tab]);
        EXPECT_EQ(texts(find(tag::fixedList)), fixedGoods[tab - 1]) << "tab " << tab;
    }
}

TEST_F(Shop, TheFixedShopsSellPilesCoinsAndPiecesWithinTheirDailyLimits) {
    enterShop();
    const int ingotsBefore = ingots(), coinsBefore = coins();

    choose(1, 0);
    EXPECT_FALSE(shown(tag::fixedLeft));
    EXPECT_FALSE(shown(tag::freeRefresh));
    // The count starts at 1 and cannot fall below it, so minus changes nothing and two taps on
    // plus give 3. At 10 ingots each the total is 30.
    for (const int button : {tag::minus, tag::plus, tag::plus}) tap(button);
    EXPECT_EQ(text(tag::total), "30");
    tap(tag::buyPile);

    choose(2, 1);
    EXPECT_EQ(text(tag::fixedDescription, row(tag::fixedList, 1)), "购买后立即获得30000铜币。");
    tap(tag::plus);
    snapshot("shopconfirm");
    tap(tag::buyPile);
    // Two packs of 30000 coins were bought. As 3 are left afterwards, the daily limit was 5.
    EXPECT_EQ(text(tag::coins), std::to_string(coinsBefore + 60000));
    EXPECT_EQ(text(tag::fixedLeft, row(tag::fixedList, 1)), "3");
    choose(2, 1);
    tap(tag::plus);
    tap(tag::slider);
    // With 3 left the slider moves in thirds: 2 of 3 is 66 percent, cut to a whole number.
    EXPECT_EQ(find<Slider>(tag::slider)->percent(), 66);
    // From 2, the first tap reaches the limit of 3 and the second must not pass it.
    for (int i = 0; i < 2; ++i) tap(tag::plus);
    EXPECT_EQ(text(tag::count), "3");
    tap(tag::cancelPile);

    choose(3, 7);
    snapshot("shopconfirm", "piece");
    tap(tag::buyPiece);
    EXPECT_TRUE(shown(tag::fixedSoldOut, row(tag::fixedList, 7)));
    snapshot("shop", "fixed");
    // 30 for the stones, 200 for two packs of coins and 200 for the piece; the cancelled purchase
    // adds nothing.
    EXPECT_EQ(text(tag::ingots), std::to_string(ingotsBefore - 30 - 200 - 200));

    refuseNext(code::reqShopBuy);
    choose(3, 0);
    tap(tag::buyPile);
    // A refused purchase must not use up the daily limit.
    EXPECT_EQ(text(tag::fixedLeft, row(tag::fixedList, 0)), "3");
    tap(tag::recharge);
    EXPECT_TRUE(current<ChongZhiScene>());
    expectStateOfFreshLogin();
}

TEST_F(Shop, ANewOfferLeavesTheOpenPurchasePanelValidAndSkipsUnknownGoods) {
    enterShop();
    Res5002ShopListInfo offer;
    // The sword is added first but appears second: rows follow the slot ids, 101 before 308. The
    // repeated stones share one row and item -1 is skipped, so four entries give two rows.
    addTo(offer, 3, swordSlot);
    addTo(offer, 1, stonesSlot);
    addTo(offer, 1, stonesSlot);
    offer.add_shoplist()->set_itemid(-1);
    deliver(code::resShopListInfo, offer);
    ASSERT_EQ(rowCount(tag::refreshList), 2u);
    // Row 0 holds the stones, which have a description and no attributes; the sword in row 1 is
    // the other way round.
    EXPECT_FALSE(shown(tag::firstAttribute, row(tag::refreshList, 0)));
    EXPECT_TRUE(shown(tag::firstAttribute, row(tag::refreshList, 1)));
    EXPECT_FALSE(shown(tag::refreshDescription, row(tag::refreshList, 1)));
    snapshot("shop", "equipment");

    tap(tag::refreshBuy, row(tag::refreshList, 0));
    // The offer disappears while the purchase panel is open. The panel must still know its slot,
    // as the next tap sends the id.
    deliver(code::resShopListInfo, Res5002ShopListInfo());
    EXPECT_EQ(rowCount(tag::refreshList), 0u);
    tap(tag::buyPile);
    EXPECT_EQ(lastSent<Req5003ShopBuy>(code::reqShopBuy).shopid(), stonesSlot);
    expectStateOfFreshLogin();
}

TEST_F(Shop, TheCountdownShowsFromItsFirstTickAndEndsInTheFreeRefresh) {
    enterShop();
    Res5002ShopListInfo offer;
    // The first tick takes one second off: 3660 seconds are 1 hour, 1 minute and 0 seconds,
    // written without leading zeros.
    offer.set_nextrefreshtime(3661);
    deliver(code::resShopListInfo, offer);
    // Before the first tick the label stays hidden, so no outdated time can be seen.
    EXPECT_FALSE(shown(tag::countdown));
    wait(0.6f);
    EXPECT_EQ(text(tag::countdown), "1:1:0");
    EXPECT_FALSE(shown(tag::freeRefresh));
    snapshot("shop", "empty");

    offer.set_nextrefreshtime(2);
    deliver(code::resShopListInfo, offer);
    // Once the 2 seconds have run out, the free refresh takes the place of the paid one without a
    // new answer from the server.
    wait(2);
    EXPECT_TRUE(isEnabled(tag::freeRefresh));
    EXPECT_FALSE(shown(tag::paidRefresh));

    // A total sent by the server on its own must reach the open shop's display too.
    Res9010GetIngot total;
    total.set_ingot(7);
    deliver(code::resGetIngot, total);
    EXPECT_EQ(text(tag::ingots), "7");
}

}  // namespace
}  // namespace kestal::test
