// A chapter's stages: the player picks a common or an elite one, fights or sweeps it, and opens the chests that his
// stars have earned. The answer to a sweep goes to the hub.
#pragma once

#include "battle/stages/LevelState.h"
#include "core/state/GameDataManager.h"
#include "core/ui/PopUpPanel.h"

namespace kestal {

/// The pieces between vertical bars. A bar at either end makes no empty piece.
std::vector<std::string> splitByBar(std::string_view text);

class BattleSelectPanel : public PopUpPanel {
public:
    /// Null for a chapter without a row.
    static BattleSelectPanel* create(int battleId) { return make<BattleSelectPanel>(battleId); }
    bool init(int battleId);

    void setBattleInfo(const Res2002Battle& chapter);

private:
    /// For what the chapter's state and the answer to a claim have in common.
    template <class Message>
    void keepStates(const Message& answer);
    std::vector<int> stageIds(StageMode ofMode) const;
    std::int64_t starTotal(StageMode ofMode);
    int rewardIndex(int chest) const;

    void selectIndex(StageMode newMode);
    void initList();
    void setStarBtnState(CheckBox* chest, int rewardFlag);
    void listSelectIndex(LevelState* node);
    void setInfoPanel();
    int sweepsAffordable() const;

    void onClosetPanelHandler(Widget* sender);
    void battleTypeChangeHandler(Widget* sender);
    void selectedItemEvent(Widget* sender, TouchEvent event);
    void buttonHandler(Widget* sender);
    void chestHandler(Widget* sender);
    void requestFight();
    void requestSweep();

    void requestHandler(const Answer& answer);
    void openChest(const Res2006GetStarRewardSuccess& claim);
    void closePanelHandler(Node* panel);
    void startFight(const Res2008ResultFightStart& permission);

    Handle<BattleValue> battleRecord;
    StageMode mode = StageMode::common;
    int commonProgressStageId = 0;
    int eliteProgressStageId = 0;
    bool monthCardFlag = false;
    std::array<int, 6> rewardFlags{};  ///< the common mode's three chests, then the elite mode's
    std::map<int, MsgBeanStage> stages;
    int sweepCount = 0;  ///< as the label shows it, and as the sweep asks for it

    ListView* stageList = nullptr;
    LevelState::Templates templates;
    LevelState* selectedLevelState = nullptr;  ///< a row of the list that is not locked, or null
};

}  // namespace kestal
