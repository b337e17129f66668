// Check boxes that act as a row of tabs, given by their tags from the first tab on.
#pragma once

#include "core/ui/Screen.h"

namespace kestal {

/// Marks the tab on show, which then takes no touch, and frees the others.
inline void markTab(Node* view, std::span<const int> boxes, int chosen) {
    for (int tab = 0; tab < std::ssize(boxes); ++tab) {
        auto* box = view->widget<CheckBox>(boxes[tab]);
        box->setSelected(tab == chosen);
        box->setTouchEnabled(tab != chosen);
    }
}

/// A tab that the player selects clicks, and `onChosen` hears its index.
inline void wireTabs(Node* view, std::span<const int> boxes, const std::function<void(int tab)>& onChosen) {
    for (int tab = 0; tab < std::ssize(boxes); ++tab) {
        view->widget<CheckBox>(boxes[tab])->onToggle([tab, onChosen](CheckBox* box) {
            if (!box->isSelected()) return;
            audio::playEffect(sound::click);
            onChosen(tab);
        });
    }
}

}  // namespace kestal
