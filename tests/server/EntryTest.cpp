// From the update check to the role's record; and what the server does with requests that make no sense.
#include <httplib.h>

#include <fstream>

#include "server/ServerTest.h"

namespace kestal::server::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Entry = ServerTest;

TEST_F(Entry, OffersNewerPackagesInOrderAndServesNothingElse) {
    EXPECT_EQ((ask<Req15007CheckUpdateInfo, Res15008CheckUpdateInfo>("version: '1.1.0'").status()), 0);
    // Only two of these qualify: 1.1.0 is the version already held, notes.zip names no version and
    // 1.3.0.txt is no package. Each file contains its own name, so a download shows which one was
    // served.
    for (const auto* name : {"1.10.0.zip", "1.2.0.zip", "1.1.0.zip", "notes.zip", "1.3.0.txt"}) {
        std::ofstream(folder / "updates" / name) << name;
    }
    const auto offer = ask<Req15007CheckUpdateInfo, Res15008CheckUpdateInfo>("version: '1.1.0'");
    EXPECT_NE(offer.status(), 0);
    // Versions are ordered by number, part by part; as text, 1.10.0 would come before 1.2.0. The
    // test stops here on failure, since urls(1) is read below.
    ASSERT_THAT(offer.versions(), ElementsAre("1.2.0", "1.10.0"));
    EXPECT_EQ(offer.sizes_size(), 2);

    httplib::Client http(server.rootUrl());
    EXPECT_EQ(http.Get(offer.urls(1).substr(server.rootUrl().size()))->body, "1.10.0.zip");
    EXPECT_EQ(http.Get("/KesLogin/update_check.jsp?version=1.2.0")->body, "1.2.0");
    // An unknown version, then two ways out of the updates folder to the database beside it, one
    // plain and one percent-encoded.
    for (const auto* path : {"/KesLogin/update_check.jsp?version=9.9", "/KesLogin/updates/../players.db",
                             "/KesLogin/updates/%2e%2e/players.db"}) {
        EXPECT_EQ(http.Get(path)->status, 404) << path;
    }
}

TEST_F(Entry, ADeviceBecomesARoleWithAnArmyAndAWelcome) {
    const auto list = ask<Req15003GetServerList, Res15004ServerList>("device: ''");
    EXPECT_TRUE(list.lastserverlist().empty());
    EXPECT_NE((ask<Req15005IntoServer, Res15006ServerUrl>("serverId: 99 device: ''").state()), 1);
    const auto entered = ask<Req15005IntoServer, Res15006ServerUrl>("serverId: {} device: ''", list.focusserverid());
    EXPECT_EQ(entered.serverurl(), server.rootUrl() + "/KesGame/play");

    // An empty device id is answered with a new one, and only a second login with that id opens a
    // session.
    const auto device = ask<Req1001DeviceLogin, Res1022NewDeviceId>("device: ''").device();
    EXPECT_EQ((ask<Req1001DeviceLogin, Res1002CheckState>("device: '{}'", device).state()), CHECK_SUCCESS);
    ask<Req1007ClientLoginConfirm, Res1004NoneRole>();
    // Until the role is created, the session is not good enough for requests of the game itself.
    EXPECT_EQ(client.send<Req9007GetRedPoint>().msgcode(), code::resReLogin);

    // Nothing, blanks, a line break, a character cut off after two of its three bytes, and
    // thirteen characters, which is too long. The doubled backslashes leave the escapes to the
    // text format.
    for (const auto* bad : {"", "   ", "a\\nb", "\\xE4\\xB8", "一二三四五六七八九十一二三"}) {
        expectRefusal<Req1005RoleCreate>(Prompt::badName, "name: '{}'", bad);
    }
    server.addPlayer("somebody else", "taken");
    const auto create = [&](const std::string& name) {
        // Double quotes, because one of the names contains a single quote that would end the text
        // early.
        return ask<Req1005RoleCreate, Res1006RoleCreate>("name: \"{}\"", name).state();
    };
    EXPECT_EQ(create("taken"), CREATE_FAILD);
    EXPECT_EQ(create("');DROP--"), CREATE_SUCESS);
    // The name itself is free; creation fails because the device already has its role.
    EXPECT_EQ(create(ask<Req1009RoleNameRandom, Res1008RoleNameRandom>().randomname()), CREATE_FAILD);

    const auto record = client.fetchRole();
    EXPECT_EQ(record.role().name(), "');DROP--");
    EXPECT_TRUE(std::ranges::any_of(record.pets(), &MsgBeanPet::position));
    EXPECT_FALSE(record.infos().empty());
    EXPECT_GT(record.lastrecoveratttime(), 0);
    EXPECT_EQ((ask<Req13003GetMailList, Res13004MailList>().mailinfos_size()), 1);
    EXPECT_EQ((ask<Req15003GetServerList, Res15004ServerList>("device: '{}'", device).lastserverlist_size()), 1);
}

