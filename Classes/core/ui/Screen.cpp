/*
 * Wraps cloned templates as list rows, parks templates outside their layout, and passes button
 * presses to the sound player and the tutorial.
 */
#include "core/ui/Screen.h"

#include "core/state/GameDataManager.h"

namespace kestal {

bool RowWidget::init(Widget* clonedTemplate) {
    content = clonedTemplate;
    // Anchor and position go to zero so that the clone covers exactly the row, which takes its
    // size below.
    content->setAnchor({});
    content->setPosition({});
    content->setVisible(true);
    setSize(content->size());
    addChild(content);
    return true;
}

Handle<Widget> park(Widget* rowTemplate) {
    rowTemplate->removeFromParent();
    rowTemplate->setVisible(true);
    return rowTemplate;
}

void reportToGuide(const Widget* pressed) { gameData().checkGuideWidthName(pressed->name()); }

void acknowledgeTap(const Widget* pressed) {
    audio::playEffect(sound::click);
    reportToGuide(pressed);
}

void acknowledgeTapGuideFirst(const Widget* pressed) {
    reportToGuide(pressed);
    audio::playEffect(sound::click);
}

}  // namespace kestal
