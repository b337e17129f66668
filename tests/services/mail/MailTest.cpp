/*
 * Reads letters, takes their attachments and follows the icon of each row through its states, from
 * the hub's mail button to the red dot that goes out on closing. A second test delivers hand-made
 * lists, to check how attachments are placed and what happens when an answer arrives after its
 * letter has gone. Rows are counted from 0 with the newest letter first.
 */
#include "services/StoreTest.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

namespace tag {
constexpr int list = 514;
constexpr int noMail = 516;
constexpr int close = 515;
constexpr int icon = 508;
constexpr int read = 510;
constexpr int title = 518;
constexpr int back = 523;
constexpr int take = 528;
constexpr int firstTip = 535;
constexpr int pictures[] = {537, 532, 529, 538};
}  // namespace tag

constexpr int twinSwords = 6;
constexpr int maChao = 1010;

class Mail : public StoreTest {
protected:
    void read(int index) { tap(tag::read, row(tag::list, index)); }
    std::string icon(int index) const { return picture(tag::icon, row(tag::list, index)); }

    // Compares all texts on screen before and during the press, so a tip is noticed whatever it
    // says. The frame in between gives it time to appear, and the release comes before the return
    // so that the next check starts without a tip.
    bool showsTipWhenHeld(int button) {
        const auto before = texts();
        press(find(button));
        frame();
        const bool hasTip = texts() != before;
        release();
        return hasTip;
    }
};

TEST_F(Mail, LettersAreReadAndTheirAttachmentsTaken) {
    using Gift = server::Reward;
    logIn([](auto& player) {
        player.sendMail("边关捷报", "黄巾已退，百姓安居。");
        player.sendMail("西凉来投", "久闻主公仁义之名，马超愿率部来投，并献上宝剑与军资，以表寸心。",
                        {Gift::item(twinSwords), Gift::general(maChao), Gift::coins(8000), Gift::ingots(60)});
    });
    const int ingotsBefore = ingots();
    tap(hub::mail);
    snapshot("mail");
    // The four icons met in this test tell apart unread with attachments (3), unread without (1),
    // read but not yet taken (4), and read with nothing left to take (2).
    EXPECT_EQ(icon(0), "xinjian3.png");
    EXPECT_EQ(icon(1), "xinjian1.png");

    read(0);
    snapshot("mail", "letter");
    EXPECT_TRUE(showsTipWhenHeld(tag::firstTip));
    tap(tag::back);
    EXPECT_EQ(icon(0), "xinjian4.png");

    // The welcome letter has coins where the sword was.
    read(2);
    EXPECT_FALSE(showsTipWhenHeld(tag::firstTip));
    tap(tag::take);
    tap(tag::back);

    read(0);
    tap(tag::take);
    EXPECT_THAT(toasts(), testing::ElementsAre("您获得了武将 马超"));
    EXPECT_EQ(text(tag::title), "西凉来投");
    EXPECT_FALSE(shown(tag::take) || shown(tag::pictures[0]));
    // 60 ingots come from this letter and the other 200 from the welcome letter taken before it.
    EXPECT_EQ(ingots(), ingotsBefore + 260);
    tap(tag::back);
    EXPECT_EQ(icon(0), "xinjian2.png");

    read(1);
    EXPECT_FALSE(shown(tag::take));
    // Reading the last letter does not clear the dot; closing the panel does.
    EXPECT_TRUE(shown(hub::mailDot));
    tap(tag::close);
    EXPECT_FALSE(shown(hub::mailDot));
    expectStateOfFreshLogin();
}

TEST_F(Mail, AttachmentsCloseTheirGapsAndALateAnswerFindsItsLetterGone) {
    logIn();
    tap(hub::mail);
    Res13004MailList list;
    // This refers into the list, which therefore has to live until the letter is copied into the
    // late answer below.
    auto& mail = *list.add_mailinfos();
    mail.set_id(77);
    mail.set_isaccessory(1);
    // The first attachment is left unset, so the second moves up to place 0. The third has an
    // unknown type and keeps place 1 without a picture, which puts the general at place 2 and
    // leaves place 3 empty.
    mail.set_accessorytype2(1);
    mail.set_accessoryid2(1);
    mail.set_accessorytype3(9);
    mail.set_accessorytype4(3);
    mail.set_accessoryid4(maChao);
    deliver(code::resMailList, list);
    read(0);
    EXPECT_EQ(picture(tag::pictures[0]), "tubiao3.png");
    EXPECT_EQ(picture(tag::pictures[2]), "face_machao.png");
    EXPECT_FALSE(shown(tag::pictures[1]) || shown(tag::pictures[3]));

    refuseNext(code::reqAccessoryMail);
    tap(tag::take);
    EXPECT_FALSE(isEnabled(tag::take));

    // The list is emptied while the letter is open; the answer that follows refers to id 77, which
    // no longer exists.
    deliver(code::resMailList, Res13004MailList());
    Res13008AccessoryMail taken;
    *taken.mutable_mailinfo() = mail;
    deliver(code::resAccessoryMail, taken);
    EXPECT_TRUE(shown(tag::noMail));
    EXPECT_FALSE(shown(tag::back));
}

}  // namespace
}  // namespace kestal::test
