// The HUD during the fight: the player watches both sides' strength, the clock and the announcements, picks role
// skills, and pauses or speeds up. Whatever is no button lets touches through to the map.
#include "battle/field/Hero.h"
#include "battle/hud/BattleFacts.h"
#include "battle/hud/FightUIPanel.h"
#include "battle/hud/KillAlertList.h"
#include "battle/hud/SkillCanvasBtn.h"
#include "core/data/Constants.h"
#include "core/data/ContentIds.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Guidelines.h"

namespace kestal {
namespace {

namespace tag {
constexpr int ownHp = 87;
constexpr int enemyHp = 88;
constexpr int ownFace = 89;
constexpr int enemyFace = 90;
constexpr int ownName = 91;
constexpr int enemyName = 92;
constexpr int clock = 93;
constexpr int banner = 94;
constexpr int skillPoints = 96;
constexpr int aimHint = 97;
constexpr int skillTemplate = 98;
constexpr int autoCast = 103;
constexpr int skillBar = 104;
constexpr int pause = 105;
constexpr int speed = 106;
constexpr int speedText = 107;
constexpr int resume = 108;

constexpr int ownKill = 10596;
constexpr int enemyKill = 11134;
constexpr int ownRoleSkill = 10759;
constexpr int enemyRoleSkill = 10951;
constexpr int ownHeroSkill = 10767;
constexpr int enemyHeroSkill = 10963;

// updateHpAndTime indexes this with the count it has just lowered, so stars go from the back: with
// three left 11518 spins away first, then 11516, then 11511.
constexpr std::array stars{11511, 11516, 11518};
}  // namespace tag

namespace lines {
constexpr int kills = 2;
constexpr int roleSkills = 1;
constexpr int heroSkills = 3;
}  // namespace lines

// Below the layout's default order of 0, so lines that rise or fade pass beneath the gauges.
constexpr int behindGauges = -1;
constexpr float skillGap = 8;
constexpr int doubleSpeed = 2;
constexpr int tripleSpeed = 3;

// Waits 0.2 seconds, swells for 0.2 and shrinks to nothing in 0.3, so the fight starts 0.7 seconds
// after the banner appears, measured in scaled time.
Action* bannerFlourish() { return act::sequence({act::delay(0.2f), act::scaleTo(0.2f, 1.5f), act::scaleTo(0.3f, 0)}); }

Action* spinAway() {
    constexpr float seconds = 0.5f;
    return act::together({act::scaleTo(seconds, 0), act::rotateBy(seconds, 359)});
}

int roleLevel() { return gameData().getRoleInfo()->level(); }

// False for a null general or one without a record, so killHero can pass both its arguments
// without testing them first.
bool isAnnounced(const Hero* general) { return general && general->heroValue && general->heroValue->f_prompt != 0; }

}  // namespace

void FightUIPanel::showFighting() {
    // Set before the widgets are filled: updateMP checks the phase and would otherwise leave the
    // points label untouched.
    phase = Phase::fighting;
    showLayout("fight.ExportJson");
    layoutLayer->setTouchMode(TouchMode::none);
    addFeeds();
    widget<Image>(tag::ownFace)->setPicture(leaderFace(myPets));
    widget<Image>(tag::enemyFace)->setPicture(leaderFace(gameData().enemyPets));
    widget<Label>(tag::ownName)->setText(gameData().getRoleInfo()->name());
    widget<Label>(tag::enemyName)->setText(opponentName());
    widget<Label>(tag::clock)->setText(clockText(0));
    // Zero keeps updateHpAndTime from taking stars away in a battle that awards none.
    starsLeft = battleHasStars() ? mostStars : 0;

    wire({tag::pause, tag::resume, tag::speed, tag::autoCast}, &FightUIPanel::fightingButtonHandler);
    // Puts the speed kept in the game state into force and, through setPaused, leaves just one of
    // the pause and resume buttons visible.
    updatePlaySpeed();
    widget<CheckBox>(tag::autoCast)->setSelected(gameData().autoCastOn);
    widget(tag::autoCast)->setVisible(roleLevel() >= constantValue(constant::autoCastLevel));
    addSkillButtons();
    updateMP();

    // The call is queued on the banner itself, so removing the banner early would also cancel the
    // start of the fight.
    widget(tag::banner)->run(act::sequence({bannerFlourish(), act::call([this] { startFight(); })}));
    Guidelines::checkPanel(PanelId::fighting);
}

void FightUIPanel::addFeeds() {
    // Size and place are read from the row before it is parked. The origin goes through world
    // coordinates because the row sits somewhere inside the layout while the list is a child of
    // layoutLayer. The list's first line thus lies where the row was drawn.
    const auto feedAt = [this](int templateTag, int capacity) {
        Widget* row = widget(templateTag);
        auto* list = KillAlertList::create(capacity, row->size());
        list->setPosition(layoutLayer->fromWorld(row->boundsInWorld().origin));
        layoutLayer->addChild(list, behindGauges);
        return Feed{list, park(row)};
    };
    ownKills = feedAt(tag::ownKill, lines::kills);
    // Kills by either side count towards the same two lines, in the order in which they happen.
    // Only the cloned row tells the sides apart.
    enemyKills = {ownKills.list, park(widget(tag::enemyKill))};
    ownRoleSkillList = feedAt(tag::ownRoleSkill, lines::roleSkills);
    enemyRoleSkillList = feedAt(tag::enemyRoleSkill, lines::roleSkills);
    ownHeroSkillList = feedAt(tag::ownHeroSkill, lines::heroSkills);
    enemyHeroSkillList = feedAt(tag::enemyHeroSkill, lines::heroSkills);
}

void FightUIPanel::addSkillButtons() {
    const Handle<Widget> buttonTemplate = park(widget(tag::skillTemplate));
    const Vec2 step{buttonTemplate->size().width + skillGap, 0};
    auto* row = Node::create();
    // The auto-cast box shares the row, so it shifts together with the buttons at the end.
    row->addChild(widget(tag::autoCast));
    widget(tag::skillBar)->addChild(row);

    // The width used so far. With a template 92 wide a step is 100: three buttons stand 0, 100 and
    // 200 from the template's place, this ends at 300, and the row moves by 100 - 300 = -200,
    // which brings the third back to the template's place. With no button at all the row moves one
    // step right.
    Vec2 taken;
    for (const int id : skillId::roleSkills) {
        auto* button = SkillCanvasBtn::create(buttonTemplate->clone(), id);
        // A skill without a record yields no button, and one above the role's level is passed
        // over. Neither takes a step, so no gap is left in the row.
        if (!button || button->skillRecord->f_active_level > roleLevel()) continue;
        button->setPosition(buttonTemplate->position() + taken);
        button->castButton->onTap(this, &FightUIPanel::skillButtonHandler);
        skillButtons[id] = button->castButton;
        row->addChild(button);
        taken = taken + step;
    }
    // The last button stands where the template stood.
    row->setPosition(step - taken);
}

void FightUIPanel::startFight() {
    widget(tag::banner)->removeFromParent();
    if (startFightCallback) startFightCallback();
}

void FightUIPanel::fightingButtonHandler(Widget* sender) {
    acknowledgeTap(sender);
    switch (sender->tag()) {
        // Flips the flag without reading the box. The two start out equal because showFighting
        // sets the box from the flag.
        case tag::autoCast: gameData().autoCastOn = !gameData().autoCastOn; break;
        case tag::pause: setPaused(true); break;
        case tag::resume: setPaused(false); break;
        case tag::speed: changeSpeed(); break;
    }
}

void FightUIPanel::changeSpeed() {
    if (const int needed = constantValue(constant::doubleSpeedLevel); roleLevel() < needed) {
        return GlobalMessage::showMessage(fmt::format("加速功能{}级开启", needed));
    }
    const int fastest = roleLevel() >= constantValue(constant::tripleSpeedLevel) ? tripleSpeed : doubleSpeed;
    // With double speed as the limit the taps give 2, 1, 2; with triple speed 2, 3, 1. A stored
    // speed already at or above the limit also falls back to 1.
    if (++gameData().battleSpeed > fastest) gameData().battleSpeed = 1;
    updatePlaySpeed();
}

void FightUIPanel::updatePlaySpeed() {
    widget<Label>(tag::speedText)->setText("x" + std::to_string(gameData().battleSpeed));
    // setPaused is what applies battleSpeed to the time scale, so changing the speed also ends a
    // pause.
    setPaused(false);
}

void FightUIPanel::setPaused(bool paused) {
    // A pause is a time scale of 0. battleSpeed is left alone, so resuming returns to the speed
    // chosen before.
    setTimeScale(paused ? 0 : static_cast<float>(gameData().battleSpeed));
    widget(tag::pause)->setVisible(!paused);
    widget(tag::resume)->setVisible(paused);
}

// updateHpAndTime draws both bars as shares of these totals. They are 0 until this is called, so
// it belongs before the first update.
void FightUIPanel::initFightHp(int myTotal, int enemyTotal) {
    myHpTotal = myTotal;
    enemyHpTotal = enemyTotal;
}

void FightUIPanel::updateHpAndTime(int myHp, int enemyHp, int seconds) {
    if (phase != Phase::fighting) return;
    widget<LoadingBar>(tag::ownHp)->setShare(myHp, myHpTotal);
    widget<LoadingBar>(tag::enemyHp)->setShare(enemyHp, enemyHpTotal);
    widget<Label>(tag::clock)->setText(clockText(seconds));
    // One call takes at most one star; if the clock has passed two limits, the second star follows
    // on the next call. The test for zero comes first and keeps the index from falling below 0.
    if (starsLeft > 0 && !isInTimeFor(starsLeft)) widget(tag::stars[--starsLeft])->run(spinAway());
}

void FightUIPanel::updateMP() {
    if (phase == Phase::fighting) widget<Label>(tag::skillPoints)->setNumber(gameData().fightMp);
}

void FightUIPanel::skillButtonHandler(Widget* sender) {
    setCurrentSelectSkill(sender);
    // Must follow the selection, which first drops the old one and hides this hint in doing so. A
    // skill selected by its id shows no hint.
    widget(tag::aimHint)->setVisible(true);
}

void FightUIPanel::setCurrentSelectSkill(int skillId) {
    if (const auto found = skillButtons.find(skillId); found != skillButtons.end())
        setCurrentSelectSkill(found->second);
}

void FightUIPanel::setCurrentSelectSkill(Widget* castButton) {
    if (phase != Phase::fighting) return;
    // Comes before the pointer is replaced, since it finds the old button through that pointer.
    unsetCurrentSelectSkill();
    // Null when the widget lies inside no SkillCanvasBtn; then nothing is selected.
    gameData().skillCanvasBtn = SkillCanvasBtn::of(castButton);
    if (SkillCanvasBtn* selected = gameData().skillCanvasBtn) selected->setSelected(true);
}

void FightUIPanel::unsetCurrentSelectSkill() {
    if (SkillCanvasBtn* selected = gameData().skillCanvasBtn) selected->setSelected(false);
    gameData().skillCanvasBtn = nullptr;
    // The selection can be dropped in any phase, but the hint is touched only while the fight is
    // on.
    if (phase == Phase::fighting) widget(tag::aimHint)->setVisible(false);
}

void FightUIPanel::heroUseSkill(Hero* general, SkillValue* skill, bool enemySide) {
    if (phase != Phase::fighting || !skill) return;
    if (general) {
        const Feed& feed = enemySide ? enemyHeroSkillList : ownHeroSkillList;
        // Each line gets a clone of its own, so the template stays available for the next.
        feed.list->addListItem(HeroUseSkillItem::create(feed.rowTemplate->clone(), general, skill, enemySide));
    } else {
        const Feed& feed = enemySide ? enemyRoleSkillList : ownRoleSkillList;
        feed.list->addListItem(PlayerUseSkillItem::create(feed.rowTemplate->clone(), skill, enemySide));
    }
}

void FightUIPanel::killHero(Hero* killer, Hero* victim) {
    if (phase != Phase::fighting || !isAnnounced(killer) || !isAnnounced(victim)) return;
    // The killer's side picks the feed, so an enemy's fall to one of our generals uses our row.
    const bool enemySide = killer->side() == FormationEnemy;
    const Feed& feed = enemySide ? enemyKills : ownKills;
    feed.list->addListItem(KillHeroItem::create(feed.rowTemplate->clone(), killer, victim, enemySide));
}

}  // namespace kestal
