// Static data and stored players that are out of the ordinary are refused or passed over, and the server goes on.
#include "server/ServerTest.h"
#include "store/Store.h"

namespace kestal::server::test {
namespace {

// Ids of rows in the static data: the general's model, a weapon that can be worn, and the weapon
// that the fixture below moves to a place of its own.
constexpr int guanYu = 1001;
constexpr int woodenSpear = 2;
constexpr int dragonGlaive = 11;

/// The game's static data with the tower's dearest buffs at a price of their own no longer, and one weapon for a
/// place that no general has.
class UnusualStaticData {
protected:
    UnusualStaticData() {
        std::filesystem::copy_file(KESTAL_RESOURCES "/KestalData.db", staticCopy);
        // Only the copy is changed. Buffs at the highest price get the lowest one, so with prices
        // of 3, 6 and 9 the nines become threes and two prices are left. Generals have the places
        // 1 to 5, so position 6 fits none.
        sql::Database(staticCopy, sql::Database::Access::write)
            .script(fmt::format("UPDATE t_tower_buff SET f_star = (SELECT MIN(f_star) FROM t_tower_buff) "
                                "WHERE f_star = (SELECT MAX(f_star) FROM t_tower_buff);"
                                "UPDATE t_equip SET f_position = 6 WHERE f_id = {};",
                                dragonGlaive)
                        .c_str());
    }

    kestal::test::TempFolder staticFolder;
    // Must stay below staticFolder, from which it is built: members are initialised in the order
    // of their declaration.
    std::filesystem::path staticCopy = staticFolder / "KestalData.db";
};

// The order of the bases matters. The altered copy has to exist before ServerTest's constructor is
// given its path, and bases are constructed from left to right.
class UnusualData : private UnusualStaticData, public ServerTest {
protected:
    UnusualData() : ServerTest(staticCopy) {}
};

TEST_F(UnusualData, BuffsAtTwoPricesLeaveTheThirdButtonEmpty) {
    arrangeRich(data.constant(Constant::towerRoleLevel));
    const auto tower = ask<Req16001GetTowerInfo, Res16002TowerInfo>();
    EXPECT_TRUE(data.find("t_tower_buff", tower.buttonbuffid2()));
    EXPECT_EQ(std::tuple(tower.buttonbuffid3(), tower.buttoncanuse3()), std::tuple(0, 0));
    EXPECT_TRUE(tower.buttoncanuse2());
    // Zero is the id that the empty button carries, so a request with it must be refused like a
    // buff that is gone.
    expectRefusal<Req16005BuyBuff>(Prompt::soldOut, "buffId: 0");
}

TEST_F(UnusualData, AWeaponForAPlaceThatThereIsNotIsNotWorn) {
    int64_t general = 0, glaive = 0, spear = 0;
    arrangeRich(3, [&](PlayerEditor& player) {
        general = player.addGeneral({.model = guanYu});
        glaive = player.addItem(dragonGlaive);
        spear = player.addItem(woodenSpear);
    });
    expectRefusal<Req3011ItemWear>(Prompt::itemNotUsable, "itemId: {} petId: {}", glaive, general);
    // The spear goes on after the refusal, so it was the glaive's place that was wrong and not the
    // general.
    ask<Req3011ItemWear, Res3010PetUpdate>("itemId: {} petId: {}", spear, general);
}

TEST_F(UnusualData, AGeneralStoredWithFewerPlacesShowsTheRestEmptyAndCanWearThere) {
    int64_t general = 0, spear = 0;
    arrangeRich(3, [&](PlayerEditor& player) {
        general = player.addGeneral({.model = guanYu});
        spear = player.addItem(woodenSpear);
    });
    {
        // The stored role is changed behind the server's back, so that its generals have an empty
        // equipment list. The braces close this second Store before the server is asked again.
        Store store(folder.path() / "players.db");
        auto role = store.loadRole(store.roleNamed(roleName));
        for (auto& stored : *role.mutable_generals()) stored.mutable_equipment()->Truncate(0);
        store.saveRole(role);
    }
    // The client's copy is fetched anew because the edit in the database did not pass through it.
    const auto record = client.fetchRole();
    ASSERT_GT(record.pets_size(), 0);
    EXPECT_EQ(record.pets(0).equip5(), 0);

    const auto worn = ask<Req3011ItemWear, Res3010PetUpdate>("itemId: {} petId: {}", spear, general).petinfo();
    // f_position counts from 1 and the array from 0: position 1 is equip1, at index 0.
    const int place = data.row("t_equip", woodenSpear)["f_position"];
    EXPECT_EQ((std::array{worn.equip1(), worn.equip2(), worn.equip3(), worn.equip4(), worn.equip5()}[place - 1]),
              spear);
}

}  // namespace
}  // namespace kestal::server::test
