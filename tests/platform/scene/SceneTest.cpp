/*
 * Runs small scenes through the director and checks what their nodes hear, when timers and actions
 * run, and what is drawn. The fixture starts a new scene for each test; add() hangs a node under
 * it and empties the event log that the probes share, so a test reads just what came after its
 * last add(). Tests then move time on with frame() or wait() and compare the log, tick counts,
 * positions or drawing totals with values worked out beforehand.
 */
#include "base/MainThread.h"
#include "scene/Action.h"
#include "scene/Sprite.h"
#include "scene/TileMap.h"
#include "storage/Files.h"
#include "support/Stage.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down what happens to it.
class Probe : public Node {
public:
    // The log comes as a pointer because add() takes its arguments by value: a vector would be
    // copied there, and the probe would write into the copy.
    Probe(std::string label, Events* events, TouchMode mode = TouchMode::none, int priority = 0) : log(*events) {
        setName(std::move(label));
        setTouchMode(mode);
        setTouchPriority(priority);
    }
    void tick() { ++ticks; }
    int ticks = 0;

private:
    void note(const char* what) { log.push_back(name() + " " + what); }
    void onEnter() override { note("enters"); }
    void onExit() override { note("leaves"); }
    // note() returns nothing, so the comma supplies the answer true once the entry is written.
    bool touchBegan(const Touch&) override { return note("began"), true; }
    void touchEnded(const Touch&) override { note("ended"); }
    void touchesBegan(std::span<const Touch>) override { note("gesture"); }

    // Belongs to the fixture, so the entries of several probes stand in one list in the order in
    // which they happened.
    Events& log;
};

class Scene : public Stage {
protected:
    // One frame is enough for a scene without a fade to take over, and add() needs it running as
    // scene().
    Scene() {
        director->replaceScene(Node::create());
        frame();
    }
    // The director outlives the test, so its scene is ended here. The body runs before the member
    // events is destroyed, so a probe that leaves now still has its log.
    ~Scene() override { director->end(); }

    // Builds a T, a Probe unless told otherwise, and adds it to the running scene. The log is
    // emptied after addChild(), which drops the node's own "enters" along with all earlier
    // entries.
    template <class T = Probe, class... Args>
    T* add(Args... args) {
        auto* node = make<T>(args...);
        scene()->addChild(node);
        events.clear();
        return node;
    }

    Director* director = Director::getInstance();
    Events events;
};

// Among equal priorities the node added last is asked first. Hidden and disabled nodes are passed
// over, drag shares the touch, and mask swallows it, so beneath and map hear nothing.
TEST_F(Scene, TouchesGoByPriorityThenFromTheTopUntilOneSwallows) {
    add("map", &events, TouchMode::multiple);
    add("beneath", &events, TouchMode::swallowing);
    auto* mask = add("mask", &events, TouchMode::swallowing);
    add("drag", &events, TouchMode::sharing);
    // Z order -5 puts this node under the others, so its place at the head of the list can come
    // from priority -1 alone.
    add("first", &events, TouchMode::sharing, -1)->setZOrder(-5);
    add("hidden", &events, TouchMode::swallowing)->setVisible(false);
    add("disabled", &events, TouchMode::swallowing)->setEnabled(false);

    tapAt({10, 10});
    EXPECT_THAT(events,
                ElementsAre("first began", "drag began", "mask began", "first ended", "drag ended", "mask ended"));

    // With both swallowing nodes gone the touch reaches the map, whose mode delivers it through
    // touchesBegan(), hence "gesture". The log is cleared afterwards because removal writes
    // "leaves".
    mask->removeFromParent();
    scene()->findNode([](Node& node) { return node.name() == "beneath"; })->removeFromParent();
    events.clear();
    director->touchBegan(0, {10, 10});
    EXPECT_THAT(events, ElementsAre("first began", "drag began", "map gesture"));
}

