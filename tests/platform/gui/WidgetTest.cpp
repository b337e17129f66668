/*
 * Builds small layouts from JSON and handles their widgets as a player would, with touches, the
 * wheel and typed text. A layout is written to the data folder, read back by the loader and made
 * the running scene, and a frame passes before a test touches it. Outcomes are read from
 * callbacks, bounds, texts and the log. Positions in tests are those of the layout, moved by its
 * offset in the window, with y growing upwards. Line breaking is tested directly on the font's
 * function, without a scene.
 */
#include "base/Utf8.h"
#include "gui/Layout.h"
#include "gui/TextField.h"
#include "storage/Files.h"
#include "support/Stage.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

class Widgets : public Stage {
protected:
    Widget* load(const std::string& json) {
        files::setSearchPaths({dataFolder.path()});
        // The same name is used for each layout, so a test that loads several relies on the file
        // being read anew each time.
        files::replace(dataFolder / "sample.ExportJson", json);
        Widget* root = loadLayout("sample.ExportJson");
        Director::getInstance()->replaceScene(root);
        frame();
        return root;
    }

    /// A list 200 high of ten buttons 50 high, tagged from 100, that note their taps.
    ListView* loadList() {
        // Covers y from 200 to 400. The first button lies at 350 to 400, the fourth at 200 to 250,
        // and the ten are 500 high together, which leaves 300 to scroll.
        auto* list = load(R"({"type": "panel", "children": [
            {"type": "list", "tag": 1, "position": [300, 200], "size": [100, 200]}]})")
                         ->widget<ListView>(1);
        for (int i = 0; i < 10; ++i) {
            auto* button = make<Button>();
            button->setSize({100, 50});
            button->setTag(100 + i);
            button->onTap([this](Widget* sender) { tapped.push_back(sender->tag()); });
            list->append(button);
        }
        return list;
    }

    Vec2 at(float x, float y) const { return layoutOffset() + Vec2{x, y}; }

    std::vector<int> tapped;
};

TEST_F(Widgets, ATouchEndsOnlyOnItsWidget) {
    auto* button = load(R"({"type": "panel", "children": [
        {"type": "button", "tag": 1, "position": [300, 300], "size": [100, 50]}]})")
                       ->widget(1);
    std::vector<TouchEvent> events;
    button->onTouch([&](Widget*, TouchEvent event) {
        // How many moves a drag reports does not matter here, so they are left out.
        if (event != TouchEvent::moved) events.push_back(event);
    });
    using enum TouchEvent;
    // The first drag ends within the button and the second beyond its edge. In the third case the
    // button is taken away while pressed, which must cancel the touch.
    drag(at(300, 300), at(340, 300));
    drag(at(300, 300), at(400, 300));
    press(button);
    button->removeFromParent();
    release();
    EXPECT_THAT(events, ElementsAre(began, ended, began, cancelled, began, cancelled));
}

TEST_F(Widgets, APressIsCancelledOnceSomethingAroundItIsHiddenOrDisabled) {
    ListView* list = loadList();
    for (const auto set : {&Node::setVisible, &Node::setEnabled}) {
        // The scene is an ancestor of the pressed row, not the row itself. It is switched back
        // after the release, so that the second round starts from a working list.
        press(list->rows().front());
        (scene()->*set)(false);
        release();
        (scene()->*set)(true);
    }
    EXPECT_THAT(tapped, testing::IsEmpty());
}

TEST_F(Widgets, AListClipsItsRowsAndADragScrollsInsteadOfPressing) {
    ListView* list = loadList();
    tapAt(at(350, 380));
    // Below the list's lower edge, where the fifth row would lie if it were not clipped. A tap
    // that got through would add 104.
    tapAt(at(350, 180));
    EXPECT_THAT(tapped, ElementsAre(100));

    // Starts on the fourth row and moves up by 30. The row must not count as tapped, though the
    // finger may still be over it.
    drag(at(350, 210), at(350, 240));
    wait(1);
    EXPECT_THAT(tapped, ElementsAre(100));
    // At rest the first row's top is at 200, the list's height. The drag alone brings it to 230,
    // so anything above is the glide.
    EXPECT_GT(list->rows()[0]->boundsInParent().top(), 200 + 30) << "it glides on after the finger has left";

    // Turns far enough to reach the end, so the tap finds the last row, 109. Back at the top, the
    // same spot is the fourth row, 103.
    Director::getInstance()->wheelTurned(at(350, 300), -50);
    wait(1);
    tapAt(at(350, 210));
    list->scrollToTop(0.1f);
    wait(0.2f);
    tapAt(at(350, 210));
    EXPECT_THAT(tapped, ElementsAre(100, 109, 103));
}

