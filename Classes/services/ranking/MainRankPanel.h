// The level ranking: the player sees his own place, turns the pages, and looks at anybody's formation.
#pragma once

#include "core/net/HttpConnect.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

class MainRankPanel : public PopUpPanel {
public:
    static MainRankPanel* create() { return make<MainRankPanel>(); }
    bool init();

    void updateShow() override;

private:
    void onEnter() override;
    void requestPage(int page);
    void requestHandler(const Answer& answer);
    void buttonHandler(Widget* sender);
    void chakanHandler(std::int64_t roleId);

    Handle<Widget> firstRowTemplate;
    Handle<Widget> rowTemplate;
    ListView* rankList = nullptr;
    Res14002LevelRankList rankPage;
};

}  // namespace kestal
