// The one overlay of a battle. The player arranges his troops on its preview, casts his skills from it while they
// fight, and collects the result on it. Each of the three phases has a layout and a source file of its own.
#pragma once

#include "battle/formation/SlotChanges.h"
#include "core/data/SqliteHelper.h"
#include "core/net/HttpConnect.h"
#include "core/ui/Screen.h"

namespace kestal {

class DragItemLayer;
class Hero;
class KillAlertList;

class FightUIPanel : public LayoutNode {
public:
    using Callback = std::function<void()>;

    /// Starts on the preview of the battle that the game state describes, whose cards the next two put on it. The
    /// battle's scene leaves each to a frame of its fade; then the tutorial looks at the preview, once.
    static FightUIPanel* create() { return make<FightUIPanel>(); }
    bool init();
    void putEmemyFormation();
    void putMyFormation();

    /// Called when the start banner has played.
    void setStartFightCallBack(Callback callback) { startFightCallback = std::move(callback); }
    /// Called before that, as the preview closes: `confirmedPositions` is final then.
    void setStartFight_changePosition_CallBack(Callback callback) { startWithChangesCallback = std::move(callback); }
    void initFightHp(int myTotal, int enemyTotal);

    // The fight. Before and after it these do nothing.

    void updateHpAndTime(int myHp, int enemyHp, int seconds);
    void updateMP();
    /// A skill that has no button leaves the selection as it is.
    void setCurrentSelectSkill(int skillId);
    void setCurrentSelectSkill(Widget* castButton);
    void unsetCurrentSelectSkill();
    /// Without a general it announces a role skill.
    void heroUseSkill(Hero* general, SkillValue* skill, bool enemySide);
    void killHero(Hero* killer, Hero* victim);

    // Both report the battle to the server.

    void showSuccess();
    void showFail();

    /// The generals who have a slot from 1 to 20; of two on one slot, the later.
    std::map<int, MsgBeanPet> myPetsBySlot;
    std::map<int, MsgBeanPet> enemyPetsBySlot;
    /// Slots from 1 to 20 by general's id, as the server has set them. It may name generals who are not fighting.
    std::map<std::int64_t, int> confirmedPositions;

private:
    enum class Phase { preview, awaitingPositions, fighting, awaitingResult, over };

    /// A list of announcements, and the row from which its lines are cloned.
    struct Feed {
        Weak<KillAlertList> list;
        Handle<Widget> rowTemplate;
    };

    // FightUIPanel.cpp
    void onExit() override;
    void requestHandler(const Answer& answer);
    void showLayout(const std::string& file);
    /// Over the one on show, which stays beneath it.
    void addLayout(const std::string& file);
    void removeLayout();
    std::string opponentName() const;
    void leaveBattle();
    static void clearFormationArr();

    // FightPreview.cpp
    void showPreview();
    void updateFormation();
    bool addAppearItem(const MsgBeanPet& pet, int slot, bool own, const std::string& name);
    void startDragHandler(const MsgBeanPet& pet, const Widget* handle);
    void dropItemHandler(const MsgBeanPet& pet, Vec2 point);
    void previewButtonHandler(Widget* sender);
    void confirmPositions(const Res4004ChangePosition& answer);
    void startFightRun();

    // Fighting.cpp
    void showFighting();
    void addFeeds();
    void addSkillButtons();
    void startFight();
    void fightingButtonHandler(Widget* sender);
    void skillButtonHandler(Widget* sender);
    void changeSpeed();
    void updatePlaySpeed();
    void setPaused(bool paused);

    // FightResult.cpp
    void reportBattle(bool won);
    /// After a defeat, or after a victory that the server has refused.
    void showReturnOnly(bool lost);
    void takeResult(const Res2004FightState& result);
    void showSuccessPanel(const Res2004FightState& result);
    void showStarsWon();
    void showStageNamed();
    void showGains(const Res2004FightState& result);
    void showGenerals(const Res2004FightState& result);
    void resultButtonHandler(Widget* sender);

    Phase phase = Phase::preview;
    Node* layoutLayer = nullptr;
    Handle<StageValue> stageRecord;  ///< null outside the campaign
    Callback startFightCallback;
    Callback startWithChangesCallback;

    std::vector<MsgBeanPet> myPets;
    SlotChanges pendingPositions;
    Weak<DragItemLayer> dragLayer;
    Handle<Widget> cardTemplate;

    int myHpTotal = 0;
    int enemyHpTotal = 0;
    int starsLeft = 0;
    std::map<int, Weak<Widget>> skillButtons;
    Feed ownKills;  ///< this and the next share one list
    Feed enemyKills;
    Feed ownRoleSkillList;
    Feed enemyRoleSkillList;
    Feed ownHeroSkillList;
    Feed enemyHeroSkillList;
};

}  // namespace kestal
