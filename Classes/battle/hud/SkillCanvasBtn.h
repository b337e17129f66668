// The button of one role skill. The player taps it and then the place on the map; each cast makes the next dearer.
#pragma once

#include "core/data/SkillRecords.h"
#include "core/ui/Screen.h"

namespace kestal {

class SkillCanvasBtn : public RowWidget {
public:
    /// Null when there is no such skill.
    static SkillCanvasBtn* create(Widget* clonedTemplate, int skillId) {
        return make<SkillCanvasBtn>(clonedTemplate, skillId);
    }
    bool init(Widget* clonedTemplate, int skillId);

    /// The one that holds this `castButton`.
    static SkillCanvasBtn* of(const Widget* button);

    void nextStepoint();
    /// While selected it pulses.
    void setSelected(bool selected);

    Handle<SkillValue> skillRecord;
    int cost = 0;  ///< skill points for the next cast
    Widget* castButton = nullptr;

private:
    void setCost(int points);
};

}  // namespace kestal
