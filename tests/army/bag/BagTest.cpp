/*
 * Plays through the bag screen as a user would, tapping cells and buttons and reading back labels,
 * sounds, toasts and sent requests. Most tests prepare a role's items through the server's player
 * editor, log in and open the bag, so that using, composing and decomposing run against real
 * answers. Where a case is hard to reach that way, a test changes the client's data directly or
 * delivers a message of its own. Cells are looked up by item model and other nodes by tag.
 */
#include "army/bag/BagScene.h"
#include "army/bag/ItemResultPanels.h"
#include "core/data/Constants.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int back = 6, coins = 7, name = 12, source = 14, list = 29, emptyTabHint = 30;
constexpr int consumableTab = 19, equipmentTab = 20, otherTab = 21, fragmentTab = 2562;
constexpr int use = 56, decompose = 2156, compose = 2568;
constexpr int cellCount = 28, selectionFrame = 34, wornMark = 2162, composableMark = 2571;
constexpr int equipInfo = 43, equipLevel = 2402, keyCount = 54, boxNote = 2164;
constexpr int confirm = 1928, prizeIcon = 1934, prizeCount = 1936, prizeStars = 2217, prizeName = 2511;
constexpr int giftList = 2333;
constexpr int promisedMaterial = 2466, promisedCoins = 2468, gainedMaterial = 2390, gainedCoins = 2398;
}  // namespace tag

namespace model {
// Model ids from the game's item data. They go into `addItem` and are compared with the
// `itemmodeid` of cells, so they must agree with that data.
constexpr int sabre = 1, axe = 3, glaive = 11, redHare = 45;
constexpr int whetstone = 101, silverKey = 121;
constexpr int bun = 201, purse = 203, goodNews = 205, generalsGift = 223;
constexpr int woodenChest = 231, silverChest = 233, goldChest = 234;
constexpr int guanYuSoul = 401, zhangFeiSoul = 402, glaiveShard = 451;
}  // namespace model

// Builds equipment as the client holds it, with a level and worn state of the test's choosing,
// which `addItem` as used here does not offer.
MsgBeanItemInfo piece(std::int64_t id, int modelId, int level, bool worn = false) {
    MsgBeanItemInfo item;
    item.set_itemid(id);
    item.set_itemmodeid(modelId);
    item.set_type(static_cast<int>(ItemType::equipment));
    item.set_num(1);
    item.set_level(level);
    item.set_isuse(worn);
    return item;
}

class Bag : public GameTest {
protected:
    // The items come on top of what a new role already owns, such as two buns, so an empty list
    // does not mean an empty bag.
    void enterWith(const std::vector<std::pair<int, int>>& modelsAndCounts) {
        logIn([&](server::PlayerEditor& player) {
            for (const auto& [modelId, count] : modelsAndCounts) player.addItem(modelId, count);
        });
        tap(hub::bag);
    }

    // Searches the cells that exist at the moment, so the tab with the item must be open. Several
    // pieces of one model give the first, and null means that none is shown.
    ItemCanva* cellOf(int modelId) const {
        for (auto* cell : all<ItemCanva>()) {
            if (cell->item.itemmodeid() == modelId) return cell;
        }
        return nullptr;
    }

    void use(int modelId, int button = tag::use) {
        tap(cellOf(modelId));
        tap(button);
    }

    /// The prize's count with whatever stands beside it.
    std::string prizeCountAsRead() const {
        // The search below the count label can return that label too, so it is skipped and its
        // text added last. A mark "x" below a count of "5" reads as "x5", and a number without
        // marks stays alone.
        auto* count = find<Label>(tag::prizeCount);
        std::string before;
        for (const Label* mark : all<Label>(count)) {
            if (mark != count) before += mark->text();
        }
        return before + count->text();
    }

    bool isEnabled(int tag) const { return find(tag)->isEnabled(); }
    bool isHighlighted(int modelId) const { return find<CheckBox>(tag::selectionFrame, cellOf(modelId))->isSelected(); }
};

