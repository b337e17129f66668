// The base of tests that need a running scene: a virtual clock, a finger, and an ear on the log.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "gui/Label.h"
#include "gui/ListView.h"
#include "scene/Director.h"
#include "support/TempFolder.h"
#include "window/Window.h"

namespace kestal::test {

/// The window is 1136 x 640, or what KESTAL_TEST_WINDOW says ("960x640"). KESTAL_TEST_LOG prints the log.
/// A missing layout, tag, picture, frame or sound fails the test, unless it has called `tolerateMissing`.
class Stage : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.f / 60;

    Stage();
    ~Stage() override;

    // Time.

    void frame();
    void wait(float seconds);
    /// Fails the test, and returns false, when `seconds` pass first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Until no request is outstanding, no scene is changing and any panel has finished sliding.
    void settle();
    double now() const { return elapsed; }
    /// Opens a box of the window's between two frames, as the host does, and has the player answer it with its first
    /// button, where `yes`, once the window's frames have run for `seconds`. They do so on the virtual clock. Returns
    /// how many of them the window showed.
    std::uint64_t answerBoxAfter(float seconds, bool yes, const std::string& title = "退出游戏",
                                 const std::string& message = "确定要退出游戏吗？");

    // Looking. Only what is visible counts; of several nodes with one tag, the one drawn on top.

    Node* scene() const { return Director::getInstance()->runningScene(); }
    /// Null when there is none.
    Node* shown(int tag, Node* within = nullptr) const;
    /// Ends the test when there is none.
    template <class T = Widget>
    T* find(int tag, Node* within = nullptr) const {
        auto* found = dynamic_cast<T*>(shown(tag, within));
        if (!found) giveUp(fmt::format("no widget of the wanted kind with the tag {} is on show", tag));
        return found;
    }
    /// In drawing order.
    template <class T>
    std::vector<T*> all(Node* within = nullptr) const {
        std::vector<T*> found;
        for (Node* node : visibleNodes(within)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost screen, panel or other node of that class; null when there is none.
    template <class T>
    T* current() const {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    std::string text(int tag, Node* within = nullptr) const { return find<Label>(tag, within)->text(); }
    std::vector<std::string> texts(Node* within = nullptr) const;
    /// Those within `within` that are not within any of `apart`.
    std::vector<std::string> textsApart(Node* within, std::initializer_list<const Node*> apart) const;
    Widget* row(int listTag, std::size_t index) const;
    std::size_t rowCount(int listTag) const { return find<ListView>(listTag)->rows().size(); }

    // Touching, through the real dispatch. A widget in a list is scrolled into view first. One that is covered,
    // disabled or out of the window ends the test.

    void press(Node* target);
    void release();
    /// Both then `settle`.
    void tap(Node* target);
    void tap(int tag, Node* within = nullptr) { tap(find<Node>(tag, within)); }
    /// Whatever is there, and without settling.
    void tapAt(Vec2 location);
    void drag(Vec2 from, Vec2 to);
    void drag(Node* from, Node* to);
    /// Taps the field and replaces its text by typing.
    void type(int tag, const std::string& typed);
    /// Scrolls a widget in a list into view, and gives its centre; ends the test when it is out of the window.
    Vec2 reach(Node* target);

    /// Saves build/gallery/<layout>.png, or <layout>-<variant>.png, after checking that the layout is on show, that
    /// none of its text is cut short and that none of its controls lies out of the window.
    void snapshot(const std::string& layout, const std::string& variant = "");
    void screenshot(const std::string& name);
    /// Draws the scene as it stands, for no one to see.
    void draw();
    /// What `draw` and `screenshot` draw in.
    static Window& offscreen();

    void tolerateMissing() { missingTolerated = true; }
    bool logged(const std::string& fragment) const { return timesLogged(fragment) > 0; }
    /// The lines of the log that hold it.
    int timesLogged(const std::string& fragment) const;
    [[noreturn]] static void giveUp(const std::string& reason);

    TempFolder dataFolder;
    std::vector<std::string> sounds;

private:
    std::vector<Node*> visibleNodes(Node* within) const;

    std::vector<std::string> logLines;
    std::atomic<double> elapsed = 0;
    Vec2 finger;
    bool missingTolerated = false;
};

}  // namespace kestal::test
