/*
 * Plays the formation screen as a user would: logs in with an arranged player, opens the screen
 * from the hub, drags generals between slots and reserve, and saves or leaves. Widgets are found
 * by tag, and the screen is compared with the game state, which must change when the server
 * confirms a save and not before. The last test also lays a tutorial step over the screen to check
 * the order in which a drop is refused.
 */
#include "battle/formation/DragItemLayer.h"
#include "battle/formation/FormationScene.h"
#include "core/app/Scenes.h"
#include "core/hub/MainScene.h"
#include "core/ui/Guidelines.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace tag {
constexpr int back = 4;
constexpr int list = 6;
constexpr int cell = 8;
constexpr int cellName = 9;
constexpr int cellLevel = 10;
constexpr int reserveCount = 16;
constexpr int fightPower = 29;
constexpr int fieldedCount = 30;
constexpr int help = 33;
constexpr int full = 35;
constexpr int cellHandle = 37;
constexpr int closeHelp = 52;
// The slots have consecutive tags from here on, so slot 5 is 221 and slot 20 is 236.
constexpr int firstSlot = 217;
constexpr int save = 584;
constexpr int cardLevel = 22;
constexpr int cardName = 1070;
}  // namespace tag

constexpr int guanYu = 1001, zhangFei = 1002, liuBei = 1009, huangGai = 1026;

/// A new player has three places, taken by 马岱 on slot 5, 刘备 on 9 and 韩当 on 10; 周仓 is in reserve.
class FormationScreen : public GameTest {
protected:
    // The player has to be arranged before the screen opens; the edit is handed to the login for
    // that.
    void enter(const server::Server::Edit& arrange = {}) {
        logIn(arrange);
        tap(hub::formation);
    }
    // The toast and the tutorial use some of the same tags.
    Widget* own(int tag) { return current<FormationScene>()->widget(tag); }
    Node* slot(int number) { return find(tag::firstSlot + number - 1); }
    // An empty string stands for a slot without a visible card, so a test can compare names
    // without asking first whether there is one.
    std::string nameOn(int number) {
        return shown(tag::cardName, slot(number)) ? text(tag::cardName, slot(number)) : "";
    }

    std::vector<std::string> reserve() {
        std::vector<std::string> names;
        // The names come in the order of the list, which lets the tests check the sorting as well.
        for (const Label* label : all<Label>(own(tag::list))) {
            if (label->tag() == tag::cellName) names.push_back(label->text());
        }
        return names;
    }
    /// The words around a card's level, from left to right.
    std::string levelOn(Node* card, int levelTag) {
        std::string words;
        for (const Label* label : all<Label>(find(levelTag, card)->parent())) {
            words += (words.empty() ? "" : " ") + label->text();
        }
        return words;
    }
    // Returns the handle inside the row, since that is where a drag takes hold. The row itself is
    // its parent.
    Node* inReserve(const std::string& name) {
        for (Widget* cell : all<Widget>(own(tag::list))) {
            if (cell->tag() == tag::cell && text(tag::cellName, cell) == name) return find(tag::cellHandle, cell);
        }
        // giveUp() must not return, for there is no node to hand back here.
        giveUp(name + " is not in the reserve");
    }
    std::vector<std::pair<std::string, int>> fieldedInState() {
        std::vector<std::pair<std::string, int>> fielded;
        for (const auto& [id, pet] : gameData().pets) {
            // A position of 0 means the general is in reserve. This reads the saved state and not
            // the screen, so the two can differ until a save.
            if (pet.position() > 0) fielded.emplace_back(pet.name(), pet.position());
        }
        return fielded;
    }
};

