// A server on a clock of its own, and one client. When a test ends, the client's copy must match the server's record.
#pragma once

#include <atomic>

#include "Server.h"
#include "rules/Refusal.h"
#include "rules/StaticData.h"
#include "server/Client.h"
#include "support/TempFolder.h"

namespace kestal::server::test {

constexpr int plenty = 5'000'000;
constexpr int mostInt = std::numeric_limits<int>::max();

class ServerTest : public testing::Test {
protected:
    static constexpr auto platformId = "0123456789abcdef0123456789abcdef";
    static constexpr auto roleName = "玄德";

    ServerTest();
    /// On other static data than the game's own.
    explicit ServerTest(const std::filesystem::path& staticDatabase);
    void TearDown() override;

    /// Edits the player, who is created first if need be, and logs him in anew.
    void arrange(const Server::Edit& edit = {});
    /// Of that level, with more money and stamina than a test can spend.
    void arrangeRich(int level, const Server::Edit& edit = {});
    void wait(int seconds);
    void waitUntilTomorrow();
    /// Reports an order paid, as the host does; returns whether the server accepted.
    bool pay(const std::string& order, const std::string& product);
    void buyWithMoney(const std::string& product);

    template <class Request, class Answer, class... Values>
    Answer ask(std::string_view fields = "", const Values&... values) {
        return client.ask<Request, Answer>(fields, values...);
    }

    /// The request must be refused with that prompt, and must change nothing.
    template <class Request, class... Values>
    void expectRefusal(Prompt prompt, std::string_view fields = "", const Values&... values) {
        SCOPED_TRACE(Request::descriptor()->name() + " " + fmt::format(fmt::runtime(fields), values...));
        expectPrompt(prompt, client.send<Request>(fields, values...));
    }
    void expectPrompt(Prompt prompt, const MsgPackage& answer);

    const MsgBeanPersion& role() const { return client.role(); }

    kestal::test::TempFolder folder;
    std::atomic<int64_t> now;
    StaticData data;
    Server server;
    Client client;

private:
    bool hasPlayer = false;
};

}  // namespace kestal::server::test
