#include "support/GameTest.h"

#include <google/protobuf/util/message_differencer.h>
#include <sqlite3.h>

#include "audio/Audio.h"
#include "core/app/BuildSettings.h"
#include "core/app/Scenes.h"
#include "core/data/SqliteHelper.h"
#include "core/ui/GlobalMessage.h"
#include "core/ui/Guidelines.h"
#include "core/ui/Sounds.h"
#include "java/Java.h"
#include "support/Battles.h"

namespace kestal::test {
namespace {

constexpr std::uint32_t serverSeed = 184;
constexpr std::uint32_t battleSeed = 208;

// `tm` counts years from 1900 and months from 0. The -1 leaves it to `mktime` to find out whether
// daylight saving applies, so that it is noon in the local time zone.
std::int64_t noonOfAFixedDay() {
    std::tm noon{};
    noon.tm_year = 125;
    noon.tm_mon = 5;
    noon.tm_mday = 2;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

std::string envelope(int code, const std::string& payload) {
    MsgPackage package;
    package.set_msgcode(code);
    package.set_byte(payload);
    return package.SerializeAsString();
}

void expectSame(const google::protobuf::Message& client, const google::protobuf::Message& server) {
    std::string differences;
    {
        google::protobuf::util::MessageDifferencer differencer;
        // `EQUIVALENT` takes a field that is not set for one that holds its default, so a zero
        // written out by one side only is no difference.
        differencer.set_message_field_comparison(differencer.EQUIVALENT);
        differencer.ReportDifferencesToString(&differences);
        differencer.Compare(client, server);
    }
    EXPECT_EQ(differences, "") << "from the client's " << client.ShortDebugString() << " to the server's";
}

template <class Record>
void expectSame(const std::map<std::int64_t, Record>& client, const std::map<std::int64_t, Record>& server) {
    // A record that one side lacks is compared with an empty one, so the failure lists its fields.
    for (const auto& [id, record] : client) expectSame(record, server.contains(id) ? server.at(id) : Record());
    // The ids that both sides have were compared above; only the server's extra ones are left.
    for (const auto& [id, record] : server) {
        if (!client.contains(id)) expectSame(Record(), record);
    }
}

}  // namespace

GameTest::GameTest() {
    buildSettings().guideEnabled = false;
    seedBattles(battleSeed);
    // The answer is handed over before the transport returns, so a scripted exchange takes no
    // virtual time.
    http::setTransport(
        [this](const http::Request& request, const http::Completion& answer) { answer(respond(request)); });
    java::setStandIn([this](const std::string&, const std::string& method, const std::vector<std::string>& args) {
        javaCalls.push_back({method, args});
        return true;
    });
}

GameTest::~GameTest() {
    Director::getInstance()->end();
    http::setTransport({});
    java::setStandIn({});
}

server::Server& GameTest::localServer() {
    if (!server) {
        server.emplace(server::Options{
            .dataDir = dataFolder / "server",
            .staticDatabase = KESTAL_RESOURCES "/KestalData.db",
            .clock = [this, start = noonOfAFixedDay()] { return start + skipped + static_cast<std::int64_t>(now()); },
            .seed = serverSeed});
        server->start();
    }
    return *server;
}

void GameTest::launch() {
    // Asking for the address starts the server, so it is already up when the application looks for
    // it.
    buildSettings().serverRoot = localServer().rootUrl();
    application.didFinishLaunching();
    settle();
}

void GameTest::logIn(const server::Server::Edit& arrange) {
    launch();
    localServer().addPlayer(platformId, roleName, arrange);
    auto* link = HttpConnect::getInstance();
    gameData().userId = gameData().sessionId = platformId;
    // The game's own address and cookie are passed in to be overwritten, which leaves its
    // connection in the session that this log-in opens.
    gameData().setLoginInfo(fetchLogin(link->url, link->sessionCookie));
    scenes::showHub();
    settle();
}

// Four exchanges whose order matters: the list names the server to enter, entering it yields the
// address for the last two, and the cookie of one answer goes out with the next request. It also
// sets the platform, server and device in the game data.
Res1012RoleInfo GameTest::fetchLogin(std::string& url, std::string& cookie) {
    url = localServer().rootUrl() + "/KesLogin/loginurl.php";
    cookie.clear();
    const auto exchange = [&](int code, const google::protobuf::Message& message, int expected) {
        const auto response = http::perform(
            {.url = url, .headers = {"Cookie:" + cookie}, .body = envelope(code, message.SerializePartialAsString())});
        if (const auto at = response.headers.find("JSESSIONID="); at != std::string::npos) {
            // Keeps the pair with its semicolon: "JSESSIONID=ab1; Path=/" becomes
            // "JSESSIONID=ab1;". An answer without the name leaves the earlier cookie in force.
            cookie = response.headers.substr(at, response.headers.find(';', at) + 1 - at);
        }
        const auto package = Answer{.payload = response.body}.as<MsgPackage>();
        if (package.msgcode() != expected)
            giveUp(fmt::format("the server answered {} with {}", code, package.msgcode()));
        return Answer{.payload = package.byte()};
    };

    gameData().plat = gameData().regionalEdition ? "QN" : "VT";
    Req15003GetServerList listRequest;
    listRequest.set_device(platformId);
    listRequest.set_pid(gameData().plat);
    const auto list = exchange(code::reqGetServerList, listRequest, code::resServerList).as<Res15004ServerList>();
    gameData().serverId = list.focusserverid();
    gameData().deviceId = list.device();

    Req15005IntoServer entry;
    entry.set_serverid(list.focusserverid());
    entry.set_device(list.device());
    // `exchange` reads `url` by reference: this request still goes to the old address, the
    // following ones to the new.
    url = exchange(code::reqIntoServer, entry, code::resServerUrl).as<Res15006ServerUrl>().serverurl();

    Req1017PlatLogin login;
    login.set_plat(gameData().plat);
    login.set_userid(platformId);
    login.set_sessionid(platformId);
    exchange(code::reqPlatLogin, login, code::resCheckState);
    Req1007ClientLoginConfirm confirmation;
    confirmation.set_tag(1);
    return exchange(code::reqClientLoginConfirm, confirmation, code::resRoleInfo).as<Res1012RoleInfo>();
}

void GameTest::show(Node* newScene) {
    fadeTo(newScene);
    settle();
}

void GameTest::expectStateOfFreshLogin() {
    auto* link = HttpConnect::getInstance();
    // This logs in over the game's own connection, so the game carries on in the new session
    // afterwards.
    const auto fresh = fetchLogin(link->url, link->sessionCookie);
    auto& data = gameData();
    expectSame(*data.getRoleInfo(), fresh.role());

    std::map<std::int64_t, MsgBeanPet> freshPets;
    for (const auto& pet : fresh.pets()) freshPets[pet.id()] = pet;
    expectSame(data.pets, freshPets);

    // The client sorts its items into four maps while the server sends a single list, so the four
    // are merged before comparing.
    GameDataManager::Items items, freshItems;
    for (const auto* held : {&data.equipItems, &data.usableItems, &data.otherItems, &data.fragmentItems}) {
        items.insert(held->begin(), held->end());
    }
    for (const auto& item : fresh.infos()) freshItems[item.itemid()] = item;
    expectSame(items, freshItems);

    std::map<int, int> freshSkills;
    for (const auto& skill : fresh.skills()) freshSkills[skill.skillid()] = skill.skilllevel();
    EXPECT_EQ(data.skillLevels, freshSkills);
}

http::Response GameTest::respond(const http::Request& request) {
    const auto package = Answer{.payload = request.body}.as<MsgPackage>();
    sent.push_back({package.msgcode(), package.byte(), request});
    auto& waiting = scripts[package.msgcode()];
    if (waiting.empty()) return http::perform(request);
    // Taken off the queue before it runs, so that a script may itself queue another for the same
    // code.
    const Script next = std::move(waiting.front());
    waiting.pop_front();
    return next(sent.back());
}

http::Response GameTest::responseWith(int answerCode, const std::string& payload) {
    return {.status = 200, .ok = true, .body = envelope(answerCode, payload)};
}

void GameTest::script(int requestCode, int answerCode, const google::protobuf::Message& answer) {
    // The response is built now; later changes to `answer` have no effect. Partial serialization
    // lets a test leave out required fields.
    script(requestCode, [response = responseWith(answerCode, answer.SerializePartialAsString())](const Request&) {
        return response;
    });
}

// Puts a single made-up step in place of the tutorial's own, presses the widget, and looks at the
// moment of the click whether that step is already marked as done. The guides, the switch and the
// mark are put back afterwards, so the check can be repeated.
bool GameTest::tutorialHeardBeforeClick(Widget* pressed) {
    constexpr int stepId = 99'999;
    auto& data = gameData();
    auto* step = make<GuideValue>();
    step->f_id = stepId;
    step->f_guide_type = 1;
    step->f_context = "0";
    step->f_button_name = pressed->name();
    // `reach` scrolls the widget into view first and gives a place in the window; the step wants
    // it without the layout's offset.
    const Vec2 place = reach(pressed) - layoutOffset();
    step->f_position_x = static_cast<int>(place.x);
    step->f_position_y = static_cast<int>(place.y);
    const auto guides = std::exchange(data.guides, {});
    const bool guideEnabled = std::exchange(data.guideEnabled, true);
    data.guides[static_cast<int>(data.currentSceneId)].emplace_back(step);
    Guidelines::check();
    frame();

    std::optional<bool> heardFirst;
    audio::observe([&](const std::string& name) {
        sounds.push_back(name);
        // Only the first click counts, as later ones could sound after the step was done anyway.
        if (name == sound::click && !heardFirst) heardFirst = data.guideDoneLocal.contains(std::to_string(stepId));
    });
    tap(pressed);
    // The observer above refers to local variables, so it must be replaced before this method
    // returns.
    audio::observe([this](const std::string& name) { sounds.push_back(name); });
    if (data.guideLayer) {
        data.guideLayer->removeFromParent();
        data.guideLayer = nullptr;
    }
    data.guideDoneLocal.erase(std::to_string(stepId));
    data.guides = guides;
    data.guideEnabled = guideEnabled;
    return heardFirst.value_or(false);
}

void GameTest::refuseNext(int requestCode) {
    Res8002Prompt prompt;
    prompt.set_msg("请求被拒绝");
    script(requestCode, code::resPromptText, prompt);
}

void GameTest::failNext(int requestCode) {
    script(requestCode, [](const Request&) { return http::Response{.error = "no route"}; });
}

void GameTest::deliver(int answerCode, const google::protobuf::Message& answer) {
    // Goes straight to the connection's completion handler, so nothing is added to `sent` and no
    // script is used up.
    HttpConnect::getInstance()->onHttpRequestCompleted(responseWith(answerCode, answer.SerializePartialAsString()));
    settle();
}

void GameTest::editStaticData(const std::string& statements) {
    auto* data = SqliteHelper::getInstance();
    const std::filesystem::path path = data->sqlPath;
    // Guards the resources: the statements may only change a database inside the test's temporary
    // folder.
    if (!path.string().starts_with(dataFolder.path().string())) giveUp("the static database in use is not a copy");
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    const int result = sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is looked at, since `giveUp` throws.
    sqlite3_close(database);
    if (result != SQLITE_OK) giveUp("cannot change the static data: " + statements);
}

int GameTest::sentCount(int requestCode) const { return std::ranges::count(sent, requestCode, &Request::code); }

std::vector<std::string> GameTest::toasts() const {
    std::vector<std::string> lines;
    for (const auto* cell : all<MessageCell>()) lines.push_back(cell->text());
    return lines;
}

}  // namespace kestal::test
