// The element of the scene tree: a place, a look, children, timers, actions and a share in touch dispatch.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kestal {

class Action;
class Canvas;

/// One finger, in window coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchMode {
    none,
    swallowing,  ///< a touch that it claims reaches nothing beneath
    sharing,     ///< a touch that it claims is offered further
    multiple,    ///< gets, all at once, the touches that nothing swallowed
};

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Transform transform;
    Color tint;
};

/// A child's position is measured from the bottom-left corner of its parent, whatever the parent's anchor.
/// Opacity is inherited; colour is not.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    Vec2 position() const { return look.position; }
    void setPosition(Vec2 value) { look.position = value; }
    /// The point of the node that lies on its position: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 anchor() const { return look.anchor; }
    void setAnchor(Vec2 value) { look.anchor = value; }
    Size size() const { return look.size; }
    void setSize(Size value) { look.size = value; }
    float scaleX() const { return look.scale.x; }
    float scaleY() const { return look.scale.y; }
    void setScale(float value) { look.scale = {value, value}; }
    void setScaleX(float value) { look.scale.x = value; }
    void setScaleY(float value) { look.scale.y = value; }
    /// Degrees, clockwise.
    float rotation() const { return look.rotation; }
    void setRotation(float degrees) { look.rotation = degrees; }
    bool isVisible() const { return look.visible; }
    void setVisible(bool value) { look.visible = value; }
    int opacity() const { return look.opacity; }
    void setOpacity(int value) { look.opacity = static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }
    Color color() const { return look.color; }
    void setColor(Color value) { look.color = value; }
    bool clipsChildren() const { return look.clipsChildren; }
    void setClipsChildren(bool value) { look.clipsChildren = value; }

    int tag() const { return look.tag; }
    void setTag(int value) { look.tag = value; }
    const std::string& name() const { return nodeName; }
    void setName(std::string value) { nodeName = std::move(value); }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 worldPosition() const;
    /// A point of the window in this node's own coordinates, and back.
    Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().apply(point); }
    Vec2 toWorld(Vec2 point) const { return toWorld().apply(point); }
    Rect bounds() const { return {{}, size()}; }
    Rect boundsInParent() const { return toParent().apply(bounds()); }
    Rect boundsInWorld() const { return toWorld().apply(bounds()); }

    // The tree. Whatever is taken out of it lives on until the frame ends.

    Node* parent() const { return parentNode; }
    /// In drawing order: by z-order, ties in order of arrival. Those below 0 lie behind the node itself.
    const std::vector<Handle<Node>>& children() const;
    int zOrder() const { return look.zOrder; }
    void setZOrder(int value);
    /// Takes the child from its former parent. Null, as from a failed `create`, is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Also ends the timers and actions of the whole subtree.
    void removeFromParent();
    /// Leaves timers and actions waiting for the next parent.
    void detach();
    void removeAllChildren();
    bool isWithin(const Node* ancestor) const;
    /// The node itself, or else its first descendant, that passes the test; null when none does.
    Node* findNode(const std::function<bool(Node&)>& test);

    /// The widget with that tag in this subtree. A wrong tag or type is logged as missing and yields a stand-in that
    /// is shown nowhere, so the result is never null.
    template <class T = class Widget>
    T* widget(int tag) {
        if (auto* found = dynamic_cast<T*>(findTag(tag))) return found;
        auto* standIn = make<T>();
        adoptStandIn(standIn, tag);
        return standIn;
    }
    /// Null when there is no such tag: for code to which the widget is optional.
    Node* findTag(int tag);

    /// Whether the node is part of the scene on show. Timers and actions advance only then.
    bool isRunning() const { return running; }
    /// Called by the parent or the director; a node that lives outside every scene calls `enter` itself.
    void enter();
    void exit();

    // Timers. A member function names its timer, so starting it again starts it afresh; it may take the seconds
    // since it last ran. A timer runs at most once a frame.

    template <class T, class... Elapsed>
    void every(float seconds, void (T::*member)(Elapsed...)) {
        startTimer(keyOf(member), seconds, true, bind(member));
    }
    template <class T, class... Elapsed>
    void everyFrame(void (T::*member)(Elapsed...)) {
        every(0, member);
    }
    template <class T, class... Elapsed>
    void after(float seconds, void (T::*member)(Elapsed...)) {
        startTimer(keyOf(member), seconds, false, bind(member));
    }
    void after(float seconds, std::function<void()> task);
    template <class T, class... Elapsed>
    void stopTimer(void (T::*member)(Elapsed...)) {
        stopTimer(keyOf(member));
    }
    void stopTimers();

    /// Starts the action from its beginning and returns it. Null is ignored.
    Action* run(Action* action);
    void stop(Action* action);
    void stopActions();

    /// Lets this node's own timers and actions keep the wall clock's pace at any time scale, 0 included.
    void ignoreTimeScale() { unscaled = true; }

    // Input. Lower priorities are asked first; among equals, whatever is drawn on top.

    TouchMode touchMode() const { return look.touchMode; }
    void setTouchMode(TouchMode mode) { look.touchMode = mode; }
    int touchPriority() const { return look.touchPriority; }
    void setTouchPriority(int priority) { look.touchPriority = priority; }
    /// A disabled node and everything in it takes no touch.
    bool isEnabled() const { return look.enabled; }
    void setEnabled(bool value) { look.enabled = value; }
    /// Whether a touch at that point of the window is offered to the node at all.
    virtual bool isHitAt(Vec2) const { return true; }

    /// Does the next parts of the work that a scene's layer leaves to the frames of the fade that brings it, before
    /// it shows, as far as the frame's time for work ahead allows: the director asks once a frame, and with `now`
    /// once it is due on show, when all must be done. Returns whether work is left.
    virtual bool prepare(bool /*now*/) { return false; }