TEST_F(FormationScreen, GeneralsAreFieldedSwappedBenchedAndSaved) {
    enter([](auto& player) {
        player.setLevel(8);
        player.addGeneral({.model = huangGai, .level = 3});
        player.addGeneral({.model = zhangFei, .level = 2});
        player.addGeneral({.model = guanYu, .level = 8});
        player.addGeneral({.model = 1007, .star = 7});
        player.addGeneral({.model = 1016, .level = 5});
    });
    // The five new generals join 周仓, which makes six. Level alone does not set the order: 张飞 at 2
    // comes before 黄盖 at 3.
    EXPECT_THAT(reserve(), ElementsAre("周瑜", "关羽", "张飞", "貂蝉", "黄盖", "周仓"));
    EXPECT_GT(slot(1)->worldPosition().x, slot(4)->worldPosition().x);
    EXPECT_GT(slot(1)->worldPosition().y, slot(5)->worldPosition().y);
    EXPECT_EQ(text(tag::reserveCount), "6/20");
    const int powerBefore = std::stoi(text(tag::fightPower));

    drag(inReserve("关羽"), slot(13));
    EXPECT_TRUE(heard(sound::equipment));
    EXPECT_THAT(text(tag::fieldedCount), testing::StartsWith("4/"));
    EXPECT_EQ(text(tag::reserveCount), "5/20");
    EXPECT_GT(std::stoi(text(tag::fightPower)), powerBefore);
    snapshot("formation");
    EXPECT_EQ(levelOn(slot(13), tag::cardLevel), "LV 8") << "as the reserve has it";
    EXPECT_EQ(levelOn(inReserve("黄盖")->parent(), tag::cellLevel), "LV 3");

    // A drop on an occupied slot exchanges the two, so 刘备 moves to 13 and does not go to the
    // reserve.
    drag(slot(13), slot(9));
    EXPECT_EQ(nameOn(9), "关羽");
    EXPECT_EQ(nameOn(13), "刘备");
    // Earlier drops left their sounds in the record, and the check that a drop on the same slot is
    // silent needs an empty one.
    sounds.clear();
    drag(slot(9), slot(9));
    EXPECT_THAT(sounds, IsEmpty());

    // Dropping a fielded general on the list benches him; the count rises from 5 back to 6.
    drag(slot(5), own(tag::list));
    EXPECT_EQ(reserve().front(), "马岱");
    EXPECT_EQ(text(tag::reserveCount), "6/20");

    tap(tag::save);
    EXPECT_TRUE(current<MainScene>());
    EXPECT_THAT(fieldedInState(),
                UnorderedElementsAre(std::pair("关羽", 9), std::pair("韩当", 10), std::pair("刘备", 13)));
    expectStateOfFreshLogin();
}

TEST_F(FormationScreen, AFullFormationOnlyExchangesAndARefusedDropEndsTheDrag) {
    enter([](auto& player) { player.addGeneral({.model = liuBei}); });
    // The sign that the formation is full shows just while a reserve general is held, hence a
    // press and a release in place of a drag.
    press(inReserve("周仓"));
    EXPECT_TRUE(shown(tag::full));
    release();
    EXPECT_FALSE(shown(tag::full));

    // With three of three places taken, an empty slot refuses the drop without a message.
    drag(inReserve("周仓"), slot(1));
    EXPECT_EQ(nameOn(1), "");
    EXPECT_THAT(toasts(), IsEmpty());
    // 刘备 already stands on slot 9, so a second one is refused with a message, even onto an
    // occupied slot.
    drag(inReserve("刘备"), slot(5));
    EXPECT_THAT(toasts(), ElementsAre("不能同时上阵相同武将！"));

    drag(slot(10), slot(5));
    EXPECT_EQ(nameOn(5), "韩当");
    // 马岱 is not in the reserve, so moving 韩当 onto his slot exchanged them.
    EXPECT_THAT(reserve(), ElementsAre("刘备", "周仓"));
    // This drop keeps the number at three, so a full formation allows it: 周仓 comes in and 韩当 goes
    // out.
    drag(inReserve("周仓"), slot(5));
    EXPECT_EQ(nameOn(5), "周仓");
    EXPECT_THAT(reserve(), ElementsAre("韩当", "刘备"));
    // Neither the refused nor the accepted drops may leave a dragged picture behind.
    EXPECT_THAT(current<DragItemLayer>()->children(), IsEmpty());
}

TEST_F(FormationScreen, NothingChangesUnlessTheServerConfirms) {
    enter();
    const auto before = fieldedInState();
    tap(tag::help);
    snapshot("shangzhen");
    tap(tag::closeHelp);

    drag(slot(9), slot(20));
    // The refusal has to be arranged before the tap that sends the request.
    refuseNext(code::reqChangePosition);
    tap(tag::save);
    // After the refusal the screen stays open and keeps the new arrangement, while the state still
    // has the old one.
    EXPECT_EQ(nameOn(20), "刘备");
    tap(own(tag::back));
    EXPECT_TRUE(current<MainScene>());
    EXPECT_EQ(fieldedInState(), before);
}

