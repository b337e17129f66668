/*
 * Flies a missile along a curve and deals its damage when it lands. bezierTo starts from wherever
 * the node stands, so it must be placed first; the action then ends in moveFinsh, which removes
 * the sprite and applies the hit.
 */
#include "battle/field/Trajectory.h"

#include "battle/field/Arithmetic.h"

namespace kestal {
namespace {

constexpr float speed = 300;  ///< points a second

/// Also turns the node along its way, from the second step on.
class BezierAndRotationTo : public BezierMove {
public:
    using BezierMove::BezierMove;

private:
    void update(Node& node, float progress) override {
        BezierMove::update(node, progress);
        // A step without movement has no direction, so the former rotation stays.
        if (lastPosition && *lastPosition != node.position()) {
            const Vec2 step = node.position() - *lastPosition;
            // A step of (1, 1) climbs at 45 degrees and gives a rotation of -45.
            node.setRotation(-std::atan2(step.y, step.x) * degreesPerRadian);
        }
        lastPosition = node.position();
    }

    std::optional<Vec2> lastPosition;
};

}  // namespace

Trajectory::Trajectory(const AnimationValue& model, int points, Person* aim, Person* archer)
    : arcHeight(static_cast<float>(model.f_radian)), damage(points), target(aim), shooter(archer) {
    setPicture(model.f_trajectory);
}

void Trajectory::bezierTo(Vec2 end) {
    const Vec2 start = position();
    const BezierCurve arc{
        .end = end, .firstControl = start, .secondControl = (start + end) * 0.5f + Vec2{0, arcHeight}};
    // The time comes from the straight distance: 600 points take 2 seconds, however high the arc.
    run(act::sequence(
        {make<BezierAndRotationTo>(start.distanceTo(end) / speed, arc), act::call([this] { moveFinsh(); })}));
}

void Trajectory::moveFinsh() {
    removeFromParent();
    applyHurtToTarget();
}

void Trajectory::applyHurtToTarget() {
    // The hit is lost when either side has died or the fight has ended during the flight.
    if (!target || target->dead || !shooter || shooter->dead || gameData().fightOver) return;
    target->hurt(shooter, static_cast<float>(damage), false, false);
}

}  // namespace kestal
