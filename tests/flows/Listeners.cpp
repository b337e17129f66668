// The hostile peer's table: who listens for which answer, and how the player gets there.
#include "army/bag/ItemCanva.h"
#include "army/generals/EuipOperationPanel.h"
#include "army/generals/HeroListItem.h"
#include "flows/HostilePeer.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

// clang-format off
namespace entry { using namespace entryTag; constexpr int randomName = 4; }
namespace account { constexpr int open = 2014, toBinding = 5212, toLogin = 5213; }
namespace stamina { constexpr int buy = 3423; }
namespace stages { constexpr int common = 160, chest = 180, fight = 162, sweep = 14320; }
namespace battle { constexpr int start = 52, ownSlot = 9, freeSlot = 14; }
namespace arena { constexpr int challenge = 17, gift = 103, topList = 108; }
namespace tower { constexpr int fight = 828, reset = 829, confirmReset = 1358, autoFight = 830,
                                climb = 1385; }
namespace formation { constexpr int ownSlot = 222, freeSlot = 229, save = 584; }
namespace generals { constexpr int troopTab = 1039, skillsTab = 1040, starTab = 53335, experience = 1064,
                                   dismiss = 1065, troopSize = 1111, troopLevel = 1112, activeSkill = 1094,
                                   weapon = 1043, wear = 2133, confirm = 1264, raise = 1539, tick = 54062,
                                   preview = 53333, starUp = 4390; }
namespace bag { constexpr int equipmentTab = 20, fragmentTab = 2562, use = 56, decompose = 2156, compose = 2568,
                              confirm = 1928; }
namespace tavern { constexpr int draw = 17, details = 111, recruit = 2907; }
namespace school { constexpr int train = 39, upgrade = 1579, morePoints = 12, buyPoints = 1604; }
namespace shop { constexpr int fixedTab = 13, buy = 57, buyPile = 86; }
namespace recharge { constexpr int product = 2527; }
namespace gifts { constexpr int signIn = 359, code = 5307, activate = 5311, monthCard = 13471; }
namespace activities { constexpr int list = 7497, firstRechargeRow = 5, fundRow = 6, claimLogin = 20347; }
namespace achievements { constexpr int conquestTab = 10189, claim = 490; }
namespace mail { constexpr int open = 510, take = 528; }
namespace ranking { constexpr int view = 6882; }
// clang-format on

template <class Message>
Listener asked(Route route) {
    // `default_instance()` is one static object for each message class, so the pointer stays valid
    // however often the listener is copied. With `true`, `record` demands that the route's
    // exchanges contain this answer.
    return {&Message::default_instance(), std::move(route), true};
}

template <class Message>
Listener unasked(Route route) {
    // With `false` the route only leads to the place, and `meet` hands over the answer after the
    // last step. The same type can be listed both ways: Res5004ShopBuySuccess is asked for in
    // "Shop" and unasked in "School".
    return {&Message::default_instance(), std::move(route), false};
}

