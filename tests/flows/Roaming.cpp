/*
 * Lets a test play screens it knows nothing about, by asking the scene which nodes would hear a
 * touch and by moving time on in long frames. anyControl() and anyExit() choose targets, pass()
 * and rest() run the director, and findWayOut() joins them in a loop of resting, looking and
 * tapping until isOut() holds. The random choices share one set of dice, so an additional roll
 * anywhere changes the choices that follow it.
 */
#include "flows/Roaming.h"

#include <fmt/format.h>

#include <thread>

#include "battle/field/FightScene.h"
#include "battle/field/Formation.h"
#include "support/Hub.h"

namespace kestal::test {
namespace {

constexpr int battleClock = 93;
constexpr int resumeBattle = 108;

// Goes by pictures alone: a path ending in close.png counts whatever its folder, but of the dark
// buttons only this one does. Such a button need not lead out, which findWayOut() allows for.
bool looksLikeAnExit(Node* node) {
    return node->findNode([](Node& part) {
        const auto* image = dynamic_cast<Image*>(&part);
        return image && (image->picture().ends_with("close.png") || image->picture() == "skin/button_dark.png");
    });
}

}  // namespace

int effort() {
    const char* wanted = std::getenv("KESTAL_TEST_EFFORT");
    // atoi() gives 0 for text that is no number, so "abc", "0" and "-2" all become 1, and a suite
    // sized by this never comes out empty.
    return wanted ? std::max(1, std::atoi(wanted)) : 1;
}

void RoamingTest::enrich(server::PlayerEditor& player) {
    using server::Reward;
    constexpr int guanYu = 1001, huangGai = 1026;
    constexpr int axe = 3, helmet = 22, redHare = 45;
    constexpr int books = 217, largeBooks = 308, whetstones = 101, scrolls = 102, pouches = 103, silverKeys = 121;
    constexpr int footBanners = 111, riderBanners = 112, archerBanners = 113;

    player.setLevel(30);
    player.addCoins(5'000'000);
    player.addIngots(50'000);
    player.addStamina(-20);
    player.giveMonthCard();
    player.clearChapter(1);
    player.climbTowerTo(4);
    player.addGeneral({.model = guanYu, .level = 10, .slot = 6});
    for (int spare = 0; spare < 3; ++spare) player.addGeneral({.model = huangGai});
    for (const int piece : {held::glaive, axe, helmet, redHare}) player.addItem(piece);
    for (const int usable : {held::bun, held::gift, held::chest, silverKeys}) player.addItem(usable, 2);
    for (const int material :
         {held::soul, books, largeBooks, whetstones, scrolls, pouches, footBanners, riderBanners, archerBanners}) {
        player.addItem(material, 200);
    }
    player.sendMail("犒赏", "请主公收下。", {Reward::coins(500), Reward::item(held::bun), Reward::general(huangGai)});
}

void RoamingTest::chooseRegionalEdition() {
    edition = Edition::regional;
    VeltrandAndroidSdk::getInstance();
    QendraAndroidSdk::getInstance();
}

void RoamingTest::receive(const http::Response& response) {
    HttpConnect::getInstance()->onHttpRequestCompleted(response);
}

http::Response RoamingTest::refusal() {
    Res8002Prompt prompt;
    prompt.set_msg("请求被拒绝");
    return responseWith(code::resPromptText, prompt.SerializeAsString());
}

http::Response RoamingTest::askLocalServer(const http::Request& request) {
    return request.url.starts_with(localServer().rootUrl()) ? http::perform(request) : failedTransfer();
}

void RoamingTest::answerJavaView() {
    // The screen tells which view is awaited: on the update screen a pause is taken for the log-in
    // view, anywhere else for the payment view.
    if (current<UpdateScene>()) return answerLoginView();
    VeltrandAndroidSdk::getInstance()->payCallBack(R"({"state": "1", "message": ""})");
}

void RoamingTest::pass(float seconds) {
    auto* director = Director::getInstance();
    // pass(0.25f) runs frames of 0.1, 0.1 and about 0.05 s, and pass(0) runs none. The pause is
    // looked for before each frame, so a view opened in one frame is answered before the next.
    for (; seconds > 0; seconds -= longFrame) {
        if (director->isPaused()) answerJavaView();
        director->advance(std::min(seconds, longFrame));
    }
}

void RoamingTest::rest() {
    constexpr int mostFrames = 100;
    constexpr float slideSeconds = 0.55f;
    const auto* director = Director::getInstance();
    const auto isBusy = [&] { return http::pendingCount() > 0 || director->isChangingScene() || director->isPaused(); };
    int frames = 0;
    // A single busy frame sets the count back to 0, so it takes six long frames of unbroken quiet
    // to get past 0.55 s.
    for (float quiet = 0; quiet < slideSeconds; pass(longFrame)) {
        quiet = isBusy() ? 0 : quiet + longFrame;
        if (++frames > mostFrames) giveUp("the game does not come to rest");
    }
}

bool RoamingTest::hearsTouch(const Node* node) const {
    const Vec2 centre = node->boundsInWorld().centre();
    if (!Rect{{}, winSize()}.contains(centre)) return false;
    // Follows the order in which the dispatcher would ask. The node itself is compared first,
    // since it may swallow its own touch; after that a swallowing widget or NoTouchLayer ahead of
    // it means the touch never gets there. Other kinds of node are passed over, whatever their
    // touch mode.
    for (const Node* asked : TouchDispatcher::candidates(*scene(), centre)) {
        if (asked == node) return true;
        if (dynamic_cast<const Widget*>(asked) || dynamic_cast<const NoTouchLayer*>(asked)) {
            if (asked->touchMode() == TouchMode::swallowing) break;
        }
    }
    return false;
}

Node* RoamingTest::anyControl(const std::function<bool(Node*)>& test) {
    std::vector<Node*> controls;
    for (Node* node : all<Node>()) {
        if (node->touchMode() == TouchMode::none) continue;
        // Spares asking each of the many that a pop-up covers.
        if (dynamic_cast<NoTouchLayer*>(node) && dynamic_cast<PopUpPanel*>(node->parent())) controls.clear();
        if (dynamic_cast<Widget*>(node) && (!test || test(node))) controls.push_back(node);
    }
    // Shuffling and then stopping at the first that hears gives each control within reach the same
    // chance, without asking all of them.
    std::ranges::shuffle(controls, dice);
    const auto found = std::ranges::find_if(controls, [this](const Node* node) { return hearsTouch(node); });
    return found == controls.end() ? nullptr : *found;
}

Node* RoamingTest::anyExit() {
    return anyControl([](Node* node) { return dynamic_cast<Button*>(node) && looksLikeAnExit(node); });
}

Vec2 RoamingTest::anyPoint() {
    return {static_cast<float>(below(static_cast<int>(winSize().width))),
            static_cast<float>(below(static_cast<int>(winSize().height)))};
}

bool RoamingTest::isFighting() const { return current<FightScene>() && shown(battleClock) && !gameData().fightOver; }

void RoamingTest::endFight(bool won) {
    constexpr float untilReported = 2.2f;
    if (const Node* resume = shown(resumeBattle)) tapAt(pointOn(resume));
    // Both loops walk over copies, so that setDead() can take soldiers and formations off the
    // game's own lists meanwhile.
    for (Formation* formation : Formation::List(Formation::ofSide(won ? FormationEnemy : FormationFriend))) {
        for (Soldier* member : std::vector(formation->members)) member->setDead();
    }
    pass(untilReported);
}

// Nothing leads on from a title screen after a refusal, or from a server list without servers: the player starts the
// game again.
bool RoamingTest::titleLeftBare() {
    // An answer still under way may yet bring the controls or the servers.
    if (http::pendingCount() > 0) return false;
    if (current<UpdateScene>()) return !anyControl();
    constexpr int allServers = 19;
    auto* servers = current<StartScene>();
    return servers && (!anyControl() || servers->widget<ListView>(allServers)->rows().empty());
}

bool RoamingTest::isOut() {
    if (current<UpdateScene>()) return anyControl();
    auto* hubScreen = current<MainScene>();
    // A pop-up that swallows the bag's touch makes this false, so the hub counts only while it is
    // bare.
    return hubScreen && hearsTouch(hubScreen->widget(hub::bag));
}

void RoamingTest::findWayOut() {
    constexpr int mostTaps = 200;
    constexpr std::chrono::milliseconds forTheDownloads{50};
    for (int taps = 0; rest(), !isOut(); ++taps) {
        if (taps == mostTaps) {
            giveUp(fmt::format("there is no way out of the screen that says: {:.600}",
                               fmt::to_string(fmt::join(texts(), "|"))));
        }
        if (isFighting()) endFight(below(2));
        if (titleLeftBare()) {
            // `continue` still reaches ++taps, so a title that stays bare through every launch
            // ends in giveUp().
            launch();
            continue;
        }
        // A dark button may also lead further in, so now and then another is tried.
        Node* exit = taps < 2 || below(2) ? anyExit() : nullptr;
        tapAt(pointOn(exit ? exit : anyControl()));
        // Downloads need real time, and the frames of rest() move only the game's time.
        if (current<UpdateScene>()) std::this_thread::sleep_for(forTheDownloads);
        if ((current<StartScene>() || current<CreateScene>()) && http::pendingCount() > 0) return rest();
    }
}

}  // namespace kestal::test