TEST_F(Scene, ANodeRemovedInItsOwnCallbackLivesUntilTheFrameEnds) {
    // A weak handle does not keep the node alive and turns false once it is gone, which the last
    // check relies on.
    const Weak<Node> node = add<Node>();
    frame();
    bool aliveAfterRemoval = false, wentOn = false;
    // The first step removes the node that is running it, then reads the tag through the handle to
    // show that the object still exists; -1 is the tag of a node that was given none. The second
    // step must not follow.
    node->run(act::sequence({act::call([&] {
                                 node->removeFromParent();
                                 aliveAfterRemoval = node && node->tag() == -1;
                             }),
                             act::call([&] { wentOn = true; })}));
    // Sets the same flag as the second step, so the test fails if either the timer or the sequence
    // goes on after the removal.
    node->after(0, [&] { wentOn = true; });
    frame();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(node);
}

// One round lasts a second, with calls at 0.5 and 1.0. The restart at 0.5 begins the round anew,
// so the first call comes again at 1.0 and the second at 1.5: at 1.1 the counts are 2 and 0, at
// 1.6 the second is 1. Without the restart they would be 1 and 1 at 1.1.
TEST_F(Scene, AnActionRestartedByItsOwnCallbackBeginsAgain) {
    Node* node = add<Node>();
    int firstHalves = 0, secondHalves = 0;
    // Declared before it is filled, because the callback inside the action refers to it.
    Handle<Action> cycle;
    cycle = act::forever(act::sequence({act::delay(0.5f), act::call([&] {
                                            // Restarts on the first pass only; doing so on each
                                            // would keep the second half from ever being reached.
                                            if (++firstHalves == 1) node->run(cycle);
                                        }),
                                        act::delay(0.5f), act::call([&] { ++secondHalves; })}));
    node->run(cycle);
    wait(1.1f);
    EXPECT_EQ(std::pair(firstHalves, secondHalves), std::pair(2, 0));
    wait(0.5f);
    EXPECT_EQ(secondHalves, 1);
    // The action repeats without end and its callbacks refer to locals of this test, so it must
    // stop before they go out of scope.
    node->stopActions();
}

// The move covers 100 units a second. One second at scale 3 is three for the scaled probe: 6 ticks
// and x = 300, against 2 ticks for the other. At scale 0 the scaled probe stands still, while the
// other goes on to 4 ticks and x = 200.
TEST_F(Scene, TheTimeScaleActsOnTimersAndActionsButNotOnPostedTasks) {
    auto *scaled = add("a", &events), *unscaled = add("b", &events);
    unscaled->ignoreTimeScale();
    for (auto* probe : {scaled, unscaled}) {
        probe->every(0.5f, &Probe::tick);
        probe->run(act::moveBy(6, {600, 0}));
    }
    setTimeScale(3);
    wait(1);
    EXPECT_EQ(std::pair(scaled->ticks, unscaled->ticks), std::pair(6, 2));
    EXPECT_NEAR(scaled->position().x, 300, 0.1);

    setTimeScale(0);
    bool delivered = false;
    mainThread::post([&] { delivered = true; });
    wait(1);
    EXPECT_EQ(std::pair(scaled->ticks, unscaled->ticks), std::pair(6, 4));
    EXPECT_NEAR(scaled->position().x, 300, 0.1);
    EXPECT_NEAR(unscaled->position().x, 200, 0.1);
    EXPECT_TRUE(delivered);
}

// Each way of stopping is held for two seconds, twice the timer's period. Stopped time is neither
// counted nor made up for later: the first tick comes one running second after the restart.
TEST_F(Scene, PauseAndBackgroundStopTheClock) {
    auto* probe = add("a", &events);
    probe->every(1, &Probe::tick);
    director->pause();
    wait(2);
    director->resume();
    director->stopAnimation();
    wait(2);
    director->startAnimation();
    EXPECT_EQ(probe->ticks, 0);
    wait(1);
    EXPECT_EQ(probe->ticks, 1);
}

