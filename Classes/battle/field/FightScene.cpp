/*
 * Builds a battle in steps spread over the frames of the fade, then runs its clock until one side
 * has no formations left. The queued steps depend on one another: the map comes first, then the
 * HUD, whose slots place the armies, and last the hit point totals and skill lists, which need
 * both. The HUD calls back into changePosition and startFight, and from then on testFightOver
 * drives everything once a second, ending the battle or looking for an automatic cast. The
 * formation lists are shared statics, so an earlier battle has to be shut down before this one
 * fills them.
 */
#include "battle/field/FightScene.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "battle/field/AutoAim.h"
#include "battle/field/BattleTables.h"
#include "battle/field/Chance.h"
#include "battle/hud/FightUIPanel.h"
#include "core/data/ContentIds.h"

namespace kestal {
namespace {

// The clock is what automatic casts are timed against, so this must stay one second as long as
// fightSeconds counts seconds. The HUD refreshes twice as often.
constexpr float clockInterval = 1;
constexpr float hudInterval = 0.5f;
constexpr float resultDelay = 1;
constexpr std::array frameLists{"soldier.plist", "skills.plist"};
/// The preview's, which every battle opens with.
constexpr auto previewBackdrop = "backdrop/camp.jpg";
/// For the worker that reads the frame lists, before they are read here.
constexpr int mostFramesWaited = 4;
/// Raised in one frame of the fade.
constexpr std::size_t formationsAtOnce = 3;

bool opponentCasts() { return gameData().fightType == FightTypeArena || gameData().fightType == FightTypeTower; }

// A side without a list has not been fielded and does not count as beaten; an existing but empty
// list does.
bool isBeaten(FormationType side) { return Formation::listOf(side) && Formation::ofSide(side).empty(); }

// Sums in 64 bits and clamps at the end, so several huge totals cannot wrap round to a negative
// sum. A formation that has left its side's list no longer counts.
int totalHp(FormationType side) {
    std::int64_t sum = 0;
    for (const Formation* formation : Formation::ofSide(side)) sum += formation->total;
    return saturated(sum);
}

/// Those that a role of that level has, best first. The player's skill levels rank the opponent's skills too.
std::vector<Handle<SkillValue>> roleSkillsAt(int roleLevel) {
    std::vector<Handle<SkillValue>> skills;
    for (const int id : skillId::roleSkills) {
        auto* skill = SqliteHelper::getInstance()->getSkillWithIndex(id);
        if (skill && roleLevel >= skill->f_active_level) skills.emplace_back(skill);
    }
    // Compares skill level first, then cost, then id, all descending. Of two skills at level 5
    // that cost 30 and 50, the one that costs 50 comes first.
    std::ranges::sort(skills, std::greater(), [](const SkillValue* skill) {
        return std::tuple(gameData().getSkillLevelWithId(skill->f_id), skill->f_mp, skill->f_id);
    });
    return skills;
}

// Relies on the order from roleSkillsAt: the first skill that the points cover is also the best
// one. Null when none is affordable or the list is empty.
SkillValue* firstAffordable(const std::vector<Handle<SkillValue>>& skills, int points) {
    const auto found = std::ranges::find_if(skills, [points](const auto& skill) { return skill->stepPoint <= points; });
    return found == skills.end() ? nullptr : *found;
}

// The formations' attack sounds loop, so the victors' would otherwise play on beneath the result.
void silence() {
    audio::stopAllEffects();
    audio::stopMusic();
}

}  // namespace

bool FightScene::init() {
    if (!BaseUIScene::init()) return false;
    endEarlierBattle();
    if (!audio::isMusicPlaying()) audio::playMusic(music::battle, true);
    for (const char* list : frameLists) pictures::readFramesAhead(list);
    initAutoTimes();

    // The rest is left to the frames of the fade, which hide its building; the armies are raised a few at a time.
    prepareLater([this, waited = 0](bool now) mutable {
        const bool read = std::ranges::all_of(frameLists, pictures::areFramesRead);
        // Returning false has the step tried again, which happens at most four times. After that,
        // or when `now` demands it, the frames are added whether the worker has finished or not.
        if (!read && !now && waited++ < mostFramesWaited) return false;
        for (const char* list : frameLists) pictures::addFrames(list);
        fightMap = FightMap::create();
        addChild(fightMap);
        // The backdrop fills in for the ground when the map file is absent, and is hidden
        // otherwise.
        backdrop->setVisible(!fightMap->hasGround());
        return true;
    });
    prepareLater([this] {
        // Has to exist before the army steps run, since they read its pets by slot. It is added to
        // the scene only after them.
        fightUI = FightUIPanel::create();
        fightUI->setStartFightCallBack([this] { startFight(); });
        fightUI->setStartFight_changePosition_CallBack([this] { changePosition(); });
        fightMap->setFightUI(fightUI);
    });
    fieldArmy(FormationFriend);
    fieldArmy(FormationEnemy);
    prepareLater([this] {
        // Over the map, once the armies stand on it.
        addChild(fightUI);
        // The totals are read from the formation lists, so this has to follow both fieldArmy
        // calls.
        fightUI->initFightHp(getMyFormationHP(), getEmemyFormationHP());
        auto& data = gameData();
        data.fightUIPanel = fightUI.get();
        data.fightOver = false;
        mySkills = roleSkillsAt(data.getRoleInfo()->level());
        if (opponentCasts()) enemySkills = roleSkillsAt(data.enemyLevel);
    });
    return true;
}

void FightScene::keepPicturesReady() {
    for (const char* list : frameLists) pictures::keepReady(list);
    pictures::keepPictureReady(previewBackdrop);
}

// The earlier scene stays on show until the fade is at its darkest, and its units must not meet this one's.
void FightScene::endEarlierBattle() {
    static Weak<FightScene> latest;
    // The weak reference is null if the earlier scene has already gone. A scene that was left
    // before its map step has no map to shut down. The lists and tables are released in every
    // case.
    if (FightScene* earlier = std::exchange(latest, this)) {
        earlier->stopTimers();
        if (earlier->fightMap) earlier->fightMap->exit();
    }
    Formation::releaseLists();
    battleTables::forget();
}

void FightScene::fieldArmy(FormationType side) {
    // An army of which no general can be fielded is beaten, so that the battle ends.
    prepareLater([side] { Formation::listOf(side).emplace(); });
    const auto& petsBySlot = side == FormationFriend ? gameData().myPets : gameData().enemyPets;
    // Seven pets give steps that start at 0, 3 and 6, the last raising one formation. The count is
    // taken now, but the HUD's slots are read when the step runs, because the HUD does not exist
    // yet.
    for (std::size_t first = 0; first < petsBySlot.size(); first += formationsAtOnce) {
        prepareLater([this, side, first] {
            const auto& placed = side == FormationFriend ? fightUI->myPetsBySlot : fightUI->enemyPetsBySlot;
            for (const auto& [slot, pet] : placed | std::views::drop(first) | std::views::take(formationsAtOnce)) {
                auto* formation = Formation::create(slot, pet, side);
                if (!formation) continue;
                fightMap->addFormation(formation);
                // Remembered so that changePosition can find the formation by its pet.
                if (side == FormationFriend) formationsByPet[pet.id()] = formation;
            }
        });
    }
}

void FightScene::changePosition() {
    // A pet that was not fielded yields a null entry here and is skipped. The map is emptied
    // afterwards, so a second call moves nothing.
    for (const auto& [petId, slot] : fightUI->confirmedPositions) {
        if (Formation* formation = formationsByPet[petId]) fightMap->changeFormationIndex(slot, formation);
    }
    formationsByPet.clear();
}

void FightScene::startFight() {
    fightMap->start();
    every(clockInterval, &FightScene::testFightOver);
    every(hudInterval, &FightScene::updateTileAndHp);
    gameData().fightSeconds = 0;
}

int FightScene::getMyFormationHP() { return totalHp(FormationFriend); }

int FightScene::getEmemyFormationHP() { return totalHp(FormationEnemy); }

void FightScene::updateTileAndHp() {
    fightUI->updateHpAndTime(getMyFormationHP(), getEmemyFormationHP(), gameData().fightSeconds);
}

// The clock advances before anything is tested. The player's side is checked first, so if both
// sides fall within the same second the battle is lost.
void FightScene::testFightOver() {
    ++gameData().fightSeconds;
    if (isBeaten(FormationFriend)) return endFight(false);
    if (isBeaten(FormationEnemy)) return endFight(true);
    autoSkillTest();
}

// The flags are set at once, while the result appears a second later. Stopping testFightOver keeps
// the ending from being triggered again during that delay.
void FightScene::endFight(bool won) {
    gameData().fightOver = true;
    gameData().fightWin = won;
    for (Formation* victor : Formation::ofSide(won ? FormationFriend : FormationEnemy)) victor->stopSearchTarget();
    after(resultDelay, won ? &FightScene::showSuccess : &FightScene::showFail);
    stopTimer(&FightScene::testFightOver);
    stopTimer(&FightScene::updateTileAndHp);
}

void FightScene::showSuccess() {
    silence();
    fightUI->showSuccess();
}

void FightScene::showFail() {
    silence();
    fightUI->showFail();
}

void FightScene::initAutoTimes() {
    chance().seed();
    for (const auto& [low, high] : gameData().autoSkillTime) {
        const auto span = static_cast<float>(std::int64_t{high} - low);
        for (auto* seconds : {&myAutoSeconds, &enemyAutoSeconds}) {
            // Adding 0.5 before truncating rounds to the nearest second. For a range of 10 to 20
            // and a draw of 0.27, 2.7 + 10 + 0.5 = 13.2 gives second 13. Each side draws its own
            // time, and equal times merge in the set into a single cast.
            seconds->insert(truncated(chance().fraction() * span + static_cast<float>(low) + 0.5f));
        }
    }
}

// The player's switch governs his own casts alone. A drawn second that passes without an
// affordable skill or a place to aim at is not made up for later.
void FightScene::autoSkillTest() {
    const int second = gameData().fightSeconds;
    if (gameData().autoCastOn && myAutoSeconds.contains(second)) autoSkillRun();
    if (opponentCasts() && enemyAutoSeconds.contains(second)) enemyAutoSkillRun();
}

// These records keep their first cost. The cast goes by the button's, and fails silently when that has risen too far.
void FightScene::autoSkillRun() {
    const auto* skill = firstAffordable(mySkills, gameData().fightMp);
    const auto place = skill ? autoAim(skill->f_id, FormationFriend, fightMap->mapWidth()) : std::nullopt;
    if (!place) return;
    // putRoleSkill casts whatever is selected on the HUD, so the selection has to come first.
    fightUI->setCurrentSelectSkill(skill->f_id);
    fightMap->putRoleSkill(*place, false);
}

// Pays from the opponent's points and hands the skill over directly, as the HUD's selection
// belongs to the player.
void FightScene::enemyAutoSkillRun() {
    auto* skill = firstAffordable(enemySkills, gameData().enemyMp);
    const auto place = skill ? autoAim(skill->f_id, FormationEnemy, fightMap->mapWidth()) : std::nullopt;
    if (place) fightMap->enemyRoleSkill(*place, skill);
}

}  // namespace kestal
