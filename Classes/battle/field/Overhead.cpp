/*
 * Draws the health bar as one stretched picture and a damage number as a row of digit pictures,
 * both driven by the scene's timers and actions.
 */
#include "battle/field/Overhead.h"

#include <fmt/core.h>

#include "scene/Action.h"

namespace kestal {
namespace {

constexpr float barSeconds = 3;
constexpr float riseSeconds = 0.6f;
constexpr Vec2 rise{0, 30};

std::string pictureOf(char digit) { return fmt::format("labelatlasimg_0{}.png", digit); }

}  // namespace

PersonHPBar::PersonHPBar() : fill(new Sprite) {
    setPicture("hpbar_back.png");
    addChild(fill);
    fill->setPicture("hpBar.png");
    fill->setAnchor({0, 0});
    hide();
}

void PersonHPBar::isEmemy() { fill->setPicture("hpbar2.png"); }

void PersonHPBar::setPercent(float share) { fill->setScaleX(std::clamp(share, 0.f, 1.f)); }

void PersonHPBar::show(bool always) {
    setVisible(true);
    // Dropping the pending timer first makes each call start the three seconds afresh. Once a call
    // has passed true, later calls with false no longer bring the timer back.
    stopTimer(&PersonHPBar::hide);
    alwaysShown |= always;
    if (!alwaysShown) after(barSeconds, &PersonHPBar::hide);
}

bool NumberLabel::init(const std::string& digits) {
    if (digits.empty()) return false;
    setPicture(pictureOf(digits.front()));
    const Size cell = size();
    // The label itself shows the first digit, so for 123 the children 2 and 3 sit one and two cell
    // widths further right.
    for (std::size_t i = 1; i < digits.size(); ++i) {
        auto* digit = Sprite::create(pictureOf(digits[i]));
        if (!digit) continue;
        digit->setPosition(cell.centre() + Vec2{cell.width * static_cast<float>(i), 0});
        addChild(digit);
    }
    setSize({cell.width * static_cast<float>(digits.size()), cell.height});
    return true;
}

void NumberLabel::onEnter() { run(act::sequence({act::moveBy(riseSeconds, rise), act::removeSelf()})); }

}  // namespace kestal
