// The screen of a battle, built from the game state's battle context. The armies wait behind the HUD's preview until
// the player starts the fight; the scene then keeps the clock, casts role skills automatically, and tells the HUD
// when one side is gone.
#pragma once

#include <set>

#include "battle/field/FightMap.h"
#include "core/net/HttpConnect.h"
#include "core/ui/BaseUIScene.h"

namespace kestal {

class FightScene : public BaseUIScene {
public:
    static Node* scene() { return sceneOf(make<FightScene>()); }
    bool init();
    /// Keeps the pictures that every battle shows from its first frame ready with the graphics driver from now on.
    static void keepPicturesReady();

    /// The HUD calls these two when the player leaves the preview.
    void changePosition();
    void startFight();

    static int getMyFormationHP();
    static int getEmemyFormationHP();

    /// A listener's, though the scene listens to nothing: the HUD takes the battle's answers.
    void requestHandler(const Answer&) {}

    FightMap* fightMap = nullptr;

private:
    using Skills = std::vector<Handle<SkillValue>>;

    void endEarlierBattle();
    void fieldArmy(FormationType side);
    void testFightOver();
    void updateTileAndHp();
    void endFight(bool won);
    void showSuccess();
    void showFail();

    void initAutoTimes();
    void autoSkillTest();
    void autoSkillRun();
    void enemyAutoSkillRun();

    Handle<FightUIPanel> fightUI;                             ///< held from its making, before it is added
    std::map<std::int64_t, Weak<Formation>> formationsByPet;  ///< the player's, until he has left the preview
    Skills mySkills;
    Skills enemySkills;
    std::set<int> myAutoSeconds;  ///< of the battle's clock, at which automatic casting may fire
    std::set<int> enemyAutoSeconds;
};

}  // namespace kestal
