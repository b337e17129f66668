// What the Java side's SDK hands the game: the first byte picks one of the six callbacks, the rest is its JSON.
#include "Game.h"
#include "core/net/GlobalHttpMessage.h"
#include "core/sdk/QendraAndroidSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "flows/Roaming.h"
#include "support/Hub.h"

namespace kestal::test {

class FuzzSdk : public RoamingTest {
protected:
    /// What the driver would otherwise pile up over millions of inputs.
    void forget() {
        sent.clear();
        sounds.clear();
        javaCalls.clear();
    }
};

TEST_F(FuzzSdk, Callbacks) {
    launch();
    tolerateMissing();
    fuzz::quietLog();
    fuzz::removeAtExit(dataFolder.path());
    fuzz::runFuzzer([&](const std::string& input) {
        forget();
        if (input.empty()) return;
        const std::string json = input.substr(1);
        auto* publisher = VeltrandAndroidSdk::getInstance();
        auto* regional = QendraAndroidSdk::getInstance();
        switch (static_cast<unsigned char>(input[0]) % 6) {
            case 0: publisher->initSDKCallBack(json); break;
            case 1: publisher->loginCallBack(json); break;
            case 2: publisher->payCallBack(json); break;
            case 3: publisher->doLogoutCallBack(); break;
            case 4: regional->loginCallBack(json); break;
            case 5: regional->payCallBack(json); break;
        }
        rest();
        // A log-in that went through leads on; the next input finds the game on the update screen again.
        if (!current<UpdateScene>()) {
            GlobalHttpMessage::getInstance()->reLogin();
            rest();
        }
    });
}

}  // namespace kestal::test
