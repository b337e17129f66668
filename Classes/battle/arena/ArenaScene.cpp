/*
 * Runs the arena screen as an exchange with the server: a tap in buttonHandler opens a panel or
 * sends a request, and requestHandler hands each answer to the method that stores and shows it.
 * arenaInfo keeps the last answer about the arena, and the rows, the purchase limit, the gift
 * panel and the start of a fight all read from it. fightIndex carries the challenged row from the
 * request over to its answer, so it means something only against the list held at that time.
 */
#include "battle/arena/ArenaScene.h"

#include "base/Log.h"
#include "battle/BattleStart.h"
#include "battle/arena/ArankPanel.h"
#include "battle/arena/ArenaPanels.h"
#include "battle/arena/Rival.h"
#include "core/data/Constants.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Numbers.h"
#include "core/ui/Purses.h"

namespace kestal {
namespace {

namespace tag {
constexpr int fightsLeft = 6;
constexpr int buyFights = 7;
constexpr int rank = 8;
constexpr int back = 9;
constexpr int gift = 103;
constexpr int rules = 106;
constexpr int topList = 108;
constexpr int giftTime = 206;
constexpr int coins = 207;
constexpr int ingots = 208;
}  // namespace tag

struct OpponentRow {
    int card;
    int rank;
    RivalTags rival;
    int challenge;
};

// An entry's index is also its index into arenaInfo.arenainfos, so the order matters. The inner
// braces fill RivalTags in declaration order: {19, 20, 15, 14} is level 19, name 20, fight power
// 15 and figure 14.
constexpr OpponentRow ArenaOpponentRowTags[] = {{12, 13, {19, 20, 15, 14}, 17}, {21, 22, {28, 29, 24, 23}, 26},
                                                {30, 31, {37, 38, 33, 32}, 35}, {39, 40, {46, 47, 42, 41}, 44},
                                                {48, 49, {55, 56, 51, 50}, 53}, {57, 58, {64, 65, 60, 59}, 62},
                                                {66, 67, {73, 74, 69, 68}, 71}, {75, 76, {82, 83, 78, 77}, 80},
                                                {84, 85, {91, 92, 87, 86}, 89}, {93, 94, {100, 101, 96, 95}, 98}};

// Tag 26 gives row 1. A tag that no row has gives 10, one past the last row, which challenge
// ignores while the list holds ten rivals or fewer.
int rowOfButton(int buttonTag) {
    const auto* row = std::ranges::find(ArenaOpponentRowTags, buttonTag, &OpponentRow::challenge);
    return static_cast<int>(row - ArenaOpponentRowTags);
}

}  // namespace

bool ArenaScene::init() {
    if (!initWithLayout("arena.ExportJson", SceneId::arena, tag::back)) return false;
    wire({tag::buyFights, tag::gift, tag::rules, tag::topList}, &ArenaScene::buttonHandler);
    for (const auto& row : ArenaOpponentRowTags) wire({row.challenge}, &ArenaScene::buttonHandler);
    // Stays disabled until the first answer tells how long the gift has to wait.
    widget(tag::gift)->setEnabled(false);
    updateMoney();
    // Created before listening begins, because receiveInfo starts it without a null check.
    giftCountdown = Countdown::create(this, std::bind_front(&ArenaScene::updateTimeShow, this));
    listen(this,
           {code::resGetArenaInfo, code::resGetTopList, code::resGetFightStatus, code::resGetArenaGift,
            code::resBuyArenaCount},
           &ArenaScene::requestHandler);
    return true;
}

void ArenaScene::onEnter() {
    BaseUIScene::onEnter();
    // Asked on each entry, so that a return to the scene does not show an outdated list.
    requireInfo();
}

void ArenaScene::requireInfo() { sendRequest(code::reqGetArenaInfo, Req10001GetArenaInfo()); }

// What is shown.

void ArenaScene::updateShow() {
    updateNumShow(arenaInfo.lastcount());
    widget<Label>(tag::rank)->setNumber(arenaInfo.rank());
    for (int i = 0; i < std::ssize(ArenaOpponentRowTags); ++i) {
        const auto& row = ArenaOpponentRowTags[i];
        // With seven rivals, rows 0 to 6 are filled and the cards of rows 7 to 9 are hidden.
        // Skipping those rows also keeps the index within the list.
        const bool isTaken = i < arenaInfo.arenainfos_size();
        widget(row.card)->setVisible(isTaken);
        if (!isTaken) continue;
        widget<Label>(row.rank)->setText("No." + std::to_string(arenaInfo.arenainfos(i).rank()));
        row.rival.show(layout, arenaInfo.arenainfos(i));
    }
}

void ArenaScene::updateNumShow(int fightsLeft) { widget<Label>(tag::fightsLeft)->setNumber(fightsLeft); }

void ArenaScene::updateTimeShow(int giftLeftTime) {
    const bool isDue = giftLeftTime < 1;
    widget(tag::gift)->setEnabled(isDue);
    widget<Label>(tag::giftTime)->setText(isDue ? "00:00:00" : countdownText(giftLeftTime));
}

void ArenaScene::updateMoney() { showPurses(layout, tag::coins, tag::ingots); }

// What the player does.

void ArenaScene::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    switch (sender->tag()) {
        case tag::buyFights: offerFights(); break;
        case tag::gift: offerGift(); break;
        case tag::rules: openPanel(ShuomingPanel::create()); break;
        case tag::topList: sendRequest(code::reqGetTopList, Req10003GetTopList()); break;
        // Apart from the four tags above, init wires just the challenge buttons to this handler.
        default: challenge(rowOfButton(sender->tag()));
    }
}

