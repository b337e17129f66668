#include "army/tavern/TavernScene.h"

#include "army/shared/GeneralDetails.h"
#include "army/tavern/DetailsPanel.h"
#include "army/tavern/TavernConfirmPanel.h"
#include "core/data/ContentIds.h"
#include "core/state/GameDataManager.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Numbers.h"
#include "core/ui/Purses.h"
#include "core/ui/Rays.h"
#include "core/ui/Stars.h"
#include "core/ui/UIEffect.h"

namespace kestal {
namespace {

namespace tag {
constexpr int coins = 6;
constexpr int ingots = 9;
constexpr int back = 12;

constexpr int welcome = 97;
constexpr int petGroup = 98;
constexpr int rays = 99;
constexpr int figure = 13;
constexpr int name = 14;
constexpr int troopBadge = 3146;
constexpr int starBars[] = {101, 3148, 3149, 3150, 3151};
constexpr int details = 111;

constexpr int seniorBar = 9777;
constexpr int seniorCount = 9780;
constexpr int specialBar = 9776;
constexpr int specialCount = 9778;
}  // namespace tag

/// From this star on a general is announced with a fanfare, and not drawn away without asking.
constexpr int rareStar = 4;

}  // namespace

bool TavernScene::init() {
    if (!initWithLayout("jiuguan.ExportJson", SceneId::tavern, tag::back)) return false;
    const auto addOption = [this](DrawKind kind) {
        auto* option = BtnGroup::create(layout, kind, [this, kind] { drawHandler(kind); });
        addChild(option);
        return option;
    };
    commonGroup = addOption(DrawKind::common);
    seniorGroup = addOption(DrawKind::senior);
    specialGroup = addOption(DrawKind::special);
    wire({tag::details}, &TavernScene::buttonHandler);
    turnRays(widget(tag::rays));
    updateHarrick(nullptr);
    updateValue();
    listen(this, {code::resRandomPetList}, &TavernScene::requestHandler);
    return true;
}

void TavernScene::onEnter() {
    BaseUIScene::onEnter();
    sendRequest(code::reqRandomPetList, Req3003RandomPetList());
}

void TavernScene::updateValue() { showPurses(layout, tag::coins, tag::ingots); }

void TavernScene::updateHarrick(const MsgBeanPet* pet) {
    widget(tag::welcome)->setVisible(!pet);
    widget(tag::petGroup)->setVisible(pet);
    widget(tag::details)->setEnabled(pet);
    if (!pet) return;

    const auto* hero = heroOf(*pet);
    widget<Image>(tag::figure)->setPicture(figureOf(hero));
    showName(widget<Label>(tag::name), hero ? hero->f_name : "", pet->star());
    widget<Image>(tag::troopBadge)->setPicture(hero ? pictureNamed(hero->f_icon_id) : "");
    for (int star = 1; star <= starsInBar; ++star) widget(tag::starBars[star - 1])->setVisible(star == pet->star());
    widget(tag::rays)->setVisible(pet->star() >= rareStar);
    if (!skipEffect) playEntrance(pet->star());
}

void TavernScene::playEntrance(int star) {
    constexpr Vec2 towardsHisFeet{0, -100};
    constexpr float effectScale = 2, startScale = 0.5f, peakScale = 1.08f, riseSeconds = 0.25f, settleSeconds = 0.15f;

    auto* figure = widget(tag::figure);
    figure->stopActions();
    figure->setScale(startScale);
    figure->run(act::sequence({act::scaleTo(riseSeconds, peakScale), act::scaleTo(settleSeconds, 1)}));

    const int flourish = star < rareStar    ? effectId::drawCommon
                         : star == rareStar ? effectId::drawFourStars
                                            : effectId::drawFiveStars;
    if (auto* effect = UIEffect::showAt(flourish, this, figure, towardsHisFeet)) effect->setScale(effectScale);
    audio::playEffect(star < rareStar ? sound::commonGeneral : sound::rareGeneral);
}

void TavernScene::updateBZ(int seniorProgress, int seniorMax, int specialProgress, int specialMax) {
    widget<LoadingBar>(tag::seniorBar)->setShare(seniorProgress, seniorMax);
    widget<Label>(tag::seniorCount)->setText(fractionText(seniorProgress, seniorMax));
    widget<LoadingBar>(tag::specialBar)->setShare(specialProgress, specialMax);
    widget<Label>(tag::specialCount)->setText(fractionText(specialProgress, specialMax));
}

void TavernScene::drawHandler(DrawKind kind) {
    if (shownPet() && shownPet()->star() >= rareStar) {
        openPanel(TavernConfirmPanel::create(kind));
    } else {
        requestDraw(kind);
    }
}

void TavernScene::buttonHandler(Widget* sender) {
    acknowledgeTapGuideFirst(sender);
    if (shownPet()) openPanel(DetailsPanel::create(*shownPet()));
}

void TavernScene::requestHandler(const Answer& answer) {
    lastList = answer.as<Res3004RandomPetList>();
    updateHarrick(shownPet());
    skipEffect = false;

    auto& data = gameData();
    data.add_ingot(lastList.ingot());
    data.add_coin(lastList.coin());
    updateValue();
    if (const auto& recruit = lastList.petinfo(); recruit.id() > 0) {
        data.updateOnePet(recruit);
        GlobalMessage::showMessage("您获得了武将 " + recruit.name());
    }
    data.updateItems(lastList.itemchange());

    commonGroup->updateInfo(lastList.refreshtime1());
    seniorGroup->updateInfo(lastList.refreshtime2());
    specialGroup->updateInfo(lastList.refreshtime3());
    updateBZ(lastList.countprocess2(), lastList.countmax2(), lastList.countprocess3(), lastList.countmax3());
}

}  // namespace kestal
