/*
 * Puts hand-made guide steps into the game data and plays through them by touch. The fixture logs
 * in a player who meets known conditions and empties the guide list, so only the steps a test adds
 * can appear. A test adds its steps first and then calls check() or opens a panel, after which
 * touches move the guide on. Progress is read from the id of the step on show, from the reports
 * sent, and from which widgets still react.
 */
#include "core/ui/Guidelines.h"

#include "services/activities/SignInPanel.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int highlight = 6;
constexpr int arrow = 23;
constexpr int closeSignIn = 364;
}  // namespace tag

// Values of f_guide_type: a narration ends at a touch anywhere, the other only at a touch near its
// position.
constexpr int narration = 2;
constexpr int touchTheSpot = 3;

class Overlay : public GameTest {
protected:
    void SetUp() override {
        logIn([](auto& player) {
            // Level 4 and the finished step 7 are what the level and predecessor conditions in the
            // first test are measured against.
            player.setLevel(4);
            player.finishGuideSteps({doneEarlier});
        });
        gameData().guides.clear();
        gameData().guideEnabled = true;
    }

    /// A narration, unless the test changes it.
    static GuideValue* addStep(int id, int screen = static_cast<int>(SceneId::hub)) {
        // The step can still be changed through the returned pointer after it is listed, as long
        // as that happens before the check that shows it.
        auto* step = make<GuideValue>();
        step->f_id = id;
        step->f_guide_type = narration;
        step->f_context = step->f_button_name = "0";
        gameData().guides[screen].emplace_back(step);
        return step;
    }

    GuideValue* addStepAt(int id, int buttonTag) {
        // Step positions leave out the layout offset, so it is taken off the world position here.
        const Vec2 place = centreOf(buttonTag) - layoutOffset();
        auto* step = addStep(id);
        step->f_guide_type = 1;
        step->f_button_name = find(buttonTag)->name();
        step->f_position_x = static_cast<int>(place.x);
        step->f_position_y = static_cast<int>(place.y);
        return step;
    }

    Vec2 centreOf(int widgetTag) const { return find(widgetTag)->boundsInWorld().centre(); }
    // Zero means that no guide is open, so a test step needs an id other than 0.
    static int currentId() { return gameData().guideLayer ? gameData().guideLayer->currentStep()->f_id : 0; }
    static float timeScale() { return Director::getInstance()->scheduler().timeScale(); }

    int check() {
        Guidelines::check();
        frame();
        return currentId();
    }

    void touch(Vec2 location) {
        tapAt(location);
        settle();
    }

    static constexpr int doneEarlier = 7;
};

// Step 7 is done, 2 needs level 5 and 4 waits for 5, so 5 comes first. Ending it makes 4 due, then
// 6 follows, and the panel's own step 1 comes after those of the hub. Step 2 stays out throughout.
TEST_F(Overlay, ShowsTheFirstDueStepOfTheScreenAndThenOfThePanel) {
    addStep(1, static_cast<int>(PanelId::signIn));
    addStep(doneEarlier);
    addStep(2)->f_need_level = 5;
    addStep(4)->f_pre_ID = 5;
    addStep(5)->f_pre_ID = doneEarlier;
    addStep(6)->f_need_level = 4;
    gameData().guideEnabled = false;
    EXPECT_EQ(check(), 0);

    gameData().guideEnabled = true;
    tap(hub::signIn);
    std::vector<int> ids;
    // Each touch lands on the panel's close button, yet the panel is still open at the end: the
    // guide takes the touch for itself.
    for (; currentId() != 0; touch(centreOf(tag::closeSignIn))) ids.push_back(currentId());
    EXPECT_THAT(ids, ElementsAre(5, 4, 6, 1));
    EXPECT_TRUE(current<SignInPanel>());
}

