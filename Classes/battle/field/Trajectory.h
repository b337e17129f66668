// A missile. It flies in an arc to where its target stood, and then hits the target wherever that has gone.
#pragma once

#include "battle/field/Person.h"

namespace kestal {

class Trajectory : public Sprite {
public:
    static Trajectory* create(const AnimationValue& model, int damage, Person* target, Person* shooter) {
        return make<Trajectory>(model, damage, target, shooter);
    }
    Trajectory(const AnimationValue& model, int points, Person* aim, Person* archer);

    void bezierTo(Vec2 end);

private:
    void moveFinsh();
    void applyHurtToTarget();

    float arcHeight;
    int damage;
    Weak<Person> target;
    Weak<Person> shooter;
};

}  // namespace kestal