TEST_F(Bag, SuppliesAndGiftPacksListAllThatTheyGive) {
    enterWith({{model::purse, 1}, {model::goodNews, 1}, {model::generalsGift, 1}});
    const std::pair<int, std::vector<std::string>> cases[] = {
        {model::bun, {"体力", "x20"}},
        {model::purse, {"铜币", "x5000"}},
        {model::goodNews, {"体力", "x15", "经验", "x100"}},  // the new level brings the stamina
        {model::generalsGift, {"六韬", "x3", "张辽", "x1", "元宝", "x100"}},
    };
    for (const auto& [modelId, lines] : cases) {
        // Cleared for each item, so that the sound heard below belongs to this one and not to an
        // earlier pack.
        sounds.clear();
        use(modelId);
        EXPECT_EQ(texts(find(tag::giftList)), lines);
        EXPECT_TRUE(heard(sound::chestOpens));
        if (modelId == model::generalsGift) snapshot("libao");
        tap(tag::confirm);
        // One of the two buns is left and stays selected; the others are used up.
        EXPECT_EQ(shown(tag::name) != nullptr, modelId == model::bun);
    }
    // The 5000 coins of a new role and the 5000 from the purse.
    EXPECT_EQ(text(tag::coins), "10000");

    // The last pack is used up and nothing is selected, so this tap must send no request: the
    // count stays at the four uses above.
    tap(tag::use);
    EXPECT_EQ(sentCount(code::reqUseItem), std::ssize(cases));
    expectStateOfFreshLogin();
}

TEST_F(Bag, OnlyALockedBoxTakesAKey) {
    enterWith({{model::woodenChest, 1},
               {model::silverChest, 2},
               {model::silverKey, 1},
               {model::goldChest, 1},
               {model::purse, 3},
               {model::goodNews, 12},
               {model::generalsGift, 1}});
    tap(cellOf(model::silverChest));
    // Keys held, then keys needed. One key for two silver chests lets the first open and leaves
    // the second locked.
    EXPECT_EQ(text(tag::keyCount), "1/1");
    EXPECT_TRUE(shown(tag::boxNote));
    snapshot("pack");

    tap(tag::use);
    EXPECT_GE(find<LoadingBar>(tag::prizeStars)->percent(), 60);
    snapshot("baoxiang");
    tap(tag::confirm);
    EXPECT_EQ(text(tag::keyCount), "0/1");
    EXPECT_EQ(text(tag::cellCount, cellOf(model::silverChest)), "x1");

    // A chest is left but no key, so the tap brings an error sound instead of a panel.
    tap(tag::use);
    EXPECT_FALSE(current<OpenBoxPanel>());
    EXPECT_TRUE(heard(sound::error));

    // The wooden chest still opens with the keys at 0, which shows that it needs none.
    use(model::woodenChest);
    EXPECT_TRUE(current<OpenBoxPanel>());
    expectStateOfFreshLogin();
}

TEST_F(Bag, FragmentsComposeGeneralsAndEquipment) {
    // The amounts lie around what composing costs: 30 souls are just enough, 3 of 30 are too few,
    // and 21 shards leave 1 once the glaive has taken 20.
    enterWith({{model::guanYuSoul, 30}, {model::zhangFeiSoul, 3}, {model::glaiveShard, 21}});
    tap(tag::fragmentTab);
    EXPECT_FALSE(isEnabled(tag::use));
    EXPECT_EQ(text(tag::cellCount, cellOf(model::zhangFeiSoul)), "3/30");
    EXPECT_FALSE(shown(tag::composableMark, cellOf(model::zhangFeiSoul)));
    EXPECT_TRUE(shown(tag::composableMark, cellOf(model::guanYuSoul)));

    tap(cellOf(model::guanYuSoul));
    EXPECT_EQ(text(tag::source), "关羽列传");
    snapshot("pack", "fragments");
    tap(tag::compose);
    EXPECT_EQ(text(tag::prizeName), "关羽");
    EXPECT_EQ(prizeCountAsRead(), "1");
    snapshot("forge");
    tap(tag::confirm);

    use(model::glaiveShard, tag::compose);
    EXPECT_EQ(text(tag::prizeName), "青龙偃月刀");
    tap(tag::confirm);
    EXPECT_EQ(text(tag::cellCount, cellOf(model::glaiveShard)), "1/20");
    expectStateOfFreshLogin();
}

