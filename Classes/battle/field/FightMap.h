// The battlefield: the tile map with the formations, units and effects on it. The player pans and zooms it, and taps
// it to cast the role skill that he has selected.
#pragma once

#include "battle/field/Effects.h"
#include "battle/field/Formation.h"

namespace kestal {

class RoleSkillHit;

class FightMap : public Node {
public:
    static FightMap* create() { return make<FightMap>(); }
    bool init();
    void setFightUI(FightUIPanel* hud);
    /// False when the map's file is absent: the battle is then fought over whatever lies beneath.
    bool hasGround() const { return groundLoaded; }

    void addFormation(Formation* formation);
    void changeFormationIndex(int index, Formation* formation);
    static Vec2 getFormationPosition(const Formation* formation);
    void start();

    // Effects go to the map that was built last. A skill that lacks the effect shows nothing.
    static void putSkillEffect(SkillValue* skill, SkillEffectType type, Vec2 place);
    static RoleSkillHit* putHitEffect(SkillValue* skill, Hero* caster);
    static void putCommonEffect(int effectId, Vec2 place);

    /// Casts the skill that is selected on the HUD.
    void putRoleSkill(Vec2 place, bool byTap);
    void enemyRoleSkill(Vec2 place, SkillValue* skill);

    float mapWidth() const { return tileMap->size().width; }

    Node* tileMap = nullptr;

private:
    void putFormation(Formation* formation);
    void onClickHandler(Vec2 place) { putRoleSkill(place, true); }
    void cast(SkillValue* skill, Vec2 place, FormationType side);
    void putSkillFormation(SkillValue* skill, Vec2 place, FormationType side);
    void onExit() override;

    Node* unitLayer = nullptr;
    Node* soldierBatch = nullptr;
    Weak<FightUIPanel> fightUI;
    bool groundLoaded = false;
};

}  // namespace kestal
