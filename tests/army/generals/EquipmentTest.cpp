/*
 * Plays the handling of gear through taps on the generals screen: wearing, changing, taking off,
 * strengthening and buying missing whetstones. An empty slot leads to the list of choices, while
 * an occupied one opens EuipOperationPanel, where changing, taking off and strengthening start.
 * That is why wearBest suits an empty slot, and why the strengthening tests tap the slot again
 * after it. Expected values are often read from labels or gameData() before a tap and compared
 * afterwards.
 */
#include "army/generals/EuipOperationPanel.h"
#include "army/generals/GeneralsTest.h"

namespace kestal::test {
namespace {

namespace tag {
using namespace generalsTag;
constexpr int weaponSlot = 1043;
constexpr int weaponPicture = 3089;
constexpr int weaponLevel = 51172;
constexpr int helmetSlot = 1044;
constexpr int mountSlot = 1046;
constexpr int attack = 1052;

constexpr int choices = 2178;
constexpr int pieceName = 2123;
constexpr int wear = 2133;
constexpr int closeOperations = 2127;

constexpr int strengthen = 1539;
constexpr int strengthenFully = 51182;
constexpr int levelInPanel = 1302;
constexpr int goal = 1543;
constexpr int materials = 1538;
constexpr int offer = 1437;
}  // namespace tag

constexpr int axe = 3, glaive = 11, silverSpear = 8, redHare = 45, whetstone = 101;
constexpr auto nothingFits = "当前没有可以使用的装备！";

class Equipment : public GeneralsTest {
protected:
    void wearBest(int slotTag) {
        tap(slotTag);
        tap(tag::wear, row(tag::choices, 0));
    }
};

TEST_F(Equipment, IsWornChangedAndTakenOff) {
    openScreen([](auto& player) {
        for (const int model : {axe, glaive, silverSpear, redHare}) player.addItem(model);
    });
    const auto bareAttack = text(tag::attack);
    tap(tag::weaponSlot);
    ASSERT_EQ(rowCount(tag::choices), 4u);
    EXPECT_EQ(text(tag::pieceName, row(tag::choices, 0)), "青龙偃月刀");
    snapshot("equipxz");
    tap(tag::wear, row(tag::choices, 0));
    EXPECT_FALSE(current<PopUpPanel>());
    EXPECT_TRUE(heard(sound::equipment));
    EXPECT_NE(text(tag::attack), bareAttack);
    wearBest(tag::mountSlot);
    snapshot("harrick", "equipped");

    tap(tag::weaponSlot);
    snapshot("equipsl");
    tap(EuipOperationPanel::changeTag);
    EXPECT_FALSE(current<EuipOperationPanel>());
    // The worn glaive is not offered again, so the four rows are now three and the silver spear
    // has moved up to row 0.
    EXPECT_EQ(rowCount(tag::choices), 3u);
    tap(tag::wear, row(tag::choices, 0));
    EXPECT_EQ(find<Image>(tag::weaponPicture)->picture(), "item_spear_silver.png");

    // The one mount added is already worn, so a change finds nothing. The toast leaves the
    // operation panel open, hence the tap that closes it.
    tap(tag::mountSlot);
    tap(EuipOperationPanel::changeTag);
    EXPECT_THAT(toasts(), testing::ElementsAre(nothingFits));
    tap(tag::closeOperations);

    tap(tag::weaponSlot);
    tap(EuipOperationPanel::takeOffTag);
    EXPECT_FALSE(shown(tag::weaponPicture));
    tap(tag::helmetSlot);
    EXPECT_FALSE(current<PopUpPanel>());
    expectStateOfFreshLogin();
}

TEST_F(Equipment, TheStrengtheningPanelKeepsRefreshingAfterTheOperationPanelHasClosed) {
    openScreen([](auto& player) {
        player.addItem(glaive);
        player.addItem(whetstone, 5000);
    });
    wearBest(tag::weaponSlot);
    tap(tag::weaponSlot);
    tap(EuipOperationPanel::strengthenTag);
    ASSERT_FALSE(current<EuipOperationPanel>());
    EXPECT_EQ(gameData().currentPanelId, PanelId::strengthenEquipment);
    snapshot("equipup");

    EXPECT_TRUE(tapShowsEffect(tag::strengthen));
    EXPECT_EQ(text(tag::levelInPanel), "Lv2");
    tap(tag::strengthenFully);
    EXPECT_EQ(text(tag::goal), "等级已经达到上限");
    EXPECT_FALSE(shown(tag::strengthen));
    snapshot("equipup", "capped");
    tap(tag::closePanel);
    // The cap is twice the role's level: 2 * 10 gives "Lv 20".
    EXPECT_EQ(text(tag::weaponLevel), fmt::format("Lv {}", 2 * roleLevel));
    expectStateOfFreshLogin();
}

TEST_F(Equipment, TheOfferOrdersTheFewestPacksThatCoverTheShortfall) {
    openScreen([](auto& player) { player.addItem(glaive); });
    gameData().regionalEdition = true;
    wearBest(tag::weaponSlot);
    tap(tag::weaponSlot);
    tap(EuipOperationPanel::strengthenTag);
    tap(tag::strengthenFully);
    const int held = gameData().itemCount(whetstone);
    const int offered = std::stoi(text(tag::offerCount));
    tap(tag::buy);
    // The label reads held/need. The slash in the prefix ends the number, so 15 could not pass for
    // 150.
    EXPECT_THAT(text(tag::materials), testing::StartsWith(fmt::format("{}/", held + offered)));
    EXPECT_FALSE(shown(tag::offer));

    const auto materials = text(tag::materials);
    const int need = std::stoi(materials.substr(materials.find('/') + 1));
    auto& slots = gameData().shopItemsByItemId[0];
    slots.at(whetstone).set_oncesum(2);
    // Sets the held count to need - missing directly in the client's data, then redraws the panel
    // by hand. It relies on the purchase above for a whetstone entry to change.
    const auto leaveMissing = [&](int missing) {
        gameData().getItemWithModelId(whetstone)->set_num(need - missing);
        current<PopUpPanel>()->updateShow();
    };
    // Packs of two round up: 3 missing take 2 packs, so the label offers 4 pieces while the
    // request carries the number of packs, 2.
    for (const auto& [missing, packs] : {std::pair(1, 1), {2, 1}, {3, 2}, {4, 2}}) {
        leaveMissing(missing);
        EXPECT_EQ(text(tag::offerCount), std::to_string(2 * packs));
        // A refused purchase adds no whetstones, so the next round starts from the count set here.
        refuseNext(code::reqShopBuy);
        tap(tag::buy);
        EXPECT_EQ(lastSent<Req5003ShopBuy>(code::reqShopBuy).sum(), packs);
    }

    // Without a shop entry there is nothing to sell, so the offer goes although one whetstone is
    // missing.
    slots.erase(whetstone);
    leaveMissing(1);
    EXPECT_FALSE(shown(tag::offer));
}

}  // namespace
}  // namespace kestal::test
