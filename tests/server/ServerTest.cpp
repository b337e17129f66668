// The fixture of the server's tests.
#include "server/ServerTest.h"

#include <httplib.h>

namespace kestal::server::test {
namespace {

constexpr auto packagedDatabase = KESTAL_RESOURCES "/KestalData.db";

// Years count from 1900 and months from 0, so 125, 5 and 1 make 1 June 2025, at nine local time.
// With -1, mktime works out daylight saving itself.
int64_t aMorningInJune() {
    std::tm morning{};
    morning.tm_year = 125;
    morning.tm_mon = 5;
    morning.tm_mday = 1;
    morning.tm_hour = 9;
    morning.tm_isdst = -1;
    return std::mktime(&morning);
}

// Lets the constructor start the server within its initializer list, before the client is given
// the address.
std::string started(Server& server) {
    server.start();
    return server.rootUrl();
}

}  // namespace

ServerTest::ServerTest() : ServerTest(packagedDatabase) {}

// The clock reads `now` at each call, so adding to `now` moves the server's time without sleeping.
ServerTest::ServerTest(const std::filesystem::path& staticDatabase)
    : now(aMorningInJune()),
      data(staticDatabase),
      server({.dataDir = folder.path(),
              .staticDatabase = staticDatabase,
              .clock = [this] { return now.load(); },
              .seed = 1}),
      client(started(server)) {}

void ServerTest::TearDown() {
    if (hasPlayer) client.expectInStep();
}

// The first call adds the player. Later calls compare the client with the server before the edit,
// since the login after it starts from the changed state.
void ServerTest::arrange(const Server::Edit& edit) {
    if (hasPlayer) {
        client.expectInStep();
    } else {
        server.addPlayer(platformId, roleName);
    }
    hasPlayer = true;
    if (edit) server.editPlayer(roleName, edit);
    client.logIn(platformId);
}

// The caller's edit runs last, so it can override the level and the amounts set here.
void ServerTest::arrangeRich(int level, const Server::Edit& edit) {
    arrange([&](PlayerEditor& player) {
        player.setLevel(level);
        player.addCoins(plenty);
        player.addIngots(plenty);
        player.addStamina(plenty);
        if (edit) edit(player);
    });
}

// Time moves first, so that the request is handled at the later time.
void ServerTest::wait(int seconds) {
    now += seconds;
    ask<Req9005RecoverAtt, Res9006RecoverResult>();
}

// The answer's lastresettime is added as seconds still to go, and the copy is then fetched anew
// for the new day.
void ServerTest::waitUntilTomorrow() {
    client.expectInStep();
    now += ask<Req9003ResetDayCount, Res9004ChangeResetDayCount>().lastresettime();
    client.copy = client.fetchRole();
}

bool ServerTest::pay(const std::string& order, const std::string& product) {
    const httplib::Params form{{"order", order}, {"product", product}};
    const auto response = httplib::Client(server.rootUrl()).Post("/KesPay/paid", form);
    return response && response->status == 200;
}

// The order must exist before it is paid, and the refresh comes after the payment.
void ServerTest::buyWithMoney(const std::string& product) {
    EXPECT_TRUE(pay(ask<Req9011GetRechargeOrder, Res9012GetRechargeOrder>("type: 0").orderid(), product));
    ask<Req9021FreshRecharge, Res9022FreshRecharge>();
}

// A wrong message code ends only this function, before the unpacking; the calling test runs on.
void ServerTest::expectPrompt(Prompt prompt, const MsgPackage& answer) {
    ASSERT_EQ(answer.msgcode(), code::resPromptById);
    Res8001Prompt shown;
    Client::unpack(answer, shown);
    EXPECT_EQ(shown.promptid(), static_cast<int>(prompt));
    EXPECT_TRUE(data.find("t_message", shown.promptid()));
    if (hasPlayer) client.expectInStep();
}

}  // namespace kestal::server::test
