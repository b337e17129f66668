/*
 * Plays the tavern screen through taps and reads the result back from labels, toasts and sent
 * requests. Some tests log in with a prepared player and let the draws run; the others fix the
 * general on offer, by a scripted reply that must be in place before the tavern is opened or by a
 * list delivered while it is open. draw() answers the question that may come up before a draw, so
 * loops need not know who is on offer. One group repeats its check at several window sizes, which
 * have to be set before the login.
 */
#include "army/tavern/DetailsPanel.h"
#include "army/tavern/TavernConfirmPanel.h"
#include "core/data/ContentIds.h"
#include "core/ui/Stars.h"
#include "core/ui/UIEffect.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

using testing::HasSubstr;

namespace tag {
// The numbers by which find(), text(), shown() and tap() address nodes, so they have to agree with
// the tags of the screens under test.
constexpr int coins = 6, ingots = 9, name = 14, details = 111, threeStars = 3149;
constexpr int commonDraw = 17, commonFree = 62, commonTime = 26;
constexpr int seniorDraw = 32, seniorTokens = 29, seniorFree = 65, seniorTime = 37, seniorPrice = 33;
constexpr int specialDraw = 54, specialFree = 68;
constexpr int seniorBar = 9777, seniorCount = 9780, specialBar = 9776;
constexpr int drawAnyway = 2958, keepHim = 2959;
constexpr int price = 2892, recruit = 2907, passiveText = 2871, activeText = 2877, troopLevel = 2889;
constexpr int welcome = 97;
}  // namespace tag

constexpr auto hostess = "host_tavern.png";
// The backdrop is painted 1136 x 768 points, y running down, and covers the window, centred; its sign hangs here.
constexpr Size backdropPainted{1136, 768};
constexpr Vec2 signCentre{170, 514};
constexpr Size signSize{96, 38.4f};

constexpr int guanYu = 1001;

Res3004RandomPetList offering(int star) {
    // One general with only his model and star set; timers and counters stay at the message's
    // defaults.
    Res3004RandomPetList list;
    auto* general = list.add_modelids();
    general->set_modelid(guanYu);
    general->set_star(star);
    return list;
}

class Tavern : public GameTest {
protected:
    void enterSeeing(const Res3004RandomPetList& list) {
        logIn();
        // The reply has to be scripted before the tap, because opening the tavern is what asks for
        // the list.
        script(code::reqRandomPetList, code::resRandomPetList, list);
        tap(hub::tavern);
    }

    void draw(int button) {
        tap(button);
        // The question appears only for some generals, so it is answered if it is there and the
        // draw goes through either way.
        if (current<TavernConfirmPanel>()) tap(tag::drawAnyway);
    }
};

TEST_F(Tavern, ADrawIsFreeThenTakesTokensThenIngots) {
    logIn([](server::PlayerEditor& player) {
        // Tokens of two kinds are given, and the counter below is expected to show them as one sum
        // of 2.
        player.addItem(itemId::firstTavernToken + 1);
        player.addItem(itemId::firstTavernGiftToken + 1);
    });
    tap(hub::tavern);
    EXPECT_FALSE(shown(tag::details));
    EXPECT_TRUE(shown(tag::seniorFree));
    snapshot("jiuguan", "empty");

    // The first draw is free and leaves 2 tokens and 100 ingots, the next two take a token each,
    // and the fourth pays 80 ingots: 100 - 80 = 20.
    for (const auto& [tokens, ingots] : {std::pair("2", "100"), {"1", "100"}, {"0", "100"}, {"0", "20"}}) {
        draw(tag::seniorDraw);
        EXPECT_EQ(text(tag::seniorTokens), tokens);
        EXPECT_EQ(text(tag::ingots), ingots);
    }
    EXPECT_FALSE(shown(tag::seniorFree));
    EXPECT_EQ(text(tag::seniorPrice), "80");
    // All four draws count towards the ten, the free one and those paid with tokens included.
    EXPECT_EQ(text(tag::seniorCount), "4/10");
    expectStateOfFreshLogin();
}

TEST_F(Tavern, TheGeneralOnOfferIsRecruitedForHisPrice) {
    constexpr int drawsToFiveStars = 8;
    logIn([](server::PlayerEditor& player) {
        player.setLevel(12);
        player.addCoins(95000);
        player.addIngots(3000);
    });
    tap(hub::tavern);
    for (int i = 0; i < drawsToFiveStars; ++i) draw(tag::specialDraw);
    // Copied now, since the name is compared after the recruiting has taken the general off the
    // screen.
    const auto name = text(tag::name);
    wait(2);
    snapshot("jiuguan");

    // This also opens the details panel: nothing else is tapped before its labels are read.
    EXPECT_TRUE(tutorialHeardBeforeClick(find(tag::details)));
    const int price = std::stoi(text(tag::price));
    const auto passiveText = text(tag::passiveText), activeText = text(tag::activeText);
    EXPECT_EQ(text(tag::troopLevel), "1/24");
    snapshot("details");

    tap(tag::recruit);
    EXPECT_FALSE(current<DetailsPanel>());
    EXPECT_THAT(toasts(), testing::ElementsAre("您获得了武将 " + name));
    // The 95000 coins added and the 5000 expected to be there already make 100000, so the eight
    // special draws must not have cost any coins.
    EXPECT_EQ(text(tag::coins), std::to_string(100000 - price));
    EXPECT_FALSE(shown(tag::details));

    // The figures that the client worked out for his skills are those that the server gives him.
    const auto& recruit = gameData().pets.rbegin()->second;
    // The last entry of the pets is taken for the newcomer; the name proves it before his damage
    // figures are compared.
    EXPECT_EQ(recruit.name(), name);
    EXPECT_THAT(passiveText, HasSubstr(std::to_string(recruit.passskilldamage())));
    EXPECT_THAT(activeText, HasSubstr(std::to_string(recruit.skilldamage())));
    expectStateOfFreshLogin();
}

