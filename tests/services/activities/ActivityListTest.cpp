/*
 * Checks where the entries of the activity list lead, when they react and which of them carry a
 * red dot. Some tests use the list that comes after a log-in; the others deliver a list built with
 * add(), where the code doubles as the title so that entry() can find it. Each tap looks its entry
 * up in the list shown at that moment, since a delivered list replaces the rows.
 */
#include "battle/arena/ArenaScene.h"
#include "battle/tower/PaTaScene.h"
#include "core/app/Scenes.h"
#include "services/achievements/AchievePanel.h"
#include "services/activities/HuoDongPanel.h"
#include "services/activities/KaifuJJPanel.h"
#include "services/activities/Login30DayPanel.h"
#include "services/activities/Login7DayPanel.h"
#include "services/activities/SignInPanel.h"
#include "services/recharge/ChongZhiScene.h"
#include "services/recharge/ChongzhiPanel.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int list = 7497;
constexpr int entry = 7560;
constexpr int title = 7502;
constexpr int redDot = 7680;
constexpr int cover = 7682;
constexpr int notice = 7918;
constexpr int closeNotice = 7912;
}  // namespace tag

class ActivityList : public GameTest {
protected:
    // The title identifies the row, but the widget returned is the one inside it that takes the
    // tap.
    Widget* entry(const std::string& title) const {
        for (const auto& row : find<ListView>(tag::list)->rows()) {
            if (text(tag::title, row) == title) return find(tag::entry, row);
        }
        giveUp("no activity is called " + title);
    }

    // Needs the hub on screen and brings it back at the end, so calls can follow one another. The
    // list itself must be gone once the destination is open.
    template <class Destination>
    void expectToLeadTo(const std::string& title) {
        SCOPED_TRACE(title);
        tap(hub::activities);
        tap(entry(title));
        EXPECT_TRUE(current<Destination>());
        EXPECT_FALSE(current<HuoDongPanel>());
        scenes::showHub();
        settle();
    }

    /// The entry's title is its code.
    static MsgBeanActivityUIInfo& add(Res12016ActivityUI& list, const std::string& opens, int canUse = 1) {
        auto& info = *list.add_infos();
        info.set_title(opens);
        info.set_openui(opens);
        info.set_icon("activity_notice");
        info.set_canuse(canUse);
        return info;
    }
};

TEST_F(ActivityList, EveryEntryLeadsToItsScreen) {
    // High enough for every entry below. At level 12, as the next test shows, the arena is still
    // covered.
    logIn([](auto& player) { player.setLevel(15); });
    expectToLeadTo<SignInPanel>("每日签到");
    expectToLeadTo<Login7DayPanel>("登录豪礼");
    expectToLeadTo<AchievePanel>("功勋成就");
    expectToLeadTo<PaTaScene>("通天塔");
    expectToLeadTo<ArenaScene>("竞技场");
    expectToLeadTo<ChongzhiPanel>("首充好礼");
    expectToLeadTo<KaifuJJPanel>("开服基金");
    expectToLeadTo<ChongZhiScene>("元宝钱庄");
    // The same title leads to another panel in the regional edition. The flag stays set from here
    // on, so this check comes last.
    gameData().regionalEdition = true;
    expectToLeadTo<Login30DayPanel>("登录豪礼");
}

TEST_F(ActivityList, ANoticeOpensOverTheListLineByLine) {
    logIn([](auto& player) { player.setLevel(12); });
    tap(hub::activities);
    snapshot("Activities_main");
    EXPECT_TRUE(shown(tag::cover, entry("竞技场")));
    tap(entry("兵法须知"));
    snapshot("Activities_info");
    tap(tag::closeNotice);

    // Each # ends a line. An empty piece at the very start or end is dropped, while one in the
    // middle stays as a blank line: "a##b" gives three lines, "##" a single blank one and "#"
    // nothing.
    for (const auto& [sentText, lines] :
         {std::pair("a#b", "a\nb\n"), {"#a#", "a\n"}, {"a##b", "a\n\nb\n"}, {"##", "\n"}, {"#", ""}, {"", ""}}) {
        Res12016ActivityUI list;
        add(list, "7").set_text(sentText);
        deliver(code::resActivityUI, list);
        EXPECT_EQ(rowCount(tag::list), 1u);
        tap(entry("7"));
        EXPECT_EQ(text(tag::notice), lines) << sentText;
        tap(tag::closeNotice);
    }
}

TEST_F(ActivityList, AnEmptyListLeavesThePanelEmpty) {
    logIn();
    tap(hub::activities);
    auto* panel = current<HuoDongPanel>();
    // The panel's texts outside the list, taken while it still has entries. With the list empty,
    // the whole panel must show these and no others.
    const auto frame = textsApart(panel, {find(tag::list)});
    deliver(code::resActivityUI, Res12016ActivityUI());
    EXPECT_EQ(rowCount(tag::list), 0u);
    EXPECT_EQ(texts(panel), frame);
}

TEST_F(ActivityList, EachRedDotBelongsToOneCode) {
    using Dots = Res9008RedPoint;
    logIn();
    tap(hub::activities);
    Res12016ActivityUI list;
    for (int opens = 1; opens <= 9; ++opens) add(list, std::to_string(opens));
    // Pairs each flag with the one code whose entry it marks. A fresh message is built in every
    // round, so only one flag is set at a time.
    for (const auto& [setFlag, dotted] : {std::pair(&Dots::set_issignredpoint, 1),
                                          {&Dots::set_isloginredpoint, 2},
                                          {&Dots::set_istowerfight, 4},
                                          {&Dots::set_isfirstrecharge, 6},
                                          {&Dots::set_isachieveredpoint, 8}}) {
        Dots dots;
        (dots.*setFlag)(1);
        // The list has to be scripted before the dots are delivered, so that a request for it
        // which they set off is answered with these nine entries.
        script(code::reqGetActivityUI, code::resActivityUI, list);
        deliver(code::resRedPoint, dots);
        for (int opens = 1; opens <= 9; ++opens) {
            EXPECT_EQ(shown(tag::redDot, row(tag::list, opens - 1)) != nullptr, opens == dotted) << opens;
        }
    }
}

TEST_F(ActivityList, OnlyAUsableEntryReactsAndAnUnknownCodeJustClosesTheList) {
    logIn();
    tap(hub::activities);
    Res12016ActivityUI list;
    // Only 1 makes an entry usable. Both 0 and 2 leave it without reaction, but 2 shows no cover
    // over it.
    add(list, "1", 0);
    add(list, "2", 2);
    // This is 2^32 + 1, which cut to 32 bits would be 1, the code of another entry. It must count
    // as unknown instead.
    add(list, "4294967297");
    deliver(code::resActivityUI, list);
    EXPECT_FALSE(shown(tag::cover, entry("2")));
    for (const auto* unusable : {"1", "2"}) {
        // The touch goes to a point on the screen, not to a named widget, and the list must still
        // be open afterwards.
        tapAt(entry(unusable)->boundsInWorld().centre());
        settle();
        ASSERT_TRUE(current<HuoDongPanel>());
    }
    tap(entry("4294967297"));
    EXPECT_FALSE(current<PopUpPanel>());
}

}  // namespace
}  // namespace kestal::test