TEST_F(Bag, DecomposingReturnsWhatThePreviewPromised) {
    enterWith({{model::glaive, 1}});
    tap(tag::equipmentTab);
    use(model::glaive, tag::decompose);
    // Copied while the preview is open, so the result can be compared with it after the panel has
    // changed, without fixing the amounts in the test.
    const auto material = text(tag::promisedMaterial), coins = text(tag::promisedCoins);
    snapshot("equipfj");

    tap(tag::confirm);
    EXPECT_EQ(text(tag::gainedMaterial), material);
    EXPECT_EQ(text(tag::gainedCoins), coins);
    snapshot("fjhd");
    tap(tag::confirm);
    EXPECT_FALSE(cellOf(model::glaive));

    tap(tag::otherTab);
    tap(cellOf(model::whetstone));
    // Nothing can be done with a whetstone, so even a selected one leaves all three buttons
    // disabled.
    for (const int action : {tag::use, tag::decompose, tag::compose}) EXPECT_FALSE(isEnabled(action));
    expectStateOfFreshLogin();
}

TEST_F(Bag, AllThreeActionsStayOnShowAndOnlyTheTabsOwnIsEnabled) {
    enterWith({});
    // The consumables come first, already chosen.
    const std::pair<int, std::vector<int>> cases[] = {{tag::equipmentTab, {tag::decompose}},
                                                      {tag::otherTab, {}},
                                                      {tag::fragmentTab, {tag::compose}},
                                                      {tag::consumableTab, {tag::use}}};
    for (const auto& [tab, enabled] : cases) {
        tap(tab);
        // Filled in the fixed order use, decompose, compose, so comparing the whole list also
        // catches a button that is enabled on the wrong tab.
        std::vector<int> found;
        for (const int action : {tag::use, tag::decompose, tag::compose}) {
            if (isEnabled(action)) found.push_back(action);
        }
        EXPECT_EQ(found, enabled) << tab;
    }
}

TEST_F(Bag, EquipmentIsOrderedAndWhatIsWornIsNotDecomposed) {
    enterWith({});
    // Replaces the role's equipment in the client's data alone, giving exact control over ids,
    // levels and what is worn.
    gameData().equipItems.clear();
    for (const auto& item : {piece(1, model::redHare, 5), piece(2, model::axe, 5), piece(3, model::sabre, 1),
                             piece(4, model::redHare, 10), piece(5, model::glaive, 4, true)}) {
        gameData().updateItem(item);
    }
    tap(tag::equipmentTab);
    std::vector<std::int64_t> order;
    for (const auto* cell : all<ItemCanva>()) order.push_back(cell->item.itemid());
    // The worn glaive leads although its level is just 4. The rest go down by level, 10, 5, 5, 1,
    // and of the two at level 5 the axe stands before the red hare.
    EXPECT_THAT(order, ElementsAre(5, 4, 2, 1, 3));
    EXPECT_EQ(rowCount(tag::list), 2u);
    EXPECT_TRUE(shown(tag::wornMark, cellOf(model::glaive)));
    EXPECT_FALSE(shown(tag::wornMark, cellOf(model::axe)));

    tap(cellOf(model::glaive));
    const auto* glaive = SqliteHelper::getInstance()->getEquipItemWithIndex(model::glaive);
    // Attack grows from level 2 on, so a piece at level 4 has its base value plus 4 - 1 = 3 times
    // the growth.
    EXPECT_THAT(texts(find(tag::equipInfo)), testing::Contains(std::to_string(glaive->f_atk + 3 * glaive->f_add_atk)));
    EXPECT_EQ(text(tag::equipLevel), "Lv 4");
    snapshot("pack", "equipment");

    tap(tag::decompose);
    // Worn equipment is refused with a toast, before a preview opens.
    EXPECT_THAT(toasts(), ElementsAre(constantText(constant::wornEquipmentText)));
    EXPECT_FALSE(current<PopUpPanel>());
}

