/*
 * Feeds protocol records straight into the shared game data and checks what remains there. The
 * helpers build the smallest item and general that the updates need, and each test applies several
 * updates in a row, so a later expectation rests on what the earlier calls left behind.
 */
#include "support/GameTest.h"

namespace kestal::test {
namespace {

// The model id is the id plus 100, so item 1 is looked up as model 101.
MsgBeanItemInfo item(std::int64_t id, ItemType type, int count, int worn = 0) {
    MsgBeanItemInfo record;
    record.set_itemid(id);
    record.set_itemmodeid(static_cast<int>(id) + 100);
    record.set_type(static_cast<int>(type));
    record.set_num(count);
    record.set_isuse(worn);
    return record;
}

MsgBeanPet wearing(std::int64_t itemId) {
    MsgBeanPet pet;
    pet.set_id(7);
    pet.set_equip2(itemId);
    return pet;
}

using GameState = Stage;

TEST_F(GameState, ACountBelowOneRemovesOnlyWhatIsHeld) {
    auto& data = gameData();
    data.updateItem(item(1, ItemType::box, -1));
    data.updateItem(item(2, static_cast<ItemType>(12), 3));
    EXPECT_FALSE(data.getItemWithModelId(101) || data.getItemWithModelId(102));
    // A zero for an item not yet held leaves an entry under its id; the same zero after a count of
    // 4 removes it.
    data.updateItem(item(1, ItemType::box, 0));
    EXPECT_TRUE(data.usableItems.contains(1));
    data.updateItem(item(1, ItemType::box, 4));
    EXPECT_EQ(data.itemCount(101), 4);
    data.updateItem(item(1, ItemType::box, 0));
    EXPECT_TRUE(data.usableItems.empty());
}

TEST_F(GameState, TheWornMarkFollowsAGeneralsSlots) {
    auto& data = gameData();
    const auto worn = [&] { return std::pair(data.equipItems[1].isuse(), data.equipItems[2].isuse()); };
    data.updateItem(item(1, ItemType::equipment, 1));
    data.updateItem(item(2, ItemType::equipment, 1));

    data.updateOnePet(wearing(1));
    EXPECT_EQ(worn(), std::pair(0, 0)) << "filling an empty slot is left to the answer's item list";
    data.updateItem(item(1, ItemType::equipment, 1, 1));
    // Swapping 1 for 2 in the slot must clear the old mark as well as set the new one.
    data.updateOnePet(wearing(2));
    EXPECT_EQ(worn(), std::pair(0, 1));
    EXPECT_TRUE(data.removePetWithOnlyId(7));
    EXPECT_EQ(worn(), std::pair(0, 0));
}

TEST_F(GameState, AbsentRecordsChangeNothingAndPresentOnesApplyWhole) {
    auto& data = gameData();
    MsgBeanPersion& role = *data.getRoleInfo();
    role.set_id(5);
    role.set_level(3);
    // One below the limit, so that adding 10 must stop at 2147483647 instead of wrapping round.
    role.set_coin(INT_MAX - 1);
    role.set_spbuycount(2);

    data.setRoleInfo(Res2004FightState().roleinfo());
    data.updateOnePet({});
    data.add_coin(10);
    EXPECT_FALSE(data.setLoginInfo({}));
    EXPECT_EQ(role.ShortDebugString(), "id: 5 level: 3 coin: 2147483647 spBuyCount: 2");
    EXPECT_EQ(data.getPetsSize(), 0);

    MsgBeanPersion risen;
    risen.set_id(9);
    risen.set_level(4);
    data.setRoleInfo(risen);
    // The id and the purchase count survive, while the coins, which the new record does not set,
    // are gone.
    EXPECT_EQ(role.ShortDebugString(), "id: 5 level: 4 spBuyCount: 2");
    EXPECT_TRUE(data.levelUpFlag);
}

}  // namespace
}  // namespace kestal::test
