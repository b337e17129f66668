// The driver: runs the real game in this process, against the real local server or against a script.
#pragma once

#include <deque>

#include "Server.h"
#include "core/app/Application.h"
#include "core/net/HttpConnect.h"
#include "core/state/GameDataManager.h"
#include "core/ui/BaseUIScene.h"
#include "support/Stage.h"

namespace kestal::test {

/// The tutorial is off unless a test turns it on in `buildSettings()` before the launch.
class GameTest : public Stage {
protected:
    static constexpr auto roleName = "云长";
    static constexpr auto platformId = "0123456789abcdef0123456789abcdef";

    struct Request {
        int code = 0;
        std::string payload;
        http::Request http;
    };
    using Script = std::function<http::Response(const Request&)>;

    struct JavaCall {
        std::string method;
        std::vector<std::string> args;
    };

    GameTest();
    ~GameTest() override;

    /// Starts the application and settles on the update screen.
    void launch();
    /// Launches, stores a new player as `arrange` has him, logs him in past the entry screens, and settles on the hub.
    void logIn(const server::Server::Edit& arrange = {});
    /// Replaces the scene and settles.
    void show(Node* newScene);
    /// Opens the panel over the current screen and settles.
    template <class Panel>
    Panel* open(Panel* panel) {
        current<BaseUIScene>()->openPanel(panel);
        settle();
        return panel;
    }

    /// Changes the game's working copy of the static database; the local server goes on reading its own.
    void editStaticData(const std::string& statements);
    /// The client's role, generals, items and skills are those that the server would send at a new log-in.
    void expectStateOfFreshLogin();
    /// The exchanges of a platform log-in, on a connection of the test's own.
    Res1012RoleInfo fetchLogin(std::string& url, std::string& cookie);

    // The peer. A request that has no script goes to the local server, which is started on first use.

    server::Server& localServer();
    /// Moves the server's clock, which otherwise follows the virtual one from noon of a fixed day.
    void skipServerTime(std::int64_t seconds) { skipped += seconds; }

    static http::Response responseWith(int answerCode, const std::string& payload);
    /// Answers the next request with that code in the server's place; several wait in line.
    void script(int requestCode, Script answer) { scripts[requestCode].push_back(std::move(answer)); }
    void script(int requestCode, int answerCode, const google::protobuf::Message& answer);
    void refuseNext(int requestCode);
    void failNext(int requestCode);
    /// Hands the game an answer that it has not asked for, and settles.
    void deliver(int answerCode, const google::protobuf::Message& answer);

    int sentCount(int requestCode) const;
    template <class Message>
    Message lastSent(int requestCode) const {
        const auto found =
            std::find_if(sent.rbegin(), sent.rend(), [&](const auto& one) { return one.code == requestCode; });
        if (found == sent.rend()) giveUp(fmt::format("no request {} was sent", requestCode));
        return Answer{.payload = found->payload}.as<Message>();
    }

    /// Taps the widget while a step of the tutorial waits for it, and tells whether the tutorial had heard of the
    /// press when the click sounded; false when no click sounded.
    bool tutorialHeardBeforeClick(Widget* pressed);

    /// The texts of the toasts on show, oldest first.
    std::vector<std::string> toasts() const;
    bool heard(const std::string& sound) const { return std::ranges::count(sounds, sound) > 0; }

    Application application;
    std::vector<Request> sent;
    std::vector<JavaCall> javaCalls;

private:
    http::Response respond(const http::Request& request);

    std::map<int, std::deque<Script>> scripts;
    std::atomic<std::int64_t> skipped = 0;
    std::optional<server::Server> server;
};

}  // namespace kestal::test
