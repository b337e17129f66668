// The way in as a player takes it, tap by tap, with the Java side's answers played by the test.
#pragma once

#include "core/entry/CreateScene.h"
#include "core/entry/StartScene.h"
#include "core/entry/UpdateScene.h"
#include "core/hub/MainScene.h"
#include "core/sdk/QendraAndroidSdk.h"
#include "core/sdk/VeltrandAndroidSdk.h"
#include "support/GameTest.h"

namespace kestal::test {

namespace entryTag {
constexpr int login = 7477;
constexpr int closeNotice = 7354;
constexpr int enter = 16;
constexpr int roleName = 6;
constexpr int createRole = 5;
constexpr int alertButton = 7;
}  // namespace entryTag

class EntryTest : public GameTest {
protected:
    enum class Edition { publisher, regional };

    /// From the update screen to the server list, with its notice open.
    void passPlatformLogin() {
        tap(entryTag::login);
        if (Director::getInstance()->isPaused()) answerLoginView();
        waitUntil([this] { return current<StartScene>(); });
        settle();
    }

    /// From the update screen to whatever the preselected server leads to.
    void enterServer() {
        passPlatformLogin();
        tap(entryTag::closeNotice);
        tap(entryTag::enter);
    }

    void createRole(const std::string& name) {
        type(entryTag::roleName, name);
        // A toast has a widget with the same tag.
        tap(entryTag::createRole, find(entryTag::roleName)->parent());
    }

    /// Launches, and settles on the hub with a new role.
    void walkToHub() {
        launch();
        enterServer();
        createRole(roleName);
        if (!current<MainScene>()) giveUp("the new role has not reached the hub");
    }

    void answerLoginView() {
        if (edition == Edition::publisher) {
            return VeltrandAndroidSdk::getInstance()->loginCallBack(
                fmt::format(R"({{"appId": "VT", "data": "{}"}})", platformId));
        }
        Director::getInstance()->resume();
        QendraAndroidSdk::getInstance()->loginCallBack(
            fmt::format(R"({{"SID": "{0}", "AccessToken": "{0}"}})", platformId));
    }

    std::vector<std::string> javaMethodsCalled() const {
        std::vector<std::string> methods;
        for (const auto& call : javaCalls) methods.push_back(call.method);
        return methods;
    }

    Edition edition = Edition::publisher;
};

}  // namespace kestal::test
