/*
 * Builds the battlefield and puts formations, effects and role skills on it. init lays the unit,
 * soldier and effect layers on the tile map, addFormation fills them, and start sets both sides
 * going. A role skill enters through putRoleSkill for the player or enemyRoleSkill for the
 * opponent; both check and charge the points before cast puts thunder or a summoned formation in
 * place.
 */
#include "battle/field/FightMap.h"

#include "battle/field/Arithmetic.h"
#include "battle/field/Depth.h"
#include "battle/field/RoleSkillHit.h"
#include "battle/field/ScrollAndZoomLayer.h"
#include "battle/hud/FightUIPanel.h"
#include "battle/hud/SkillCanvasBtn.h"
#include "core/data/ContentIds.h"
#include "core/ui/GlobalMessage.h"
#include "scene/TileMap.h"

namespace kestal {
namespace {

// The size of the field when its tile map cannot be loaded.
constexpr Size usualMapSize{2560, 1152};

// The grid. Each side's rows run away from the middle of the field.
constexpr Vec2 firstFriendSlot{770, 710};
constexpr Vec2 firstEnemySlot{1250, 710};
constexpr Vec2 toNextRow{60, -140};
constexpr float slotWidth = 240;

// Weak, so an effect that is asked for when there is no battlefield is simply not added.
Weak<Node> effectBatchNode;

void addEffect(Node* effect) {
    if (effectBatchNode) effectBatchNode->addChild(effect);
}

/// The leader's life and attack follow from his level, since the record names none; his soldiers have neither life
/// nor attack of their own, and his own skill is at level 0.
MsgBeanPet summonRecord(const SkillValue& skill, int level) {
    MsgBeanPet record;
    record.set_modelid(skill.f_pet_id);
    record.set_level(level);
    record.set_position(-1);
    record.set_soldiercount(skill.f_pet_count);
    record.set_soldierlevel(level);
    record.set_skillprobability(skill.f_trigger_parm_1);
    const auto* leader = SqliteHelper::getInstance()->getHeroInfoWithIndex(skill.f_pet_id);
    if (!leader) return record;
    // A stat of 100 that grows by 10 a level is 140 at level 5. Without a leader row these three
    // stay unset.
    record.set_crit(statAtLevel(leader->f_init_crit, leader->f_level_add_crit, level));
    record.set_def(statAtLevel(leader->f_init_def, leader->f_level_add_def, level));
    record.set_dodge(statAtLevel(leader->f_init_dodge, leader->f_level_add_dodge, level));
    return record;
}

bool summons(int skill) {
    return skill == skillId::militia || skill == skillId::arrowTower || skill == skillId::catapult ||
           skill == skillId::decoy;
}

}  // namespace

bool FightMap::init() {
    tileMap = TileMap::create("map/" + gameData().mapName + ".tmx");
    groundLoaded = tileMap;
    if (!groundLoaded) {
        // A plain node takes the place of the map, so that the layers and the scrolling still have
        // something to work on.
        tileMap = Node::create();
        tileMap->setSize(usualMapSize);
    }
    // At its own scale, in the middle of the window.
    const Size ground = tileMap->size();
    // A map 2560 wide at scale 1 in a window of 1280 starts at -640, so it overhangs equally on
    // both sides.
    tileMap->setPosition({(winSize().width - ground.width * tileMap->scaleX()) / 2,
                          (winSize().height - ground.height * tileMap->scaleY()) / 2});
    addChild(tileMap);

    unitLayer = Node::create();
    soldierBatch = SpriteBatch::create("soldier.pvr.ccz");
    effectBatchNode = SpriteBatch::create("skills.pvr.ccz");
    for (Node* layer : {unitLayer, soldierBatch, effectBatchNode.get()}) tileMap->addChild(layer, depth::layers);

    gameData().fightMp = gameData().getRoleInfo()->mp();
    auto* view = ScrollAndZoomLayer::createWidthContent(tileMap);
    view->setClickHandler(std::bind_front(&FightMap::onClickHandler, this));
    return true;
}

void FightMap::setFightUI(FightUIPanel* hud) { fightUI = hud; }

void FightMap::onExit() {
    // The lists are shared by all formations rather than owned by this map, so they have to be
    // emptied when it goes.
    Formation::releaseLists();
    gameData().releaseCharactors();
}

Vec2 FightMap::getFormationPosition(const Formation* formation) {
    // Indexes count from 1. If a row had three slots, index 5 would be row 1, column 1: (590, 570)
    // for a friend and (1550, 570) for an enemy.
    const auto [row, column] = std::div(formation->index - 1, Formation::slotsInARow);
    const Vec2 back{slotWidth * static_cast<float>(column), 0};
    return (formation->side == FormationFriend ? firstFriendSlot - back : firstEnemySlot + back) +
           toNextRow * static_cast<float>(row);
}

void FightMap::addFormation(Formation* formation) {
    auto& list = Formation::listOf(formation->side);
    if (!list) list.emplace();
    list->emplace_back(formation);
    // A summoned formation has no slot in the grid and keeps the position its creator gave it.
    if (!formation->isSummoned()) formation->setPosition(getFormationPosition(formation));
    unitLayer->addChild(formation);
    // Comes last, when the formation has its place and its parent, because each soldier is then
    // asked for his position on the map.
    putFormation(formation);
}

void FightMap::putFormation(Formation* formation) {
    for (Soldier* member : formation->members) {
        member->setPosition(member->getPositionInMap());
        member->setZOrder(depth::placed(member->position()));
        // Soldiers are children of the batch and not of their formation, so this method must run
        // again after a formation is placed anew. The check keeps them from being added twice.
        if (!member->parent()) soldierBatch->addChild(member);
    }
}

void FightMap::changeFormationIndex(int index, Formation* formation) {
    formation->index = index;
    formation->setPosition(getFormationPosition(formation));
    putFormation(formation);
}

void FightMap::start() {
    for (const auto side : {FormationFriend, FormationEnemy}) {
        for (Formation* formation : Formation::ofSide(side)) formation->start();
    }
}

void FightMap::putSkillEffect(SkillValue* skill, SkillEffectType type, Vec2 place) {
    if (auto* effect = SkillEffectBase::create(skill, type)) {
        // Added to the position and not set, since the effect already stands at its row's offset.
        effect->moveBy(place);
        addEffect(effect);
    }
}

RoleSkillHit* FightMap::putHitEffect(SkillValue* skill, Hero* caster) {
    auto* hit = RoleSkillHit::create(skill, caster);
    addEffect(hit);
    return hit;
}

void FightMap::putCommonEffect(int effectId, Vec2 place) {
    if (auto* effect = CommonEffect::create(effectId)) {
        effect->setPosition(place);
        addEffect(effect);
    }
}

void FightMap::putRoleSkill(Vec2 place, bool byTap) {
    auto& data = gameData();
    if (!fightUI) return;
    // Once the fight is over a cast costs nothing and does nothing but clear the selection.
    if (!data.fightOver) {
        SkillCanvasBtn* button = data.skillCanvasBtn;
        if (!button) return;
        if (data.fightMp >= button->cost) {
            // Charged before the button moves to its next step, so the cost taken is the one just
            // checked.
            data.fightMp = saturated(std::int64_t{data.fightMp} - button->cost);
            button->nextStepoint();
            fightUI->updateMP();
            cast(button->skillRecord, place, FormationFriend);
        } else if (byTap) {
            GlobalMessage::showMessage("技能点数不足~~~！");
        }
    }
    fightUI->unsetCurrentSelectSkill();
}

void FightMap::enemyRoleSkill(Vec2 place, SkillValue* skill) {
    auto& data = gameData();
    // The opponent pays the skill's own stepPoint from enemyMp, and a refusal shows nothing.
    if (data.fightOver || !skill || data.enemyMp < skill->stepPoint) return;
    data.enemyMp = saturated(std::int64_t{data.enemyMp} - skill->stepPoint);
    skill->nextStepPoint();
    cast(skill, place, FormationEnemy);
}

void FightMap::cast(SkillValue* skill, Vec2 place, FormationType side) {
    if (skill->f_id == skillId::thunder) {
        audio::playEffect(sound::thunder);
        auto* thunder = SkyThunder::create(skill, side);
        thunder->setPosition(place);
        addEffect(thunder);
        // Called after the thunder has its place and parent, because without an animation it lands
        // within this call.
        thunder->finishIfUnseen();
    } else if (summons(skill->f_id)) {
        audio::playEffect(sound::summon);
        putSkillFormation(skill, place, side);
        putSkillEffect(skill, SkillEffectType::hit, place);
    }
    // The panel is told of every skill cast, also one that is neither thunder nor a summons.
    if (fightUI) fightUI->heroUseSkill(nullptr, skill, side == FormationEnemy);
}

void FightMap::putSkillFormation(SkillValue* skill, Vec2 place, FormationType side) {
    // Two steps: the side's level in the role skill selects a skill value, and that value is the
    // level of the summoned leader and his soldiers.
    const int level = skill->getSkillValue(roleSkillLevel(side, skill->f_id));
    auto* formation = Formation::create(skill->f_id, summonRecord(*skill, level), side);
    if (!formation) return;
    // The player's general stands on the place. The opponent's formation is mirrored, so his stands to the left of it.
    formation->setPosition(place - Formation::getRolePositionWithIndex(0, FormationFriend));
    addFormation(formation);
}

}  // namespace kestal