TEST_F(Tavern, OnlyARareGeneralIsNotDrawnAwayWithoutAsking) {
    enterSeeing(offering(3));
    EXPECT_TRUE(shown(tag::threeStars));
    // Scripted before the draw, so that the three-star general is replaced by a four-star one,
    // about whom the next draw has to ask.
    script(code::reqRefreshPetList, code::resRandomPetList, offering(4));
    tap(tag::commonDraw);
    // A single tap was enough to send this request, so nobody asked about the three-star general.
    EXPECT_EQ(lastSent<Req3005RefreshPetList>(code::reqRefreshPetList).action(), UPDATEACTION_COMMON);

    wait(2);
    tap(tag::specialDraw);
    snapshot("jgconfirm");
    tap(tag::keepHim);
    // The one request is still that of the common draw: keeping the general sends nothing.
    EXPECT_EQ(sentCount(code::reqRefreshPetList), 1);

    tap(tag::specialDraw);
    tap(tag::drawAnyway);
    EXPECT_EQ(lastSent<Req3005RefreshPetList>(code::reqRefreshPetList).action(), UPDATEACTION_SPECIAL);
    EXPECT_FALSE(current<TavernConfirmPanel>());
}

TEST_F(Tavern, EveryGeneralButTheFirstMakesAnEntranceByHisStar) {
    enterSeeing(offering(5));
    // The list that comes with opening the tavern shows even a five-star general without fanfare
    // or effect; only later lists bring an entrance.
    EXPECT_FALSE(heard(sound::rareGeneral));
    EXPECT_FALSE(current<UIEffect>());

    for (const auto& [star, fanfare] :
         {std::pair(3, sound::commonGeneral), {4, sound::rareGeneral}, {5, sound::rareGeneral}}) {
        // Four and five stars share a fanfare, so without clearing, the sound of one round would
        // satisfy the check of the next.
        sounds.clear();
        deliver(code::resRandomPetList, offering(star));
        EXPECT_TRUE(heard(fanfare));
        EXPECT_TRUE(current<UIEffect>());
        if (star == starsInBar) snapshot("jiuguan", "entrance");
        wait(1);
        EXPECT_FALSE(current<UIEffect>());
    }
}

class TavernInWindow : public Tavern, public testing::WithParamInterface<Size> {};

TEST_P(TavernInWindow, TheHostessLeavesTheSignOverTheDoorInView) {
    // Set before logging in, so that the screens are laid out for this size from the start.
    Director::getInstance()->setFrameSize(GetParam());
    enterSeeing({});
    const auto pictures = all<Image>();
    const auto backdrop = std::ranges::find(pictures, "backdrop", &Node::name);
    ASSERT_NE(backdrop, pictures.end());
    const Rect window = (*backdrop)->boundsInWorld();
    // The larger ratio makes the picture cover the window. For bounds of 960 x 640 the ratios are
    // about 0.845 and 0.833, so 0.845 is taken and the height overlaps.
    const float scale =
        std::max(window.size.width / backdropPainted.width, window.size.height / backdropPainted.height);
    const Vec2 fromCentre = signCentre - Vec2{backdropPainted.width / 2, backdropPainted.height / 2};
    // The painting counts y downwards and the world upwards, hence the minus. The sign is painted
    // 398 points left of the centre and 130 below it, so at scale 1 it hangs at centre + (-398,
    // -130).
    const Vec2 centre = window.centre() + Vec2{fromCentre.x, -fromCentre.y} * scale;
    const Rect sign{centre - Vec2{signSize.width / 2, signSize.height / 2} * scale,
                    {signSize.width * scale, signSize.height * scale}};

    const auto welcoming = all<Image>(find(tag::welcome));
    const auto host = std::ranges::find(welcoming, hostess, &Image::picture);
    ASSERT_NE(host, welcoming.end());
    EXPECT_FALSE((*host)->boundsInWorld().touches(sign));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TavernInWindow, testing::Values(Size{1136, 640}, Size{960, 640}, Size{1024, 768}));

TEST_F(Tavern, CountdownsRunOutIntoFreeDrawsAndTheBarsBearAMaximumOfZero) {
    enterSeeing({});
    Res3004RandomPetList list;
    list.set_refreshtime1(2);
    // 3725 seconds are 3600 + 2 x 60 + 5, shown without leading zeros as 1:2:5.
    list.set_refreshtime2(3725);
    // A negative time counts as run out, so the special draw is free at once.
    list.set_refreshtime3(-1);
    list.set_countprocess2(7);
    list.set_countmax2(50);
    // No maximum is set for this bar, so it stays 0 and the bar has to show 0 percent instead of
    // dividing by it. The other bar has 7 of 50, which is 14 percent.
    list.set_countprocess3(7);
    deliver(code::resRandomPetList, list);
    EXPECT_EQ(text(tag::seniorTime), "1:2:5");
    EXPECT_FALSE(shown(tag::commonFree));
    EXPECT_TRUE(shown(tag::specialFree));
    EXPECT_EQ(find<LoadingBar>(tag::seniorBar)->percent(), 14);
    EXPECT_EQ(find<LoadingBar>(tag::specialBar)->percent(), 0);

    wait(2);
    EXPECT_EQ(text(tag::seniorTime), "1:2:3");
    // The two seconds run out on the client alone; no new list is delivered in between.
    EXPECT_TRUE(shown(tag::commonFree));
    EXPECT_FALSE(shown(tag::commonTime));
    EXPECT_TRUE(toasts().empty());
    expectStateOfFreshLogin();
}

}  // namespace
}  // namespace kestal::test