// `first` is taken by value, so a shared beginning such as `enter` or `chapter` stays as it is and
// can be extended for several listeners.
Route operator+(Route first, const Route& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Captures copies, as do the other steps with parameters: the step is taken many times, long after
// the function that built the table has returned.
Step typing(int tag, std::string text) {
    return [=](HostilePeer& player) { player.type(tag, text); };
}

// Both widgets are looked up when the step is taken, since every run of the route builds its scene
// afresh and a pointer from an earlier run would be stale.
Step dragging(int from, int to) {
    return [=](HostilePeer& player) { player.drag(player.find(from), player.find(to)); };
}

Step waiting(float seconds) {
    return [=](HostilePeer& player) { player.pass(seconds); };
}

// Ends the fight directly instead of playing it out, so it has to follow the step that starts the
// battle.
Step winning() {
    return [](HostilePeer& player) { player.endFight(true); };
}

// Touches the first cell that holds the model and stops there. Only cells that exist at that
// moment are searched, so the tab with the item must be opened by an earlier step. Without a match
// the step does nothing.
Step choosingItem(int model) {
    return [=](HostilePeer& player) {
        for (auto* cell : player.all<ItemCanva>()) {
            if (cell->item.itemmodeid() == model) return player.touch(cell);
        }
    };
}

// Needs at least one HeroListItem on show, as `back()` on an empty list is undefined. The list of
// generals must therefore be open before this step.
Step choosingLastGeneral() {
    return [](HostilePeer& player) { player.touch(player.all<HeroListItem>().back()); };
}

Step choosingActivity(int index) {
    return [=](HostilePeer& player) { player.touch(player.row(activities::list, index)); };
}

// A screen's routes are recorded one after another, so each finds what those before it have done.
using Screens = std::vector<Screen>;

Screens coreScreens() {
    // The two flags are separate bits, 1 | 2 = 3, and do different work: `newcomer` makes SetUp
    // launch without a login and leaves the recorded role empty, while `fromLaunch` makes
    // `followRoute` begin with `reLogin()`.
    constexpr int newcomer = Screen::fromLaunch | Screen::newcomer;
    const Route servers{entry::login, waiting(2)};
    // Each route extends the one before it: `servers` has two steps, `enter` four and `create`
    // six. A change to `servers` thus reaches all the screens that go through the login.
    const Route enter = servers + Route{entry::closeNotice, entry::enter};
    const Route create = enter + Route{typing(entry::roleName, "翼德"), entry::createRole};
    const Route accounts{hub::settings, account::open};
    // An empty route means that the start alone brings the answer or is the place to receive it:
    // the update screen with `fromLaunch`, the hub without. In "Creation" the route `create` comes
    // last, because the ones before it need a player who has no role yet.
    return {
        {"Update", {asked<Res15008CheckUpdateInfo>({}), unasked<Res15010UpdateApp>({})}, Screen::fromLaunch},
        {"Servers",
         {asked<Res15004ServerList>(servers), asked<Res15006ServerUrl>(enter), asked<Res1002CheckState>(enter),
          unasked<Res1010LoginState>(servers), unasked<Res1022NewDeviceId>(servers)},
         Screen::fromLaunch},
        {"Player", {asked<Res1012RoleInfo>(enter)}, Screen::fromLaunch | Screen::toured},
        {"Creation",
         {asked<Res1004NoneRole>(enter), asked<Res1008RoleNameRandom>(enter + Route{entry::randomName}),
          unasked<Res1010LoginState>(enter), unasked<Res1006RoleCreate>(enter), asked<Res1012RoleInfo>(create)},
         newcomer},
        {"Accounts",
         {unasked<Res1018BindUser>(accounts + Route{account::toBinding}),
          unasked<Res1002CheckState>(accounts + Route{account::toLogin})},
         Screen::deviceLogin},
        {"Hub",
         {asked<Res2010BattleList>({}), asked<Res9008RedPoint>({}), unasked<Res6004ItemUpdate>({}),
          unasked<Res9010GetIngot>({}), asked<Res9002ChangeSp>({hub::moreStamina, stamina::buy})}},
        {"Anywhere",
         {unasked<Res9004ChangeResetDayCount>({hub::shop}), unasked<Res9006RecoverResult>({hub::chapter(1)}),
          unasked<Res1014ReLogin>({hub::signIn}), unasked<Res8001Prompt>({}), unasked<Res8002Prompt>({})}},
    };
}

Screens battleScreens() {
    const Route chapter{hub::chapter(1), stages::common};
    const Route preview = chapter + Route{stages::fight};
    // Brings the same answer as `formed` by another way: here own slot 9 is dragged to the free
    // slot 14 and the battle is started, there 222 is dragged to 229 and saved. Both are listed
    // under "Formations".
    const Route rearranged = preview + Route{dragging(battle::ownSlot, battle::freeSlot), battle::start};
    const Route formed{hub::formation, dragging(formation::ownSlot, formation::freeSlot), formation::save};
    // Stops before the start button, since Res10006GetFightStatus is already answered at this
    // point. The listener for the result adds the start and `winning()`; `floor` is used in the
    // same way.
    const Route duel{hub::arena, arena::challenge};
    const Route floor{hub::tower, tower::fight};
    // Res2004FightState is listed once for each way into a battle: from a stage, from the arena
    // and from the tower. In "Tower" the reset and its confirmation come before the automatic
    // fight.
    return {
        {"Stages",
         {asked<Res2002Battle>({hub::chapter(1)}), asked<Res2006GetStarRewardSuccess>(chapter + Route{stages::chest}),
          asked<Res2012QuickFightFinish>(chapter + Route{stages::sweep})}},
        {"StageBattle", {asked<Res2008ResultFightStart>(preview)}},
        {"Formations", {asked<Res4004ChangePosition>(formed), asked<Res4004ChangePosition>(rearranged)}},
        {"StageResult", {asked<Res2004FightState>(preview + Route{battle::start, winning()})}},
        {"Arena",
         {asked<Res10002GetArenaInfo>({hub::arena}), asked<Res10004GetTopList>({hub::arena, arena::topList}),
          unasked<Res10008GetArenaGift>({hub::arena, arena::gift}), unasked<Res10010BuyArenaCount>({hub::arena})}},
        {"Duel",
         {asked<Res10006GetFightStatus>(duel), asked<Res2004FightState>(duel + Route{battle::start, winning()})}},
        {"Tower",
         {asked<Res16002TowerInfo>({hub::tower}),
          asked<Res16006AutoFightReward>(
              {hub::tower, tower::reset, tower::confirmReset, tower::autoFight, tower::climb})}},
        {"TowerBattle",
         {asked<Res16008CheckFightStart>(floor), asked<Res2004FightState>(floor + Route{battle::start, winning()})}},
    };
}

Screens armyScreens() {
    using namespace generals;
    // The box is ticked before the preview is opened, and `starUp` is touched only from there, so
    // the second listener of "StarUp" extends this route by one step.
    const Route starPreview{hub::generals, starTab, tick, preview};
    // `bag::confirm` must keep its qualifier: the using directive above makes a plain `confirm`
    // mean `generals::confirm`, which compiles but is 1264 instead of 1928. The equipment tab is
    // opened first so that the glaive has a cell to be found.
    const Route decomposed{hub::bag, bag::equipmentTab, choosingItem(held::glaive), bag::decompose, bag::confirm};
    // In "StarUp" the dismissal is recorded last, so the star routes still run with the full list
    // of generals. Res3002SkillUpLevel appears twice in "Growth", once for a skill and once for
    // the troop level. Screens with `regional` have that edition chosen in SetUp before the login.
    return {
        {"Equipment",
         {asked<Res3010PetUpdate>({hub::generals, weapon, wear}),
          asked<Res6006EquipUplevel>({hub::generals, weapon, EuipOperationPanel::strengthenTag, raise})}},
        {"Growth",
         {asked<Res3016PetEatBook>({hub::generals, experience, confirm}),
          asked<Res3002SkillUpLevel>({hub::generals, skillsTab, activeSkill, raise}),
          asked<Res3002SkillUpLevel>({hub::generals, troopTab, troopLevel, confirm}),
          unasked<Res5004ShopBuySuccess>({hub::generals, troopTab, troopSize})},
         Screen::regional},
        {"StarUp",
         {asked<Res3020PetStarAtt>(starPreview), asked<Res3018PetUpStar>(starPreview + Route{starUp}),
          asked<Res3006FirePet>({hub::generals, choosingLastGeneral(), dismiss, confirm})}},
        {"Bag",
         {unasked<Res6004ItemUpdate>({hub::bag}), unasked<Res6012SellItemResult>({hub::bag}),
          asked<Res6010BoxUseResult>({hub::bag, choosingItem(held::chest), bag::use}),
          asked<Res6014GiftUseResult>({hub::bag, choosingItem(held::gift), bag::use}),
          asked<Res6016ComposeUseResult>({hub::bag, bag::fragmentTab, choosingItem(held::soul), bag::compose}),
          asked<Res6008EquipDecompose>(decomposed)}},
        {"Tavern",
         {asked<Res3004RandomPetList>({hub::tavern, tavern::draw}),
          asked<Res3004RandomPetList>({hub::tavern, tavern::details, tavern::recruit})}},
        {"School",
         {asked<res7002SkillUpdate>({hub::school, school::train, school::upgrade}),
          asked<res7004AddMp>({hub::school, school::morePoints, school::buyPoints}),
          unasked<Res5004ShopBuySuccess>({hub::school, school::train})},
         Screen::regional},
    };
}

Screens serviceScreens() {
    // Serves two listeners, for the order and for the refreshed recharge. Each records the route
    // for itself, and `listenedFor` then points at a different exchange of it.
    const Route payment{hub::recharge, recharge::product};
    // Res12002LoginRewardInfo is listed in "Rewards" and again in "ThirtyLoginDays", where only
    // the regional flag differs, so the same route is followed in both editions. The gift code is
    // typed before the button that activates it.
    return {
        {"Shop",
         {asked<Res5002ShopListInfo>({hub::shop}), unasked<Res9010GetIngot>({hub::shop}),
          asked<Res5004ShopBuySuccess>({hub::shop, shop::fixedTab, shop::buy, shop::buyPile})}},
        {"Recharge",
         {asked<Res9018GoogleShopList>({hub::recharge}), asked<Res9012GetRechargeOrder>(payment),
          asked<Res9022FreshRecharge>(payment), unasked<Res9020GoogleBuyFinish>({hub::recharge})}},
        {"Gifts",
         {asked<Res12012MonthCardInfo>({hub::monthCard, gifts::monthCard}),
          asked<Res12010RewardMediaCard>({hub::giftCode, typing(gifts::code, "KESTAL"), gifts::activate}),
          asked<Res12006SignRewardInfo>({hub::signIn}), asked<Res12008RewardSignReward>({hub::signIn, gifts::signIn})}},
        {"Activities",
         {asked<Res12016ActivityUI>({hub::activities}), unasked<Res9008RedPoint>({hub::activities}),
          asked<Res9014RechargeActivityInfo>({hub::activities, choosingActivity(activities::firstRechargeRow)}),
          asked<Res12014FundInfo>({hub::activities, choosingActivity(activities::fundRow)})}},
        {"Rewards",
         {asked<Res12002LoginRewardInfo>({hub::loginRewards}),
          asked<Res12004RewardLoginReward>({hub::loginRewards, activities::claimLogin}),
          asked<Res11002AchieveInfo>({hub::achievements}),
          asked<Res11004RewardAchieve>({hub::achievements, achievements::conquestTab, achievements::claim})}},
        {"ThirtyLoginDays", {asked<Res12002LoginRewardInfo>({hub::loginRewards})}, Screen::regional},
        {"MailAndRanking",
         {asked<Res13004MailList>({hub::mail}), asked<Res13008AccessoryMail>({hub::mail, mail::open, mail::take}),
          asked<Res14002LevelRankList>({hub::ranking}), asked<Res14004LevelRoleInfo>({hub::ranking, ranking::view})}},
    };
}

}  // namespace

std::vector<Screen> allScreens() {
    Screens screens;
    // The elements of an initializer list are const, so the screens are copied out of it. Each
    // becomes a test under its own name, which must therefore be unique across all four tables.
    for (const auto& area : {coreScreens(), battleScreens(), armyScreens(), serviceScreens()}) {
        screens.insert(screens.end(), area.begin(), area.end());
    }
    return screens;
}

}  // namespace kestal::test