void ArenaScene::offerFights() {
    // Subtracted in 64 bits and then brought into the range of int, so odd counts cannot overflow.
    // A limit of 5 with 3 bought leaves 2.
    const int buysLeft = saturated(std::int64_t{constantValue(constant::arenaPurchasesPerDay)} - arenaInfo.buycount());
    if (buysLeft < 1) return GlobalMessage::showMessage("您今日的购买次数已经用完！");
    openPanel(ArenaBuyCountPanel::create(buysLeft));
}

void ArenaScene::offerGift() {
    if (auto* panel = openPanel(AwardPanel::create())) {
        panel->updateShow(arenaInfo.coin(), arenaInfo.ingot(), arenaInfo.itemid(), arenaInfo.itemcount());
    }
}

void ArenaScene::challenge(int row) {
    if (row >= arenaInfo.arenainfos_size()) return;
    // Remembered because startFight needs the rival's name and id again when the answer arrives.
    fightIndex = row;
    Req10005GetFightStatus request;
    request.set_roleid(arenaInfo.arenainfos(row).roleid());
    sendRequest(code::reqGetFightStatus, request);
}

// What the server answers.

void ArenaScene::requestHandler(const Answer& answer) {
    switch (answer.msgCode) {
        case code::resGetArenaInfo: receiveInfo(answer.as<Res10002GetArenaInfo>()); break;
        case code::resGetTopList: openPanel(ArankPanel::create(answer.as<Res10004GetTopList>())); break;
        case code::resGetFightStatus: startFight(answer.as<Res10006GetFightStatus>()); break;
        case code::resGetArenaGift: receiveGift(answer.as<Res10008GetArenaGift>()); break;
        case code::resBuyArenaCount: receiveFights(answer.as<Res10010BuyArenaCount>()); break;
    }
}

void ArenaScene::receiveInfo(const Res10002GetArenaInfo& info) {
    arenaInfo = info;
    giftCountdown->start(info.gifttime());
    // A gift that is already due enables its button here, without waiting for a tick of the
    // countdown.
    if (info.gifttime() < 1) updateTimeShow(0);
    updateShow();
}

void ArenaScene::receiveGift(const Res10008GetArenaGift& gift) {
    gameData().add_coin(gift.coin());
    gameData().add_ingot(gift.ingot());
    gameData().updateItems(gift.infos());
    updateMoney();
    // Disabled at once, so the gift cannot be opened again before requireInfo brings the next
    // waiting time.
    widget(tag::gift)->setEnabled(false);
    requireInfo();
}

void ArenaScene::receiveFights(const Res10010BuyArenaCount& purchase) {
    gameData().add_ingot(purchase.ingot());
    updateMoney();
    // The stored counts are updated too, so the next offerFights reckons with this purchase
    // without fetching the whole list.
    arenaInfo.set_lastcount(purchase.lastcount());
    arenaInfo.set_buycount(purchase.buycount());
    updateNumShow(purchase.lastcount());
}

void ArenaScene::startFight(const Res10006GetFightStatus& permission) {
    gameData().lastArenaFightStart = permission;
    if (permission.result() != fightGranted) return;
    // The list may be empty, or a newer and shorter one may have replaced it since the challenge.
    if (fightIndex >= arenaInfo.arenainfos_size()) return log::warning("a duel was granted against nobody on the list");

    const auto& rival = arenaInfo.arenainfos(fightIndex);
    gameData().enemyRoleId = rival.roleid();
    setRival(rival.name(), permission);
    startBattle(FightTypeArena, FightReturnScene::arena, constantText(constant::arenaMap), permission);
}

}  // namespace kestal
