// Whatever bytes come back as an answer, headers and body, on the hub of a logged-in player.
#include "Game.h"
#include "core/app/Scenes.h"
#include "flows/Roaming.h"
#include "support/Hub.h"

namespace kestal::test {

class FuzzEnvelope : public RoamingTest {
protected:
    /// What the driver would otherwise pile up over millions of inputs.
    void forget() {
        sent.clear();
        sounds.clear();
        javaCalls.clear();
    }
};

TEST_F(FuzzEnvelope, Answers) {
    logIn(enrich);
    tolerateMissing();
    fuzz::quietLog();
    fuzz::removeAtExit(dataFolder.path());
    const Res1012RoleInfo player =
        fetchLogin(HttpConnect::getInstance()->url, HttpConnect::getInstance()->sessionCookie);
    fuzz::runFuzzer([&](const std::string& input) {
        forget();
        // An answer that logs out or fails leaves the hub; the next input finds the player on it again.
        if (!current<MainScene>()) {
            gameData().clear();
            gameData().setLoginInfo(player);
            Director::getInstance()->replaceScene(MainScene::scene());
            rest();
        }
        const auto split = input.find("\r\n\r\n");
        receive({.status = 200,
                 .ok = true,
                 .headers = split == input.npos ? "" : input.substr(0, split),
                 .body = split == input.npos ? input : input.substr(split + 4)});
        rest();
    });
}

}  // namespace kestal::test
