// The base of tests that spend money or ingots. It plays the platform's payment as the desktop's Java side does.
#pragma once

#include <regex>

#include "core/sdk/QendraAndroidSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "support/GameTest.h"
#include "support/Hub.h"

namespace kestal::test {

class StoreTest : public GameTest {
protected:
    static int ingots() { return gameData().getRoleInfo()->ingot(); }
    static int coins() { return gameData().getRoleInfo()->coin(); }

    /// A member of the order that the Java side was last asked to have paid.
    std::string ordered(const std::string& member) const {
        std::smatch found;
        if (javaCalls.empty() || javaCalls.back().method != "pay" ||
            !std::regex_search(javaCalls.back().args.at(0), found, std::regex('"' + member + R"re(":"([^"]*)")re"))) {
            giveUp("no payment with a " + member + " was opened");
        }
        return found[1];
    }

    void completePayment() {
        const auto order = ordered("paramBillNo"), product = ordered("paramProductId");
        EXPECT_TRUE(http::perform({.url = localServer().rootUrl() + "/KesPay/paid",
                                   .body = "order=" + order + "&product=" + product})
                        .ok);
        answerPayment(R"({"state":"1","message":""})",
                      VeltrandAndroidSdk::getJsonString({{"orderId", order}, {"productId", product}}));
    }

    /// Calls back through the bridge of the edition being played.
    void answerPayment(const std::string& publisherText, const std::string& regionalText) {
        EXPECT_TRUE(Director::getInstance()->isPaused());
        if (gameData().regionalEdition) {
            Director::getInstance()->resume();
            QendraAndroidSdk::getInstance()->payCallBack(regionalText);
        } else {
            VeltrandAndroidSdk::getInstance()->payCallBack(publisherText);
        }
        settle();
    }

    /// The log-in is the regional edition's if `isRegional`.
    void logInTo(bool isRegional) {
        VeltrandAndroidSdk::getInstance();
        if (isRegional) QendraAndroidSdk::getInstance();
        logIn();
        ASSERT_EQ(gameData().regionalEdition, isRegional);
    }

    /// From the hub, by its title in the activity list.
    void openActivity(const std::string& title) {
        constexpr int entryTag = 7560;
        tap(hub::activities);
        for (Widget* entry : all<Widget>()) {
            if (entry->tag() == entryTag && std::ranges::count(texts(entry), title) > 0) return tap(entry);
        }
        giveUp("no activity is called " + title);
    }

    std::string picture(int tag, Node* within = nullptr) const { return find<Image>(tag, within)->picture(); }
    bool isEnabled(int tag, Node* within = nullptr) const { return find(tag, within)->isEnabled(); }
};

}  // namespace kestal::test