TEST_F(Entry, ABoundAccountOpensTheSameRoleAndNoSecretIsStored) {
    arrange();
    constexpr auto credentials = "user: 'liu@shu.example' pass: 'three brothers'";
    expectRefusal<Req1013BindUser>(Prompt::badCredentials, "user: 'liu@shu.example' pass: ''");
    ask<Req1013BindUser, Res1018BindUser>(credentials);
    expectRefusal<Req1013BindUser>(Prompt::alreadyBound, "user: 'other' pass: 'x'");

    Client other(server.rootUrl());
    for (const auto* wrong : {"user: 'liu@shu.example' pass: ''", "user: 'nobody' pass: 'three brothers'"}) {
        EXPECT_EQ((other.ask<Req1003UserLogin, Res1002CheckState>(wrong).state()), CHECK_FAILD);
    }
    // A session that does not belong to the user, then an edition that is not known.
    for (const auto* wrong : {"plat: 'VT' userId: '{}' sessionId: 'x'", "plat: 'ZZ' userId: '{0}' sessionId: '{0}'"}) {
        EXPECT_EQ((other.ask<Req1017PlatLogin, Res1002CheckState>(wrong, platformId).state()), CHECK_FAILD);
    }
    EXPECT_EQ(other.send<Req1007ClientLoginConfirm>().msgcode(), code::resReLogin);

    // Binding needs a login of its own, so the second client first enters with another account.
    // That account cannot take credentials which are already in use.
    other.send<Req1017PlatLogin>("plat: 'QN' userId: 'cao' sessionId: 'cao'");
    expectPrompt(Prompt::userTaken, other.send<Req1013BindUser>(credentials));
    other.ask<Req1003UserLogin, Res1002CheckState>(credentials);
    EXPECT_EQ(other.fetchRole().role().name(), roleName);
    EXPECT_EQ(client.send<Req9007GetRedPoint>().msgcode(), code::resReLogin) << "the older session has ended";
    client.logIn(platformId);

    // SQLite may hold recent writes only in the -wal file, so the password and the platform id are
    // looked for in both.
    for (const auto* name : {"players.db", "players.db-wal"}) {
        std::ostringstream bytes;
        bytes << std::ifstream(folder / name).rdbuf();
        EXPECT_THAT(bytes.str(), Not(testing::AnyOf(HasSubstr("three brothers"), HasSubstr(platformId))));
    }
}

TEST_F(Entry, KeepsTutorialProgress) {
    arrange();
    EXPECT_EQ(client.send<Req1015DoneGuide>("guideDoneList: [10, 2]").msgcode(), 0);
    client.send<Req1015DoneGuide>("guideDoneList: [2, 3]");
    client.logIn(platformId);
    // The two lists are merged, not replaced: 10 and 2, then 2 and 3, give 2, 3 and 10, in order
    // and without repeats.
    EXPECT_THAT(client.copy.guidedonelist(), ElementsAre(2, 3, 10));
}

TEST_F(Entry, NonsenseIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    arrange();
    // Nothing; no envelope; an unknown code; an answer's code; 2001 without its field; 2001 cut short.
    for (const auto& body :
         {""s, "\xFF\xFF\xFF"s, "\x08\x07"s, "\x08\xD2\x0F"s, "\x08\xD1\x0F\x12\x00"s, "\x08\xD1\x0F\x12\x01\x08"s}) {
        // Posted raw, since send() can only build well-formed requests. The s suffix keeps the
        // zero byte that one body contains, where a plain literal would end.
        expectPrompt(Prompt::badRequest, client.post(body));
    }

    Client stranger(server.rootUrl());
    stranger.cookie = "JSESSIONID=0123456789abcdef0123456789abcdef;";
    EXPECT_EQ(stranger.send<Req12007RewardSignReward>().msgcode(), code::resReLogin);

    httplib::Client http(server.rootUrl());
    const std::string huge(100'000, '\0');
    EXPECT_EQ(http.Post("/KesGame/play", huge, "application/octet-stream")->status, 413);
    // Compressed, the same zeros travel as a much shorter body, so the limit has to hold for the
    // unpacked size.
    http.set_compress(true);
    EXPECT_EQ(http.Post("/KesGame/play", huge, "application/octet-stream")->status, 413);
}

}  // namespace
}  // namespace kestal::server::test
