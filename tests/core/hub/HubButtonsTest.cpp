/*
 * Presses the hub's buttons one after another on a far advanced account and checks that a click is
 * heard and the expected scene or panel opens. The tags of the buttons found after the log-in go
 * into a set, and a press takes its own tag out. Whatever is left at the end is a button that the
 * test does not press, so one newly added to the hub fails here until it gets a line of its own.
 */
#include <set>

#include "army/bag/BagScene.h"
#include "army/generals/GeneralsScene.h"
#include "army/school/SchoolScene.h"
#include "army/tavern/TavernScene.h"
#include "battle/arena/ArenaScene.h"
#include "battle/formation/FormationScene.h"
#include "battle/stages/BattleSelectPanel.h"
#include "battle/tower/PaTaScene.h"
#include "core/app/Scenes.h"
#include "core/hub/BuyTiliPanel.h"
#include "core/hub/settings/GameSetPanel.h"
#include "services/achievements/AchievePanel.h"
#include "services/activities/HuoDongPanel.h"
#include "services/activities/LiBaoActiovePanel.h"
#include "services/activities/Login7DayPanel.h"
#include "services/activities/SignInPanel.h"
#include "services/mail/MailPanel.h"
#include "services/ranking/MainRankPanel.h"
#include "services/recharge/ChongZhiScene.h"
#include "services/recharge/YueKaBuyPanel.h"
#include "services/shop/ShopScene.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

class HubButtons : public GameTest {
protected:
    template <class Destination>
    void expectToLeadTo(int button) {
        SCOPED_TRACE(button);
        // Emptied first, so that the click heard below belongs to this button and not to an
        // earlier one.
        sounds.clear();
        tap(button);
        EXPECT_TRUE(heard(sound::click));
        EXPECT_TRUE(dynamic_cast<Destination*>(current<LayoutNode>()));
        untried.erase(button);
        scenes::showHub();
        settle();
    }

    void expectToOpenChapters(int firstId, std::initializer_list<int> buttons) {
        // Ids count up from the first while the tags need not be consecutive: 501 with {545, 546,
        // 547} pairs 545 with 501, 546 with 502 and 547 with 503.
        for (int id = firstId; const int button : buttons) expectToOpenChapter(id++, button);
    }

    void expectToOpenChapter(int id, int button) {
        expectToLeadTo<BattleSelectPanel>(button);
        EXPECT_EQ(lastSent<Req2001QueryBattleStage>(code::reqQueryBattleStage).battleid(), id);
    }

    std::set<int> untried;
};

TEST_F(HubButtons, EveryOneLeadsWhereItShould) {
    logIn([](auto& player) {
        player.setLevel(60);
        // Clearing 21 chapters leaves the 22nd open as the next one, which the chapter loop below
        // presses too.
        for (int chapter = 1; chapter <= 21; ++chapter) player.clearChapter(chapter, 3);
        // At full stamina the button for more answers with a toast instead of BuyTiliPanel, so the
        // stamina is drained.
        player.addStamina(-100000);
    });
    for (const auto* button : all<Button>()) untried.insert(button->tag());

    expectToLeadTo<FormationScene>(hub::formation);
    expectToLeadTo<GeneralsScene>(hub::generals);
    expectToLeadTo<BagScene>(hub::bag);
    expectToLeadTo<TavernScene>(hub::tavern);
    expectToLeadTo<SchoolScene>(hub::school);
    expectToLeadTo<ShopScene>(hub::shop);
    expectToLeadTo<ArenaScene>(hub::arena);
    expectToLeadTo<PaTaScene>(hub::tower);
    for (const int button : {hub::recharge, hub::moreIngots, hub::moreCoins}) expectToLeadTo<ChongZhiScene>(button);

    expectToLeadTo<BuyTiliPanel>(hub::moreStamina);
    expectToLeadTo<AchievePanel>(hub::achievements);
    expectToLeadTo<MainRankPanel>(hub::ranking);
    expectToLeadTo<MailPanel>(hub::mail);
    expectToLeadTo<GameSetPanel>(hub::settings);
    expectToLeadTo<SignInPanel>(hub::signIn);
    expectToLeadTo<Login7DayPanel>(hub::loginRewards);
    expectToLeadTo<LiBaoActiovePanel>(hub::giftCode);
    expectToLeadTo<YueKaBuyPanel>(hub::monthCard);
    expectToLeadTo<HuoDongPanel>(hub::activities);

    for (int chapter = 1; chapter <= 22; ++chapter) expectToOpenChapter(chapter, hub::chapter(chapter));
    expectToOpenChapters(501, {545, 546, 547});
    expectToOpenChapters(1001, {9705, 9715, 9720, 9725, 9730, 9750, 9760, 9765, 9770, 9775, 9785});
    EXPECT_THAT(untried, testing::IsEmpty());
}

}  // namespace
}  // namespace kestal::test