TEST_F(Scene, TheClockTellsWhenTheSceneNextChangesByItself) {
    const auto due = [&] { return director->secondsUntilDue(); };
    EXPECT_EQ(due(), std::nullopt) << "nothing waits to run";

    auto* probe = add("a", &events);
    probe->every(0.5f, &Probe::tick);
    wait(0.2f);
    // value_or(-1) turns an empty answer into a failed comparison. Of the 0.5 seconds, 0.2 have
    // passed, so 0.3 remain.
    EXPECT_NEAR(due().value_or(-1), 0.3, 0.01);
    auto* later = add("b", &events);
    later->after(0.1f, [] {});
    EXPECT_NEAR(due().value_or(-1), 0.1, 0.01) << "the soonest timer";
    wait(0.2f);
    // By now 0.4 seconds have passed for the repeating timer, which leaves 0.1 until its first
    // tick.
    EXPECT_NEAR(due().value_or(-1), 0.1, 0.01) << "a timer that ran once is gone";

    setTimeScale(0.5f);
    EXPECT_NEAR(due().value_or(-1), 0.2, 0.01) << "game time runs at half the pace";
    setTimeScale(0);
    EXPECT_EQ(due(), std::nullopt);
    // The probe's timer stays frozen at scale 0, so the answer comes from the node that ignores
    // the scale.
    later->ignoreTimeScale();
    later->after(0.4f, [] {});
    EXPECT_NEAR(due().value_or(-1), 0.4, 0.01);
    setTimeScale(1);

    // A pause also silences the timer that ignores the time scale.
    director->pause();
    EXPECT_EQ(due(), std::nullopt);
    director->resume();
    later->run(act::delay(5));
    EXPECT_EQ(due(), 0.0) << "an action works every frame";
    later->stopActions();
    // The old scene takes its repeating timer with it, so nothing is due once the fade has ended.
    director->replaceScene(Node::create(), 0.5f);
    EXPECT_EQ(due(), 0.0) << "a change of scene fades";
    wait(1);
    EXPECT_EQ(due(), std::nullopt);
}

// The second request replaces the first, so "dropped" never enters. The scenes change places
// halfway through the fade, at 0.25 seconds: the tap at 0.3 finds the new scene entered but is
// still ignored, and the one at 0.55 lands.
TEST_F(Scene, TheOldSceneLeavesBeforeTheNewEntersAndNoTouchLandsMeanwhile) {
    add("old", &events, TouchMode::swallowing);
    director->replaceScene(make<Probe>("dropped", &events), 0.5f);
    director->replaceScene(make<Probe>("new", &events, TouchMode::swallowing), 0.5f);
    tapAt({10, 10});
    EXPECT_THAT(events, testing::IsEmpty());
    wait(0.3f);
    tapAt({10, 10});
    EXPECT_THAT(events, ElementsAre("old leaves", "new enters"));
    wait(0.25f);
    tapAt({10, 10});
    EXPECT_EQ(events.back(), "new ended");
}

/// A layer that leaves `steps` parts of its building to the frames before it shows; the last waits for a worker.
class Builder : public Probe {
public:
    Builder(Events* events, int steps) : Probe("built", events), left(steps) {}
    int done = 0;
    int left;
    bool workerDone = false;

private:
    // Does one part at most per call and returns true while any remain; done plus left stays equal
    // to the steps asked for. The test for the last part comes first, so a call that must wait
    // changes nothing, unless `now` forces it.
    bool prepare(bool now) override {
        if (left == 1 && !workerDone && !now) return true;
        if (left > 0) --left, ++done;
        return left > 0;
    }
};

TEST_F(Scene, AFadeHidesTheBuildingOfTheNewSceneAPartAFrame) {
    auto* scene = Node::create();
    auto* builder = make<Builder>(&events, 5);
    scene->addChild(builder);
    director->replaceScene(scene, 0.5f);
    frame();
    EXPECT_EQ(builder->done, 0) << "the frame that asked for the scene built it";
    for (int expected = 1; expected <= 4; ++expected) {
        frame();
        EXPECT_EQ(builder->done, expected);
    }
    frame();
    EXPECT_EQ(builder->done, 4) << "the last part waits for its worker";
    EXPECT_THAT(events, testing::IsEmpty());
    // Takes the fade past its middle, where the new scene shows. The worker has not reported, so
    // the fifth part can be done only by a call with `now` set.
    wait(0.2f);
    EXPECT_EQ(builder->done, 5) << "due on show, the rest is done at once";
    EXPECT_THAT(events, ElementsAre("built enters"));

    // Without a fade it is all done before the scene shows.
    auto* unfaded = make<Builder>(&events, 3);
    scene = Node::create();
    scene->addChild(unfaded);
    director->replaceScene(scene);
    frame();
    EXPECT_EQ(unfaded->done, 3);
    EXPECT_EQ(director->runningScene(), scene);
}