TEST_F(Widgets, AListRefilledWithFewerRowsShowsThem) {
    ListView* list = loadList();
    list->scrollToBottom();
    // The row is used again after clear() has taken it out of the list, so it is held by a Handle
    // and not by a bare pointer.
    const Handle<Widget> first = list->rows()[0];
    list->clear();
    list->append(first);
    frame();
    // The offset from scrolling ten rows must not remain: a single row belongs at the top of the
    // list, whose height is 200.
    EXPECT_EQ(first->boundsInParent().top(), 200);
}

TEST_F(Widgets, ACloneIsDeepAndIndependent) {
    Widget* root = load(R"({"type": "panel", "children": [{"type": "panel", "tag": 1, "children": [
        {"type": "label", "tag": 2, "name": "title", "text": "关羽"}, {"type": "bar", "tag": 3, "percent": 40}]}]})");
    Widget* twin = root->widget(1)->clone();
    // Changed after cloning, so a label shared between the two would show up in the twin.
    root->widget<Label>(2)->setText("张飞");
    EXPECT_EQ(twin->widget<Label>(2)->text(), "关羽");
    EXPECT_EQ(twin->widget(2)->name(), "title");
    EXPECT_EQ(twin->widget<LoadingBar>(3)->percent(), 40);
}

TEST_F(Widgets, BrokenLayoutsAndWrongTagsAreLoggedAndHarmless) {
    tolerateMissing();
    // An empty file, an array in place of an object, nesting deep enough to exhaust the stack of a
    // parser that recurses, and a type that is not a string.
    for (const std::string& json : {std::string(), std::string("[1]"), std::string(100000, '['),
                                    std::string(R"({"type": "panel", "children": [{"type": 5}]})")}) {
        Widget* root = load(json);
        EXPECT_TRUE(root->children().empty());
        // No widget has this tag. The lookup still gives a label that can be written to, but its
        // text must not appear on the screen.
        auto* standIn = root->widget<Label>(77);
        frame();
        standIn->setText("still alive");
        EXPECT_THAT(texts(), testing::IsEmpty());
    }
    EXPECT_TRUE(logged("sample.ExportJson"));
    EXPECT_TRUE(logged("77"));
}

TEST_F(Widgets, LinesBreakBetweenCharactersAndWordsButNotBeforePunctuation) {
    const auto lines = [](const char* text, float width) {
        std::vector<std::string> result;
        for (const auto& line : font::breakLines(utf8::decode(text), 20, width))
            result.push_back(utf8::encode(line.characters));
        return result;
    };
    // At size 20 three of these characters take 60 of the 65, and a fourth would need 80.
    EXPECT_THAT(lines("天下大势分久必合", 65), ElementsAre("天下大", "势分久", "必合"));
    // The comma does not fit on the first line and may not begin the second, so the character
    // before it moves down too.
    EXPECT_THAT(lines("天下大，势", 65), ElementsAre("天下", "大，势"));
    EXPECT_THAT(lines("获得1200元宝", 65), ElementsAre("获得", "1200", "元宝"));
    // A width of 0 sets no limit, so only the line feeds break. The stray byte becomes the
    // replacement character.
    EXPECT_THAT(lines("一\n\n二\xff", 0), ElementsAre("一", "", "二\ufffd"));
}

TEST_F(Widgets, AFieldCountsAndErasesWholeCharacters) {
    load(R"({"type": "panel", "children": [
        {"type": "field", "tag": 1, "position": [300, 300], "size": [200, 40], "maxLength": 3}]})");
    // The line feed is dropped and does not count towards the three. The second character takes
    // four bytes in UTF-8 but counts as one, and one erase removes it whole.
    type(1, "赵\n𠮷云长");
    EXPECT_EQ(find<TextField>(1)->text(), "赵𠮷云");
    find<TextField>(1)->eraseLast();
    find<TextField>(1)->eraseLast();
    EXPECT_EQ(find<TextField>(1)->text(), "赵");
}

}  // namespace
}  // namespace kestal::test
