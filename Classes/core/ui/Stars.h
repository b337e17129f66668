// How stars are shown: the colour of a name, the bar of five, and what goes beyond five.
#pragma once

#include "core/ui/Screen.h"

namespace kestal {

constexpr int starsInBar = 5;

/// For 1 to 4 stars; the last is for any other number.
inline constexpr Color StarColourTable[] = {
    {255, 255, 255}, {38, 176, 2}, {0, 174, 255}, {205, 69, 211}, {255, 149, 1}};

constexpr Color starColour(int star) {
    return StarColourTable[star >= 1 && star < starsInBar ? star - 1 : starsInBar - 1];
}

inline void showName(Label* label, const std::string& name, int star) {
    label->setText(name);
    label->setColor(starColour(star));
}

inline void showStars(LoadingBar* bar, int star) { bar->setShare(star, starsInBar); }

/// The label shows "+2" for seven stars, and nothing up to five.
inline void showStars(LoadingBar* bar, Label* beyondTheBar, int star) {
    showStars(bar, star);
    beyondTheBar->setText(star > starsInBar ? "+" + std::to_string(star - starsInBar) : "");
}

}  // namespace kestal
