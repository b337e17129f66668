// What floats over a unit's head: its health bar and the numbers of the damage that it takes.
#pragma once

#include "scene/Sprite.h"

namespace kestal {

/// Hidden until it is shown.
class PersonHPBar : public Sprite {
public:
    static PersonHPBar* create() { return make<PersonHPBar>(); }
    PersonHPBar();

    /// Takes the opponent's colour.
    void isEmemy();
    /// From 0 to 1.
    void setPercent(float share);
    /// For three seconds, or for good.
    void show(bool always);
    void hide() { setVisible(false); }

private:
    Sprite* fill;
    bool alwaysShown = false;
};

/// Rises, and then removes itself. There is none for no digits.
class NumberLabel : public Sprite {
public:
    static NumberLabel* create(const std::string& digits) { return make<NumberLabel>(digits); }
    bool init(const std::string& digits);

private:
    void onEnter() override;
};

}  // namespace kestal