protected:
    /// Runs after the children have entered.
    virtual void onEnter() {}
    /// Runs before the children leave.
    virtual void onExit() {}

    virtual void adjust(DrawState&) const {}
    virtual void draw(Canvas&, const DrawState&) const {}
    virtual void drawOverChildren(Canvas&, const DrawState&) const {}

    /// Returns whether the node claims the touch and so hears the rest of it.
    virtual bool touchBegan(const Touch&) { return true; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    /// Whether the node is also offered the touches that its descendants swallow.
    virtual bool watchesDescendants() const { return false; }

    /// For `TouchMode::multiple`: each call gets all the fingers that are down, a lifted one included.
    virtual void touchesBegan(std::span<const Touch>) {}
    virtual void touchesMoved(std::span<const Touch>) {}
    virtual void touchesEnded(std::span<const Touch>) {}

    /// Both return whether the node has dealt with it. Positive notches are turns away from the player.
    virtual bool wheelTurned(Vec2 /*location*/, float /*notches*/) { return false; }
    virtual bool backKeyPressed() { return false; }

    /// Takes over everything but the other node's parent, children, timers and actions.
    void copyLook(const Node& other);

private:
    friend class Director;
    friend class Scheduler;
    friend class TouchDispatcher;

    using TimerKey = std::array<std::uintptr_t, 2>;
    struct Timer;

    template <class Member>
    static TimerKey keyOf(Member member) {
        static_assert(sizeof member == sizeof(TimerKey));
        TimerKey key;
        std::memcpy(key.data(), &member, sizeof key);
        return key;
    }
    template <class T, class... Elapsed>
    std::function<void(float)> bind(void (T::*member)(Elapsed...)) {
        return [self = static_cast<T*>(this), member]([[maybe_unused]] float elapsed) {
            (self->*member)(static_cast<Elapsed>(elapsed)...);
        };
    }
    void startTimer(TimerKey key, float seconds, bool repeats, std::function<void(float)> task);
    void stopTimer(TimerKey key);
    void advance(float seconds);
    /// Of the wall clock, at that time scale, until the node's next turn does something; negative when never.
    double secondsUntilDue(float timeScale) const;
    void cleanUp();
    void adoptStandIn(Node* standIn, int tag);
    void visit(Canvas& canvas, const DrawState& inherited) const;

    struct {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        float rotation = 0;
        Color color;
        std::uint8_t opacity = 255;
        bool visible = true;
        bool enabled = true;
        bool clipsChildren = false;
        int zOrder = 0;
        int tag = -1;
        TouchMode touchMode = TouchMode::none;
        int touchPriority = 0;
    } look;
    std::string nodeName;

    Node* parentNode = nullptr;
    mutable std::vector<Handle<Node>> childNodes;
    mutable bool childrenSorted = true;
    std::uint64_t arrival = 0;
    bool running = false;

    // A stopped entry is null until the node's next turn, since stopping may happen in the middle of a turn.
    std::vector<Handle<Timer>> timers;
    std::vector<Handle<Action>> actions;
    int schedulerSlot = -1;
    bool unscaled = false;
};

}  // namespace kestal