TEST_F(Bag, ASelectionFollowsTheFingerDownAndIsActedOnUnmarkedOnTheNextVisit) {
    enterWith({{model::purse, 1}});
    tap(cellOf(model::purse));
    // Pressed without letting go: the highlight has to move already now, not at the release.
    press(cellOf(model::bun));
    EXPECT_TRUE(isHighlighted(model::bun));
    EXPECT_FALSE(isHighlighted(model::purse));
    release();

    tap(tag::fragmentTab);
    EXPECT_TRUE(shown(tag::emptyTabHint));
    EXPECT_FALSE(shown(tag::name));
    snapshot("pack", "empty");

    tap(tag::back);
    tap(hub::bag);
    // The new visit shows neither mark nor details, yet the bun chosen before is still the
    // selection. The use request below has to carry its id.
    EXPECT_FALSE(isHighlighted(model::bun));
    EXPECT_FALSE(shown(tag::name));
    // Read before the tap, because using the bun changes the list.
    const auto bun = cellOf(model::bun)->item.itemid();
    tap(tag::use);
    EXPECT_EQ(lastSent<Req6003UseItem>(code::reqUseItem).itemid(), bun);
    tap(tag::confirm);
    EXPECT_TRUE(isHighlighted(model::bun)) << "an answer marks it";
    EXPECT_EQ(text(tag::name), "馒头");
}

TEST_F(Bag, TheListScrollsUnderItsCells) {
    // Each axe takes a cell of its own, so 40 of them make more rows than the screen holds.
    enterWith({{model::axe, 40}});
    tap(tag::equipmentTab);
    // The drag starts in the middle of a cell, which must not keep the touch from the list.
    const Vec2 start = all<ItemCanva>(row(tag::list, 2)).front()->boundsInWorld().centre();
    const float top = row(tag::list, 0)->position().y;
    drag(start, start + Vec2{0, 200});
    // Half of the 200 dragged is enough, which leaves room for the distance before a touch counts
    // as a drag.
    EXPECT_GT(row(tag::list, 0)->position().y, top + 100);
}

TEST_F(Bag, ABoxWithoutAnItemShowsItsCoinsOrElseItsIngots) {
    enterWith({});
    // The first case carries both 120 coins and 50 ingots, and the coins win. Ingots appear only
    // in the second, where the coins are 0.
    for (const auto& [coins, icon, count] : {std::tuple(120, "tubiao2.png", "120"), {0, "tubiao3.png", "50"}}) {
        Res6010BoxUseResult result;
        result.set_coin(coins);
        result.set_ingot(50);
        deliver(code::resBoxUseResult, result);
        EXPECT_EQ(find<Image>(tag::prizeIcon)->picture(), icon);
        EXPECT_EQ(prizeCountAsRead(), count) << "a number alone";
        EXPECT_FALSE(shown(tag::prizeStars));
        tap(tag::confirm);
    }
}

TEST_F(Bag, UpdatesAndSalesAreAppliedWithoutAPanel) {
    enterWith({});
    // A copy, so the changes below reach the client only through the delivered messages.
    auto buns = cellOf(model::bun)->item;
    // The update states the new total: the cell shows 7, not 7 added to the buns already there.
    buns.set_num(7);
    Res6004ItemUpdate update;
    *update.add_info() = buns;
    deliver(code::resItemUpdate, update);
    EXPECT_EQ(text(tag::cellCount, cellOf(model::bun)), "x7");

    // A count of 0 removes the item and its cell. The coins of a sale, in contrast, are an amount
    // to add: 5000 + 70 = 5070.
    buns.set_num(0);
    Res6012SellItemResult sale;
    sale.set_coin(70);
    *sale.add_changeiteminfos() = buns;
    deliver(code::resSellItemResult, sale);
    EXPECT_FALSE(cellOf(model::bun));
    EXPECT_EQ(text(tag::coins), "5070");
    EXPECT_FALSE(current<PopUpPanel>());
}

TEST_F(Bag, EmptyResultsCanBeClosedAndLeaveTheRoleAlone) {
    // Level 9 and the 40 experience set below differ from 0, so an answer that overwrote them with
    // its absent fields would show.
    logIn([](server::PlayerEditor& player) { player.setLevel(9); });
    tap(hub::bag);
    gameData().getRoleInfo()->set_exp(40);
    for (const int answer : {code::resEquipDecompose, code::resGiftUseResult, code::resComposeUseResult}) {
        // A message without fields serializes to no bytes, so this one type can stand for an empty
        // answer under all three codes.
        deliver(answer, Res6004ItemUpdate());
        tap(tag::confirm);
        EXPECT_FALSE(current<PopUpPanel>());
    }
    EXPECT_EQ(gameData().getRoleInfo()->level(), 9);
    EXPECT_EQ(gameData().getRoleInfo()->exp(), 40);
}

}  // namespace
}  // namespace kestal::test
