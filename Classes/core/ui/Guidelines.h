// The tutorial's overlay: points at what to touch, explains it on a board, and keeps all other touches away.
// While the widget that it asks for cannot be touched it stands aside, so that the player is never held up.
#pragma once

#include "core/data/TextRecords.h"
#include "core/ui/Screen.h"
#include "core/ui/ScreenIds.h"

namespace kestal {

class Guidelines : public LayoutNode {
public:
    /// Ahead of every screen and panel.
    static constexpr int priority = -127;

    /// Shows the first step that is due on the current screen or else on the open panel, in place of any on show.
    static void check();
    /// Likewise, once that panel has come to the front.
    static void checkPanel(PanelId open);

    Guidelines();

    const GuideValue* currentStep() const { return step; }
    /// The formation's slot to which the step wants a general of the reserve dragged; none for any other step.
    std::optional<int> wantedSlot() const;
    void guideFinshCheckWithName(const std::string& widgetName);
    void finshCurGuideStep();

private:
    static GuideValue* checkGuide(int screenId);
    void updateGuideInfo(GuideValue* due);
    void showBoard();
    void showMarks();
    bool reachesTarget(Vec2 location) const;
    void watchTarget(float seconds);
    void removeGuide();
    void onExit() override;
    bool touchBegan(const Touch& touch) override;

    Handle<GuideValue> step;
    Widget* highlight;
    int touchRadius;
    /// The name of the widget to touch; empty when the step has none.
    std::string target;
    float secondsOutOfReach = 0;
};

}  // namespace kestal
