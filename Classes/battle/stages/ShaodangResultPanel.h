// What a sweep has won, one row after another. The player can close the panel once the last row is in.
#pragma once

#include "Messages.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class ShaodangResultPanel : public PopUpPanel {
public:
    static ShaodangResultPanel* create(const Res2012QuickFightFinish& sweep) {
        return make<ShaodangResultPanel>(sweep);
    }
    bool init(const Res2012QuickFightFinish& sweep);

private:
    void onEnter() override;
    void addResult();
    void scrollHandler();
    bool isComplete() const { return shownCount >= sweepAnswer.rewards_size(); }

    Res2012QuickFightFinish sweepAnswer;
    int shownCount = 0;
    ListView* resultList = nullptr;
    Handle<Widget> rowTemplate;
};

}  // namespace kestal
