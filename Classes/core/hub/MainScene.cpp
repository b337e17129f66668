// The hub's life, its role bar and its red dots.
#include "core/hub/MainScene.h"

#include "core/data/ContentIds.h"
#include "core/ui/Numbers.h"
#include "core/ui/UIEffect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int level = 113;
constexpr int experience = 111;
constexpr int experienceBar = 2567;
constexpr int roleName = 112;
constexpr int stamina = 129;
constexpr int coins = 130;
constexpr int ingots = 131;

constexpr int achievementsDot = 4768;
constexpr int mailDot = 6150;
constexpr int monthCardDot = 16197;
constexpr int activitiesDot = 18559;
}  // namespace tag

constexpr float levelUpDelay = 1.5f;
constexpr Vec2 levelUpOffset{-30, 0};
constexpr Vec2 fullStaminaOffset{-150, -10};

}  // namespace

bool MainScene::init() {
    if (!initWithLayout("main.ExportJson", SceneId::hub)) return false;
    audio::stopAllEffects();
    // Hub music already playing from an earlier screen runs on instead of starting over.
    if (!audio::isMusicPlaying()) audio::playMusic(music::hub, true);
    // gatedLevel is still 0 on this first call, so the level gates are passed over until the menu
    // and map have been set up.
    updateRoleInfo();
    initMenu();
    initMap();
    listenForAnswers();
    return true;
}

void MainScene::onEnter() {
    BaseUIScene::onEnter();
    // The exchange uses up the flag, so one level-up is celebrated once and not at every return to
    // the hub.
    if (std::exchange(gameData().levelUpFlag, false)) after(levelUpDelay, &MainScene::playRoleUpLevel);
    reopenChapter = true;
    requestMapBattleInfo();
    requestHotPointInfo();
    bobArrow();
}

void MainScene::updateRoleInfo() {
    const auto& role = *gameData().getRoleInfo();
    const auto* level = SqliteHelper::getInstance()->getRoleLevelValueWithIndex(role.level());
    // A level missing from the table counts as needing 0 experience, rather than reading through a
    // null pointer.
    const int levelExp = level ? level->f_exp : 0;
    widget<Label>(tag::level)->setNumber(role.level());
    widget<Label>(tag::experience)->setText(fractionText(role.exp(), levelExp));
    widget<LoadingBar>(tag::experienceBar)->setShare(role.exp(), levelExp);
    widget<Label>(tag::roleName)->setText(role.name());
    widget<Label>(tag::stamina)->setNumber(role.sp());
    widget<Label>(tag::coins)->setNumber(role.coin());
    widget<Label>(tag::ingots)->setNumber(role.ingot());
    // Plays only on the step up to full. From 95 to 100 it shows, from 100 to 100 it does not; and
    // as lastStamina starts at full, a hub opened with full stamina stays quiet.
    if (std::exchange(lastStamina, role.sp()) != fullStamina && role.sp() == fullStamina) {
        UIEffect::showAt(effectId::staminaFull, layout, widget(tag::stamina), fullStaminaOffset);
    }
    // A sweep can raise the level while the hub is up: what the new level opens must show at once, also to the
    // tutorial step that waits for it. Only the chapters come again: the sweep's results stay on top.
    if (gatedLevel != 0 && role.level() != gatedLevel) {
        applyLevelGates();
        reopenChapter = false;
        requestMapBattleInfo();
    }
}

void MainScene::playRoleUpLevel() {
    UIEffect::showAt(effectId::roleLevelUp, layout, widget(tag::experienceBar), levelUpOffset);
}

void MainScene::requestHotPointInfo() { sendRequest(code::reqGetRedPoint, Req9007GetRedPoint()); }

void MainScene::updateHotPointState() {
    // A dot shows when at least one of its flags is exactly 1; other values count as nothing due.
    // Flags 0, 0, 1, 0, 0 light the activities dot.
    const auto showIfAny = [this](int dot, std::initializer_list<int> flags) {
        widget(dot)->setVisible(std::ranges::count(flags, 1) > 0);
    };
    const auto& due = gameData().redPoint;
    showIfAny(tag::achievementsDot, {due.isachieveredpoint()});
    showIfAny(tag::mailDot, {due.ismailredpoint()});
    showIfAny(tag::monthCardDot, {due.ismonthcard()});
    // The achievement flag is listed here as well, so a waiting achievement lights two dots.
    showIfAny(tag::activitiesDot, {due.isloginredpoint(), due.issignredpoint(), due.isfirstrecharge(),
                                   due.istowerfight(), due.isachieveredpoint()});
}

}  // namespace kestal