TEST_F(FormationScreen, AnEmptyFormationIsRefusedAsABattleWouldRefuseIt) {
    enter();
    const auto before = fieldedInState();
    for (const int number : {5, 9, 10}) drag(slot(number), own(tag::list));
    // Benching is allowed down to nobody; the check comes with the save.
    EXPECT_EQ(text(tag::fieldedCount), "0/3");
    tap(tag::save);
    EXPECT_THAT(toasts(), ElementsAre("请先让武将上阵！"));
    EXPECT_TRUE(current<FormationScene>());
    EXPECT_EQ(fieldedInState(), before);
    expectStateOfFreshLogin();
}

// A drop from the reserve is refused when the formation is full, then for a double of a fielded general, then off
// the slot the tutorial wants. A refused drop draws nothing again; on the tutorial's slot it still ends the step,
// for the tutorial lets the player reach nothing else.
TEST_F(FormationScreen, ADropFromTheReserveIsCheckedForRoomThenForADoubleThenForTheTutorialsSlot) {
    // The first two rows each break two rules or stand on the tutorial's slot, so the toast tells
    // which check came first. A full formation is silent, a double is named.
    const struct {
        const char* what;
        int places;
        const char* dragged;
        int onto;
        bool placed;
        std::vector<std::string> toasts;
        bool stepEnds;
    } cases[] = {
        {"full, on the tutorial's slot", 3, "周仓", 6, false, {}, true},
        {"a double on it", 4, "刘备", 6, false, {"不能同时上阵相同武将！"}, true},
        {"a double off it", 4, "刘备", 7, false, {"不能同时上阵相同武将！"}, false},
        {"off it", 4, "周仓", 7, false, {}, false},
        {"on it", 4, "周仓", 6, true, {}, true},
    };
    logIn([](auto& player) {
        player.setLevel(3);
        player.addGeneral({.model = liuBei});
    });
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        // The number of places belongs to the static data for level 3, so it is edited before the
        // hub and the screen are opened again.
        editStaticData(fmt::format("UPDATE t_role_level SET f_pet_count = {} WHERE f_level = 3", one.places));
        scenes::showHub();
        settle();
        tap(hub::formation);
        auto* step = make<GuideValue>();
        step->f_id = 3;
        step->f_guide_type = 1;
        // The step wants slot 6, the one that the rows call the tutorial's slot.
        step->f_button_name = "6";
        step->f_context = "0";
        // The tutorial's position is in layout coordinates, so the offset of the layout is taken
        // off the place on screen.
        const Vec2 from = inReserve(one.dragged)->boundsInWorld().centre() - layoutOffset();
        step->f_position_x = static_cast<int>(from.x);
        step->f_position_y = static_cast<int>(from.y);
        gameData().guides = {{static_cast<int>(SceneId::formation), {step}}};
        // An earlier case may have completed step 3, and a step marked as done would not be shown
        // again.
        gameData().guideDoneLocal.erase("3");
        gameData().guideDoneServer.erase("3");
        gameData().guideEnabled = true;
        Guidelines::check();
        ASSERT_TRUE(current<Guidelines>());

        // Redrawing the list destroys its rows, so a weak handle that has become empty proves that
        // it was drawn again.
        const Weak<Node> row = inReserve(one.dragged)->parent();
        drag(inReserve(one.dragged), slot(one.onto));
        wait(0.1f);
        EXPECT_EQ(nameOn(one.onto), one.placed ? one.dragged : "");
        EXPECT_EQ(current<Guidelines>() == nullptr, one.stepEnds);
        EXPECT_EQ(toasts(), one.toasts);
        EXPECT_EQ(row == nullptr, one.placed) << "drawn again";
        // Otherwise the tutorial could stand in the way of the taps with which the next case opens
        // the screen.
        gameData().guideEnabled = false;
    }
}

}  // namespace
}  // namespace kestal::test
