/*
 * Checks the preview before a battle, where generals are dragged between the slots of the HUD.
 * Drags change the cards at once; the start button sends the new places if there are any, and the
 * server's answer decides where the generals stand. The tests therefore read the cards before
 * start() and the formations afterwards.
 */
#include "battle/formation/DragItemLayer.h"
#include "battle/hud/HudTest.h"
#include "battle/stages/BattleSelectPanel.h"

namespace kestal::test {
namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace tag {
constexpr int cardName = 43;
constexpr int ownName = 50;
constexpr int leave = 53;
constexpr int enemyName = 55;
constexpr int handle = 62;
constexpr int clock = 93;
constexpr int enemySlots = 100;
}  // namespace tag

class Preview : public HudTest {
protected:
    Node* slot(int tag) { return find(tag, hud()); }
    // A slot whose card shows no name yields an empty string, which is how the tests recognise an
    // empty slot.
    std::string nameOn(int tag) { return shown(tag::cardName, slot(tag)) ? text(tag::cardName, slot(tag)) : ""; }

    static std::map<std::string, int> slotsOnTheField() {
        std::map<std::string, int> slots;
        for (const Formation* one : Formation::ofSide(FormationFriend)) slots[one->general->pet.name()] = one->index;
        return slots;
    }
};

// Both armies are on their cards as soon as the HUD is made, the opponent's first, and the tutorial is asked then.
TEST_F(Preview, TheHudIsMadeWithBothArmiesOnItsCardsAndAsksTheTutorial) {
    reachPreview();
    // The id is cleared first because reachPreview() has already made a HUD; the check at the end
    // then speaks of the panel created here.
    gameData().currentPanelId = PanelId::none;
    const Handle<FightUIPanel> made = FightUIPanel::create();
    std::vector<int> own, opposing, enemyPositions;
    for (const auto& [slot, pet] : made->myPetsBySlot) own.push_back(slot);
    for (const auto& [slot, pet] : made->enemyPetsBySlot) opposing.push_back(slot);
    for (const auto& pet : gameData().enemyPets) enemyPositions.push_back(pet.position());
    std::ranges::sort(enemyPositions);
    EXPECT_EQ(own, (std::vector{5, 9, 10}));
    EXPECT_EQ(opposing, enemyPositions);
    EXPECT_EQ(gameData().currentPanelId, PanelId::fightPreview);
}

TEST_F(Preview, SwappedGeneralsFightFromTheSlotsThatTheServerConfirms) {
    reachPreview([](auto& player) {
        player.setLevel(3);
        player.addGeneral({.model = 1001, .level = 3, .slot = 13});
        for (int i = 0; i < 9; ++i) player.clearStage(firstStage + i);
    });
    snapshot("fightpv");
    EXPECT_EQ(text(tag::ownName), roleName);
    EXPECT_EQ(text(tag::enemyName), "地公将军");

    // Dropping on an occupied slot swaps the two generals; dropping on a free one, as from 10 to
    // 20, empties the old slot.
    drag(slot(5), slot(9));
    drag(slot(10), slot(20));
    EXPECT_EQ(nameOn(5), "刘备");
    EXPECT_EQ(nameOn(9), "马岱");
    EXPECT_EQ(nameOn(10), "");
    start();
    // The request lists the whole army of four, including 关羽, who stayed on 13.
    EXPECT_EQ(lastSent<Req4003ChangePosition>(code::reqChangePosition).info_size(), 4);
    EXPECT_THAT(slotsOnTheField(),
                UnorderedElementsAre(Pair("刘备", 5), Pair("马岱", 9), Pair("关羽", 13), Pair("韩当", 20)));
    EXPECT_TRUE(heard(sound::battleBegins));
    expectStateOfFreshLogin();
}

TEST_F(Preview, DropsThatMoveNobodySendNothingAndLeaveTheMapAlone) {
    reachPreview();
    const int enemy = tag::enemySlots + gameData().enemyPets.front().position();
    const Vec2 mapPlace = current<FightMap>()->tileMap->position();
    EXPECT_LT(find(tag::handle, slot(enemy))->scaleX(), 0);
    EXPECT_GT(find(tag::handle, slot(5))->scaleX(), 0);

    press(find(tag::handle, slot(5)));
    EXPECT_THAT(all<Widget>(current<DragItemLayer>()), IsEmpty());
    release();
    drag(slot(9), slot(enemy));
    drag(slot(enemy), slot(1));
    EXPECT_EQ(nameOn(1), "");
    EXPECT_EQ(current<FightMap>()->tileMap->position(), mapPlace);

    start();
    EXPECT_EQ(sentCount(code::reqChangePosition), 0);
    EXPECT_TRUE(waitUntil([&] { return text(tag::clock) == "00:02"; }));
}

TEST_F(Preview, AfterARefusedChangeThePlayerCanStillLeave) {
    reachPreview();
    drag(slot(5), slot(1));
    refuseNext(code::reqChangePosition);
    tap(startButton);
    EXPECT_FALSE(find(startButton)->isEnabled());

    // The refusal leaves the start button disabled, so the player must still be able to leave;
    // doing so also clears the formations and the HUD.
    tap(tag::leave);
    EXPECT_TRUE(current<BattleSelectPanel>());
    EXPECT_FALSE(Formation::friendFormations);
    EXPECT_FALSE(hud());
    expectStateOfFreshLogin();
}

TEST_F(Preview, UnknownGeneralsAndSlotsAreSkippedAndARepeatedAnswerStartsNothing) {
    reachPreview();
    gameData().enemyPets.emplace_back().set_position(21);
    gameData().enemyPets.emplace_back().set_position(20);
    previewAs(FightTypeStage);
    const auto& pets = gameData().myPets;
    Res4004ChangePosition answer;
    // The first entry is valid and puts its general on slot 2. The second names slot 99, which
    // does not exist. The third adds 2^32 to a known id, so an id cut to 32 bits would match the
    // general by mistake and move it to 3.
    for (const auto& [id, place] : {std::pair(pets[0].id(), 2), {pets[1].id(), 99}, {pets[2].id() + (1LL << 32), 3}}) {
        auto* info = answer.add_info();
        info->set_petid(id);
        info->set_position(place);
    }
    script(code::reqChangePosition, code::resChangePosition, answer);
    // The drag gives start() a change to send; the general ends on 2, the slot in the answer, not
    // on 1 where it was dropped.
    drag(slot(5), slot(1));
    start();
    EXPECT_THAT(slotsOnTheField(),
                UnorderedElementsAre(Pair(pets[0].name(), 2), Pair(pets[1].name(), pets[1].position()),
                                     Pair(pets[2].name(), pets[2].position())));

    deliver(code::resChangePosition, answer);
    EXPECT_EQ(std::ranges::count(sounds, sound::battleBegins), 1);
}

}  // namespace
}  // namespace kestal::test
