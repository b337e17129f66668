// Where the hub's buttons and the entries of the activity list lead.
#include "army/bag/BagScene.h"
#include "army/generals/GeneralsScene.h"
#include "army/school/SchoolScene.h"
#include "army/tavern/TavernScene.h"
#include "battle/arena/ArenaScene.h"
#include "battle/formation/FormationScene.h"
#include "battle/tower/PaTaScene.h"
#include "core/app/Scenes.h"
#include "core/data/Constants.h"
#include "core/hub/BuyTiliPanel.h"
#include "core/hub/MainScene.h"
#include "core/hub/settings/GameSetPanel.h"
#include "core/ui/GlobalMessage.h"
#include "services/activities/HuoDongPanel.h"
#include "services/activities/KaifuJJPanel.h"
#include "services/activities/LiBaoActiovePanel.h"
#include "services/activities/Login30DayPanel.h"
#include "services/activities/Login7DayPanel.h"
#include "services/activities/SignInPanel.h"
#include "services/mail/MailPanel.h"
#include "services/ranking/MainRankPanel.h"
#include "services/recharge/ChongzhiPanel.h"
#include "services/shop/ShopScene.h"

namespace kestal {
namespace {

namespace tag {
constexpr int achievements = 114;
constexpr int ranking = 115;
constexpr int mail = 116;
constexpr int settings = 117;
constexpr int formation = 118;
constexpr int tavern = 119;
constexpr int generals = 120;
constexpr int bag = 121;
constexpr int school = 122;
constexpr int shop = 123;
constexpr int moreStamina = 127;
constexpr int moreIngots = 128;
constexpr int moreCoins = 19816;
constexpr int recharge = 12968;
constexpr int arena = 4219;
constexpr int signIn = 5738;
constexpr int loginRewards = 5740;
constexpr int giftCode = 8616;
constexpr int monthCard = 13678;
constexpr int tower = 16696;
constexpr int activities = 18557;
}  // namespace tag

// The arena's level is fixed here, while the tower's is looked up with constantValue each time the
// gates are applied.
constexpr int arenaLevel = 15;
/// Where a button waits for the level that opens it.
constexpr Vec2 farOffScreen{9999, 9999};

}  // namespace

void MainScene::initMenu() {
    wire({tag::achievements, tag::ranking,  tag::mail,      tag::settings, tag::formation,    tag::tavern,
          tag::generals,     tag::bag,      tag::school,    tag::shop,     tag::moreStamina,  tag::moreIngots,
          tag::moreCoins,    tag::recharge, tag::arena,     tag::signIn,   tag::loginRewards, tag::giftCode,
          tag::monthCard,    tag::tower,    tag::activities},
         &MainScene::buttonHandler);
    // Both places must be read before applyLevelGates runs, which may move the buttons far off the
    // screen; read afterwards, that far place would be taken for their home.
    arenaPlace = widget(tag::arena)->position();
    towerPlace = widget(tag::tower)->position();
    applyLevelGates();
}

// Locked buttons are moved away rather than hidden. At level 14 the arena's button lies at 9999,
// 9999, and at 15 it is back at arenaPlace. As it works from the stored places, this can be
// repeated after any change of level; gatedLevel keeps the level last applied.
void MainScene::applyLevelGates() {
    gatedLevel = gameData().getRoleInfo()->level();
    widget(tag::arena)->setPosition(gatedLevel >= arenaLevel ? arenaPlace : farOffScreen);
    widget(tag::tower)->setPosition(gatedLevel >= constantValue(constant::towerLevel) ? towerPlace : farOffScreen);
}

// A tap leads on in one of three ways: a panel opens at once, another scene fades in, or a request
// goes out. The achievements and the month card take the third way: their panels open only when
// requestHandler receives the answer.
void MainScene::buttonHandler(Widget* sender) {
    acknowledgeTap(sender);
    switch (sender->tag()) {
        case tag::ranking: openPanel(MainRankPanel::create()); break;
        case tag::achievements: requestAchieveInfo(); break;
        // Remembered in mailPanel so that receiveAttachments can update the mail shown once its
        // attachments have been collected.
        case tag::mail: mailPanel = openRemembered(MailPanel::create()); break;
        case tag::moreStamina: offerStamina(); break;
        case tag::settings: openPanel(GameSetPanel::create()); break;
        case tag::arena: openJingJiChang(); break;
        case tag::formation: fadeTo(FormationScene::scene()); break;
        case tag::tower: openPaTa(); break;
        case tag::generals: fadeTo(GeneralsScene::scene()); break;
        case tag::signIn: openQianDao(); break;
        case tag::tavern: fadeTo(TavernScene::scene()); break;
        case tag::bag: fadeTo(BagScene::scene()); break;
        case tag::school: fadeTo(SchoolScene::scene()); break;
        case tag::loginRewards: openDengLu30(); break;
        case tag::shop: fadeTo(ShopScene::scene()); break;
        case tag::giftCode: openPanel(LiBaoActiovePanel::create()); break;
        case tag::monthCard: sendRequest(code::reqGetMonthCardInfo, Req12011GetMonthCardInfo()); break;
        case tag::activities: openActivities(); break;
        case tag::moreIngots:
        case tag::moreCoins:
        case tag::recharge: scenes::showRecharge(); break;
    }
}

// The count of purchases is tested first, so a player who has none left reads that message even
// when his stamina is full. Stamina exactly at fullStamina already counts as full.
void MainScene::offerStamina() {
    if (BuyTiliPanel::purchasesLeft() < 1) {
        GlobalMessage::showMessage("今日购买次数已用完！");
    } else if (gameData().getRoleInfo()->sp() >= fullStamina) {
        GlobalMessage::showMessage("当前体力充沛，不需要恢复！");
    } else {
        openPanel(BuyTiliPanel::create());
    }
}

void MainScene::openActivities() {
    // The list may fail to open, and then there is nothing to attach the callback to. The callback
    // holds the hub as a plain pointer, so the list must not call it once the hub is gone.
    if (auto* list = openPanel(HuoDongPanel::create())) {
        list->setSelectCallBack(std::bind_front(&MainScene::huodongHandler, this));
    }
}

// Carries out the choice and then closes the list, also for a choice that has no case of its own.
void MainScene::huodongHandler(Node* activityList, ActivityOpenUi choice) {
    switch (choice) {
        case ActivityOpenUi::signIn: openQianDao(); break;
        case ActivityOpenUi::loginRewards: openDengLu30(); break;
        case ActivityOpenUi::arena: openJingJiChang(); break;
        case ActivityOpenUi::tower: openPaTa(); break;
        // Returns at once, so this is the one choice that does not close the list itself.
        case ActivityOpenUi::recharge: return scenes::showRecharge();
        case ActivityOpenUi::firstRecharge: openShouChong(); break;
        case ActivityOpenUi::achievements: requestAchieveInfo(); break;
        case ActivityOpenUi::fund: openKaifuJJ(); break;
        default: break;
    }
    closePanelHandler(activityList);
}

void MainScene::requestAchieveInfo() { sendRequest(code::reqGetAchieveInfo, Req11001GetAchieveInfo()); }

// Either edition's panel is kept in the same loginRewardPanel, so receiveLoginReward can refresh
// it without knowing whether it covers 30 days or 7.
void MainScene::openDengLu30() {
    if (gameData().regionalEdition) {
        loginRewardPanel = openRemembered(Login30DayPanel::create());
    } else {
        loginRewardPanel = openRemembered(Login7DayPanel::create());
    }
}

void MainScene::openQianDao() { signInPanel = openRemembered(SignInPanel::create()); }

void MainScene::openShouChong() {
    // One whose tiers the server refused has never shown itself, so the player could not close it.
    if (firstRechargePanel) firstRechargePanel->removeFromParent();
    firstRechargePanel = openRemembered(ChongzhiPanel::create());
}

// Unlike the other reward panels, the fund has no answer handled by requestHandler and is not
// remembered. It reaches the hub through this callback, which redraws the role's values.
void MainScene::openKaifuJJ() {
    if (auto* fund = openPanel(KaifuJJPanel::create())) fund->setUpdateCallBack([this] { updateRoleInfo(); });
}

void MainScene::openJingJiChang() { fadeTo(ArenaScene::scene()); }

void MainScene::openPaTa() { fadeTo(PaTaScene::scene()); }

}  // namespace kestal
