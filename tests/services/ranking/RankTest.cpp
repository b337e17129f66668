/*
 * Turns the pages of the level ranking and opens the formation of a ranked player. The first test
 * uses the server's own list; the others deliver hand-made answers for what that list would hardly
 * contain, such as an empty page, a place beyond a thousand or two generals in one position. The
 * role id in the last request shows whose formation was asked for.
 */
#include "core/ui/Stars.h"
#include "services/ranking/MainRankPanel.h"
#include "services/ranking/RankFormationPanel.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int ownPlace = 1994;
constexpr int list = 1976;
constexpr int page = 6736;
constexpr int previous = 6560;
constexpr int next = 6562;
constexpr int rank = 1989;
constexpr int viewLeader = 6882;
constexpr int view = 6887;

constexpr int firstSlot = 217;
constexpr int lastSlot = 236;
constexpr int generalName = 8554;
constexpr int power = 29;
constexpr int closeFormation = 4;
}  // namespace tag

constexpr int guanYu = 1001;

using Ranking = GameTest;

TEST_F(Ranking, PagesTurnAndARivalShowsHisFormation) {
    logIn([](auto& player) { player.setLevel(20); });
    tap(hub::ranking);
    snapshot("rank");
    EXPECT_FALSE(shown(tag::previous));
    // The first place goes without a number in its row, while the second reads 2.
    EXPECT_FALSE(shown(tag::rank, row(tag::list, 0)));

    tap(tag::viewLeader);
    snapshot("zhenxing");
    EXPECT_GE(all<RowWidget>(current<RankFormationPanel>()).size(), 3u);
    EXPECT_GT(std::stoi(text(tag::power)), 0);
    // Kept to prove later that another row asks for another player.
    const auto leader = lastSent<Req14003GetLevelRoleInfo>(code::reqGetLevelRoleInfo).roleid();
    tap(tag::closeFormation);

    tap(tag::next);
    EXPECT_THAT(text(tag::page), testing::StartsWith("2/"));
    // A page holds ten places, so row 0 of page 2 is place 10 + 0 + 1 = 11.
    EXPECT_EQ(text(tag::rank, row(tag::list, 0)), "11");
    tap(tag::view, row(tag::list, 9));
    EXPECT_NE(lastSent<Req14003GetLevelRoleInfo>(code::reqGetLevelRoleInfo).roleid(), leader);
    tap(tag::closeFormation);
    tap(tag::previous);
    EXPECT_EQ(text(tag::rank, row(tag::list, 1)), "2");
}

TEST_F(Ranking, PlacesAreCountedUpToAThousandAndAnEmptyPageShowsNoRows) {
    logIn();
    tap(hub::ranking);
    auto* panel = current<MainRankPanel>();
    // The baseline leaves out the rows, the own place and the page number, as these change with
    // each answer.
    const auto frame = textsApart(panel, {find(tag::list), find(tag::ownPlace), find(tag::page)});
    // 1000 is the last place shown exactly; from 1001 on the label stays at 1000+.
    for (const auto& [place, shownPlace] : {std::pair(1000, "1000"), {1001, "1000+"}}) {
        Res14002LevelRankList page;
        page.set_rolerank(place);
        page.set_pageindex(1);
        page.set_pagemaxindex(1);
        deliver(code::resLevelRankList, page);
        EXPECT_EQ(text(tag::ownPlace), shownPlace);
        EXPECT_EQ(rowCount(tag::list), 0u);
        // The list is no longer left out here, so equality with the baseline means that it adds no
        // text of its own.
        EXPECT_EQ(textsApart(panel, {find(tag::ownPlace), find(tag::page)}), frame) << "nothing stands for the rows";
    }
    EXPECT_FALSE(shown(tag::previous) || shown(tag::next));
}

TEST_F(Ranking, EveryGeneralCountsTowardsThePowerWhetherOrNotHeGetsASlot) {
    logIn();
    tap(hub::ranking);
    tap(tag::viewLeader);
    Res14004LevelRoleInfo role;
    // Positions run from 1 to 20, matching the tags 217 to 236. Two generals share 20, where the
    // later one wins, and 21 has no slot, so four generals fill two slots.
    for (const auto& [name, position] : {std::pair("甲", 20), {"乙", 20}, {"丙", 21}, {"", 1}}) {
        auto* pet = role.add_petinfos();
        pet->set_modelid(guanYu);
        pet->set_name(name);
        pet->set_position(position);
        pet->set_star(5);
        // Four times 2,000,000,000 is 8,000,000,000, more than a 32-bit integer holds, so the sum
        // needs a wider type.
        pet->set_fightpower(2'000'000'000);
    }
    deliver(code::resLevelRoleInfo, role);
    EXPECT_EQ(all<RowWidget>(current<RankFormationPanel>()).size(), 2u);
    EXPECT_EQ(text(tag::generalName, find(tag::lastSlot)), "乙");
    EXPECT_EQ(find(tag::generalName, find(tag::lastSlot))->color(), starColour(5));
    // The model id is a known one, but its name must not be filled in for the empty one.
    EXPECT_EQ(text(tag::generalName, find(tag::firstSlot)), "") << "a name is shown as sent";
    EXPECT_EQ(text(tag::power), "8000000000");
}

}  // namespace
}  // namespace kestal::test