// Seen from the anchor at (50, 20) the child lies at (50, 0). Scale 2 makes that (100, 0), a
// clockwise quarter turn (0, -100), and the parent's position (500, 200). fromWorld() must undo
// the same steps.
TEST_F(Scene, PlacesPassThroughAnchorScaleAndClockwiseRotation) {
    Node *parent = add<Node>(), *child = Node::create();
    parent->setSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({500, 300});
    parent->setScale(2);
    parent->setRotation(90);
    child->setPosition({100, 20});
    parent->addChild(child);
    EXPECT_LT(child->worldPosition().distanceTo({500, 200}), 0.01f);
    EXPECT_LT(parent->fromWorld({500, 200}).distanceTo({100, 20}), 0.01f);
}

TEST_F(Scene, AMapDrawsEachTileFromItsOwnTileset) {
    const auto icon = files::read("tubiao2.png"), backdrop = files::read("sceneBack.jpg");
    ASSERT_TRUE(icon && backdrop);
    files::setSearchPaths({dataFolder.path()});
    files::replace(dataFolder / "upper.png", *icon);
    files::replace(dataFolder / "lower.jpg", *backdrop);
    // Two rows of two tiles, a tileset for each row.
    files::replace(dataFolder / "paged.tmx", R"(<map width="2" height="2" tilewidth="16" tileheight="16">
        <tileset firstgid="1" columns="2" tilewidth="8" tileheight="8"><image source="upper.png"/></tileset>
        <tileset firstgid="3" columns="2" tilewidth="8" tileheight="8"><image source="lower.jpg"/></tileset>
        <layer><data encoding="csv">1,2,3,4</data></layer></map>)");
    auto* map = TileMap::create("paged.tmx");
    ASSERT_TRUE(map);
    scene()->addChild(map);
    // Tiles 1 and 2 belong to the tileset that starts at 1, tiles 3 and 4 to the one that starts
    // at 3. Each row thus uses one picture, and four quads need two draw calls.
    const auto drawn = offscreen().drawNow();
    EXPECT_EQ(drawn.quads, 4);
    EXPECT_EQ(drawn.drawCalls, 2) << "one a tileset";
}

TEST_F(Scene, BrokenPicturesSheetsAndMapsAreLoggedByName) {
    tolerateMissing();
    files::setSearchPaths({dataFolder.path()});
    files::replace(dataFolder / "junk.png", "no picture");
    files::replace(dataFolder / "junk.plist", "<plist><dict>");
    files::replace(dataFolder / "short.tmx", R"(<map width="9" height="9" tilewidth="8" tileheight="8">
        <tileset columns="1"><image source="sceneBack.jpg"/></tileset><layer><data>1,1</data></layer></map>)");
    // Sixty bytes hold the signature and size header of a PNG but not its whole picture, so the
    // texture can be made and the failure comes with decode().
    files::replace(dataFolder / "cut.png", files::read("tubiao2.png")->substr(0, 60));
    files::replace(dataFolder / "cut.pvr.ccz", files::read("skills.pvr.ccz")->substr(0, 600));
    // Begins as a JPEG and holds a picture of another format, which only the decoder that the header names may read.
    files::replace(
        dataFolder / "disguised.jpg",
        std::string("\xff\xd8\xff\xc0\x01\x11\x08\x08\x08\x08\x08") +
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");

    EXPECT_FALSE(Sprite::create("junk.png"));
    EXPECT_FALSE(Sprite::create("../Resources/tubiao2.png"));
    pictures::addFrames("junk.plist");
    // The map declares 81 cells and its layer holds two.
    EXPECT_FALSE(TileMap::create("short.tmx"));
    for (const auto* broken : {"cut.png", "cut.pvr.ccz", "disguised.jpg"}) {
        EXPECT_FALSE(pictures::texture(broken)->decode()) << broken;
        // Drawn, it is said to be broken.
        scene()->addChild(Sprite::create(broken));
    }
    // Must come before the log is searched, since the pictures that fail in decoding are reported
    // when drawn.
    draw();
    for (const auto* file : {"junk.png", "junk.plist", "short.tmx", "cut.png", "cut.pvr.ccz", "disguised.jpg"})
        EXPECT_TRUE(logged(file)) << file;
}

}  // namespace
}  // namespace kestal::test
