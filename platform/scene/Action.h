// Changes that a node goes through over time. Build them with the functions of `act` and hand them to `Node::run`.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kestal {

class Animation;
class Node;

/// May be kept and run again, on one node at a time.
class Action : public Ref {
public:
    virtual void start(Node&) {}
    /// Once the action is over, yields the part of `seconds` that it did not need.
    virtual std::optional<float> advance(Node& node, float seconds) = 0;
    /// The action was stopped, perhaps by one of its own callbacks.
    virtual void halt() {}
};

/// An action of fixed duration. One of no duration jumps to its end.
class Tween : public Action {
public:
    explicit Tween(float seconds) : duration(seconds) {}
    void start(Node& node) final;
    std::optional<float> advance(Node& node, float seconds) final;

protected:
    virtual void begin(Node&) {}
    /// `progress` runs from 0 to 1.
    virtual void update(Node& node, float progress) = 0;

    float duration;

private:
    float elapsed = 0;
};

struct BezierCurve {
    Vec2 end;
    Vec2 firstControl;
    Vec2 secondControl;
};

/// Moves along a cubic curve that starts where the node is.
class BezierMove : public Tween {
public:
    BezierMove(float seconds, const BezierCurve& path) : Tween(seconds), curve(path) {}

protected:
    void begin(Node& node) override;
    void update(Node& node, float progress) override;

private:
    BezierCurve curve;
    Vec2 from;
};

namespace act {

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Shows the animation's frames once on a sprite, at the frame delay that it has when the action starts.
Action* animate(Animation* animation);

Action* delay(float seconds);
Action* call(std::function<void()> task);
Action* show();
Action* removeSelf();

Action* sequence(const std::vector<Action*>& steps);
Action* together(const std::vector<Action*>& parts);
Action* forever(Action* cycle);
/// Out by `offset` in `seconds` and back again, without end.
Action* bob(float seconds, Vec2 offset);

}  // namespace act
}  // namespace kestal