TEST_F(Overlay, ReportsUnreportedStepsTogetherInTheOrderOfTheirTexts) {
    addStep(9);
    addStep(101);
    addStep(11)->f_recoard = 1;
    addStep(12)->f_recoard = 1;
    check();
    for (int i = 0; i < 3; ++i) touch({});
    EXPECT_EQ(sentCount(code::reqDoneGuide), 1);
    // Steps 9 and 101 wait until 11, which is marked for recording, ends and sends all three. As
    // texts, "101" sorts before "11" and "11" before "9"; as numbers the order would be reversed.
    EXPECT_THAT(lastSent<Req1015DoneGuide>(code::reqDoneGuide).guidedonelist(), ElementsAre(101, 11, 9));
    touch({});
    EXPECT_THAT(lastSent<Req1015DoneGuide>(code::reqDoneGuide).guidedonelist(), ElementsAre(12));
    EXPECT_EQ(check(), 0);
}

TEST_F(Overlay, LetsOnlyTheHighlightedWidgetBeTouched) {
    addStepAt(1, hub::signIn);
    check();
    const Vec2 onTheNeighbour = centreOf(hub::signIn) + Vec2{0, 45};
    // Makes sure the point really lies on the neighbouring button, since otherwise its silence
    // would prove nothing about the guide.
    ASSERT_TRUE(find(hub::activities)->isHitAt(onTheNeighbour));
    sounds.clear();
    for (const Vec2 elsewhere : {centreOf(hub::tavern), onTheNeighbour}) touch(elsewhere);
    // Reporting another widget's name must not end the step either.
    gameData().checkGuideWidthName(find(hub::tavern)->name());
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(currentId(), 1);

    tap(hub::signIn);
    EXPECT_TRUE(current<SignInPanel>());
    EXPECT_EQ(currentId(), 0);
}

TEST_F(Overlay, StandsAsideWhileItsWidgetIsCovered) {
    addStepAt(1, hub::tavern);
    open(SignInPanel::create());
    wait(1);
    EXPECT_FALSE(shown(tag::highlight, gameData().guideLayer));

    // The close button has to react here although step 1 is still open: a guide whose widget is
    // covered holds back no touches.
    tap(tag::closeSignIn);
    EXPECT_TRUE(shown(tag::highlight, gameData().guideLayer));
    touch(centreOf(hub::signIn));
    EXPECT_FALSE(current<SignInPanel>());
    EXPECT_EQ(currentId(), 1);
}

TEST_F(Overlay, StopsTimeUntilAResumingStepEnds) {
    auto* manual = addStep(1);
    // A manual step ignores touches and ends only through finshCurGuideStep(); the 1 stops time,
    // and the 2 on the next step starts it again when that step ends.
    manual->f_is_manual = manual->f_pause_resume = 1;
    auto* spot = addStepAt(2, hub::coins);
    spot->f_guide_type = touchTheSpot;
    spot->f_button_name = "0";
    spot->f_pause_resume = 2;
    check();
    touch(centreOf(hub::coins));
    EXPECT_EQ(currentId(), 1);

    gameData().guideLayer->finshCurGuideStep();
    // 70 below the spot misses and 50 below hits, so the reach lies between the two.
    touch(centreOf(hub::coins) + Vec2{0, -70});
    EXPECT_EQ(timeScale(), 0);
    touch(centreOf(hub::coins) + Vec2{0, -50});
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(currentId(), 0);
}

TEST_F(Overlay, ShowsTheMarksOfTheArrowType) {
    auto* step = addStepAt(1, hub::tavern);
    step->f_arrow_direction = 2;
    const std::vector<int> marksByType[] = {{}, {tag::arrow}, {12}, {tag::arrow, 12, 16, 29}, {16}, {29}};
    for (const auto& expected : marksByType) {
        check();
        std::vector<int> marks{tag::arrow, 12, 16, 29};
        // What is left keeps the order of the list above, so the expected lists have to name their
        // marks in that order too.
        std::erase_if(marks, [this](int mark) { return !shown(mark, gameData().guideLayer); });
        EXPECT_EQ(marks, expected) << step->f_arrow_type;
        // Checked for every type, even those that hide the arrow.
        EXPECT_EQ(gameData().guideLayer->widget(tag::arrow)->rotation(), 270);
        ++step->f_arrow_type;
    }
}

}  // namespace
}  // namespace kestal::test
