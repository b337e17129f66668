// The time of a request to the local server over HTTP, beside that of the one committed write that it cannot avoid.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include "Messages.h"
#include "Server.h"
#include "support/TempFolder.h"

namespace kestal {
namespace {

// Sent as user id and as session id at login, and the id that the player is stored under; the two
// uses must agree for the login to find the veteran.
constexpr auto platformId = "bench";
constexpr int firstStage = 101;

// A floor to hold the times of `request` against. SQLite commits a statement that stands outside a
// transaction by itself, so each pass is one commit of one changed row, and FULL in WAL mode syncs
// the log at every commit.
void bareCommittedWrite(benchmark::State& state) {
    const test::TempFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder / "bare.db").c_str(), &database);
    const auto run = [&](const char* statements) {
        if (sqlite3_exec(database, statements, nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(database));
        }
    };
    // As durable as the server's own store.
    run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t(n); INSERT INTO t VALUES(0)");
    for (auto _ : state) run("UPDATE t SET n = n + 1");
    sqlite3_close(database);
}

/// Late in the game: twenty generals, half of them fielded, a full bag, and the main chapters won.
void makeVeteran(server::PlayerEditor& player) {
    player.setLevel(60);
    player.removeGenerals();
    // The old generals go first, so that exactly these twenty remain: models 1001 to 1020, of
    // which the first ten take slots 1 to 10 and the others slot 0.
    for (int n = 1; n <= 20; ++n) player.addGeneral({.model = 1000 + n, .level = 60, .slot = n <= 10 ? n : 0});
    for (int weapon = 1; weapon <= 10; ++weapon) player.addItem(weapon, 10);
    for (int chapter = 1; chapter <= 22; ++chapter) player.clearChapter(chapter);
}

std::string envelope(int requestCode, const google::protobuf::Message& message) {
    MsgPackage package;
    package.set_msgcode(requestCode);
    package.set_byte(message.SerializeAsString());
    return package.SerializeAsString();
}

// Folder, server and login are made anew at each call, and the library may call several times
// while it settles on a number of iterations. All of that stays outside the loop, so only the
// exchange and the check of its answer are timed.
void request(benchmark::State& state, const std::string& body, int answerCode) {
    const test::TempFolder folder;
    // A day passes between requests: no limit runs out, and every request has something to commit.
    server::Server server(
        {.dataDir = folder.path(),
         .staticDatabase = KESTAL_RESOURCES "/KestalData.db",
         .clock = [time = std::chrono::seconds()]() mutable { return (time += std::chrono::days(1)).count(); }});
    server.addPlayer(platformId, "veteran", makeVeteran);
    server.start();

    httplib::Client http(server.rootUrl());
    // Otherwise Nagle's algorithm may hold back a small write until the one before is
    // acknowledged, and that wait would count as the server's time.
    http.set_tcp_nodelay(true);
    const auto post = [&http](const std::string& bytes) {
        return http.Post("/KesGame/play", bytes, "application/octet-stream");
    };
    Req1017PlatLogin login;
    login.set_plat("VT");
    login.set_userid(platformId);
    login.set_sessionid(platformId);
    // The cookie of the login goes out with every later request, which ties them to the veteran's
    // session.
    http.set_default_headers({{"Cookie", post(envelope(code::reqPlatLogin, login))->get_header_value("Set-Cookie")}});

    for (auto _ : state) {
        const auto response = post(body);
        MsgPackage answer;
        // The order matters: a failed exchange has no body to parse, and the code means something
        // only once the package has parsed.
        if (!response || !answer.ParseFromString(response->body) || answer.msgcode() != answerCode) {
            state.SkipWithError("not the expected answer");
            break;
        }
    }
}

std::string victory() {
    Req2003FightStage report;
    report.set_type(1);
    report.set_win(true);
    report.set_stageid(firstStage);
    return envelope(code::reqFightStage, report);
}

// The server works on other threads of this process, so its processor time is counted with the
// client's. Real time decides the result because waiting for the disk uses hardly any processor
// time.
void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(bareCommittedWrite)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(request, victory, victory(), code::resFightState)->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(request, redDots, envelope(code::reqGetRedPoint, Req9007GetRedPoint()), code::resRedPoint)
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(request, arena, envelope(code::reqGetArenaInfo, Req10001GetArenaInfo()), code::resGetArenaInfo)
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(request, wholeRole, envelope(code::reqClientLoginConfirm, Req1007ClientLoginConfirm()),
                  code::resRoleInfo)
    ->Apply(inRealMilliseconds);

}  // namespace
}  // namespace kestal
