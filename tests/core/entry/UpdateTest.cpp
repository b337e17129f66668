/*
 * Runs the version check at the start, the download and installation of packages, and the ways on
 * from there: the log-in, the alert or a new application. A launch or startOver() sends the check,
 * so packages and changed offers have to be in place before it. The local server offers the
 * archives in its updates folder, and changeOffer() lets a test alter that offer for one check.
 * The updater then works on its own thread, and the tests read the result from the version shown,
 * the installed files and the next version reported.
 */
#include <sqlite3.h>

#include <thread>

#include "core/app/BuildSettings.h"
#include "core/app/DownloadFolder.h"
#include "core/data/Constants.h"
#include "core/net/GlobalHttpMessage.h"
#include "core/net/NetAlert.h"
#include "support/EntryTest.h"
#include "support/Zip.h"

namespace kestal::test {
namespace {

using testing::ElementsAre;

namespace tag {
constexpr int version = 7454;
constexpr int offerText = 7439;
constexpr int download = 7440;
constexpr int progressBar = 7434;
constexpr int progressText = 7435;
constexpr int noticeText = 7482;
constexpr int openApplication = 7483;
}  // namespace tag

constexpr int changedConstant = constant::shopRefreshPrice;
constexpr int changedValue = 4242;

class Update : public EntryTest {
protected:
    void publish(const std::string& version, const std::string& archive) {
        localServer();
        files::replace(dataFolder / "server/updates" / (version + ".zip"), archive);
    }

    // Copies the packaged database and changes one value, so that all else in it stays usable.
    // copy_file refuses an existing target, so a test can call this once. Closing comes before
    // reading, so the file is complete.
    std::string newerDatabase() const {
        const auto path = dataFolder / "newer.db";
        std::filesystem::copy_file(files::findPackaged(databaseFile), path);
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        const auto change =
            fmt::format("UPDATE t_constant SET f_value={} WHERE f_id={}", changedValue, changedConstant);
        EXPECT_EQ(sqlite3_exec(database, change.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return files::readPath(path).value();
    }

    /// Edits the local server's next answer to the version check.
    void changeOffer(std::function<void(Res15008CheckUpdateInfo&)> change) {
        // Passes the request on to the local server, unwraps the envelope and then the offer in
        // it, and sends the changed offer back wrapped again. It runs when the request arrives,
        // hence the copy of change.
        script(code::reqCheckUpdateInfo, [change](const Request& request) {
            const auto envelope = Answer{.payload = http::perform(request.http).body}.as<MsgPackage>();
            auto info = Answer{.payload = envelope.byte()}.as<Res15008CheckUpdateInfo>();
            change(info);
            return responseWith(code::resCheckUpdateInfo, info.SerializeAsString());
        });
    }

    void resizeOffer(std::vector<float> sizes) {
        changeOffer([sizes](auto& info) { info.mutable_sizes()->Assign(sizes.begin(), sizes.end()); });
    }

    /// The updater works on a thread of its own, in real time.
    void awaitUpdater(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        constexpr float patienceSeconds = 200;
        // The comma expression sleeps and then yields false, which gives the updater real time
        // between two checks.
        waitUntil([&] { return done() || (std::this_thread::sleep_for(5ms), false); }, patienceSeconds);
    }

    // Returns on the log-in button or on the alert; the caller has to check which one came.
    void download() {
        tap(tag::download);
        awaitUpdater([&] { return shown(entryTag::login) || NetAlert::isShown(); });
        settle();
    }

    void startOver() {
        GlobalHttpMessage::getInstance()->reLogin();
        settle();
    }

    std::string reportedVersion() const {
        return lastSent<Req15007CheckUpdateInfo>(code::reqCheckUpdateInfo).version();
    }
};

TEST_F(Update, TheSavedVersionCountsUnlessItIsBelowTheBuiltInOne) {
    for (const auto* saved : {"1.1.5", "1.3.2", "2.0.0", "1.10"}) EXPECT_EQ(UpdateScene::versionToReport(saved), saved);
    // A lone 7 does not count as a version, so it gives way to the built-in one just as an empty
    // or lower one does.
    for (const auto* saved : {"", "7", "1.0.9", "0.9.0"}) EXPECT_EQ(UpdateScene::versionToReport(saved), "1.1.0");
}

TEST_F(Update, TwoPackagesAreInstalledInOrderAndTheNewerDatabaseWaitsForTheNextStart) {
    launch();
    EXPECT_EQ(text(tag::version), "1.1.0");
    EXPECT_NE(constantValue(changedConstant), changedValue);
    snapshot("update");

    publish("1.2.0", zipOf({{"a.txt", "first"}, {"b.txt", "first"}, {databaseFile, newerDatabase()}}));
    // Both packages hold b.txt, so its text shows which one was installed last.
    publish("2.0.0", zipOf({{"b.txt", "second"}}));
    resizeOffer({1.5f, 2.25f});
    startOver();
    EXPECT_EQ(text(tag::offerText), "有3.75MB的更包可下载，点击确定自动下载。");
    EXPECT_FALSE(shown(entryTag::login));
    snapshot("update", "offer");

    download();
    EXPECT_EQ(text(tag::version), "2.0.0");
    EXPECT_EQ(files::read("a.txt"), "first");
    EXPECT_EQ(files::read("b.txt"), "second");
    EXPECT_NE(constantValue(changedConstant), changedValue) << "the database opened first serves the whole process";

    launch();
    EXPECT_EQ(reportedVersion(), "2.0.0");
    EXPECT_TRUE(shown(entryTag::login));
}

TEST_F(Update, ALostOrBrokenPackageBringsTheAlertAndIsOfferedAgainAlone) {
    publish("1.2.0", zipOf({{"a.txt", "first"}}));
    publish("1.3.0", zipOf({{"b.txt", "second"}}));
    resizeOffer({1.5f, 2.25f});
    launch();
    // The offer has been made by now, so 1.2.0 installs and the fetch of 1.3.0 fails.
    std::filesystem::remove(dataFolder / "server/updates/1.3.0.zip");
    download();
    ASSERT_TRUE(NetAlert::isShown());
    EXPECT_EQ(text(tag::progressText), "1.50M/3.75M");
    // 1.5 of 3.75 is 40 percent: the bar counts the first package alone.
    EXPECT_EQ(find<LoadingBar>(tag::progressBar)->percent(), 40);
    auto* alert = current<NetAlert>();
    // Hidden for the picture alone; it has to be back before its button is tapped.
    alert->setVisible(false);
    snapshot("update", "progress");
    alert->setVisible(true);

    publish("1.3.0", "no archive");
    tap(entryTag::alertButton);
    // The first package was recorded before the second failed, so 1.3.0 is offered alone.
    EXPECT_EQ(reportedVersion(), "1.2.0");
    download();
    ASSERT_TRUE(NetAlert::isShown());

    publish("1.3.0", zipOf({{"b.txt", "second"}}));
    tap(entryTag::alertButton);
    download();
    EXPECT_EQ(text(tag::version), "1.3.0");
}

TEST_F(Update, APackageAlreadyInstalledAndASizeWithoutAnAddressAreSkipped) {
    publish("1.2.0", zipOf({{"a.txt", "first"}}));
    publish("1.3.0", zipOf({{"b.txt", "second"}}));
    changeOffer([](Res15008CheckUpdateInfo& info) {
        // The second entry is copied to the end before it is overwritten: 1.2.0, 1.2.0, 1.3.0. The
        // middle one repeats an installed version, and fetching its address would fail and bring
        // the alert. The fourth size, 0, has no address.
        info.add_versions(std::string(info.versions(1)));
        info.add_urls(std::string(info.urls(1)));
        info.set_versions(1, info.versions(0));
        info.set_urls(1, "never fetched");
        info.mutable_sizes()->Resize(4, 0);
    });
    launch();
    download();
    EXPECT_FALSE(NetAlert::isShown());
    EXPECT_EQ(text(tag::version), "1.3.0");
}

TEST_F(Update, TheClearingHappensOnceForAVersion) {
    const auto package = zipOf({{"a.txt", "first"}, {databaseFile, newerDatabase()}});
    const auto clearOnOrder = [&] {
        changeOffer([](Res15008CheckUpdateInfo& info) { info.set_isclear(1); });
        startOver();
    };
    const auto copyLogLines = [&] { return timesLogged(" copy "); };
    publish("1.2.0", package);
    launch();
    download();

    // The launch has logged lines of its own, so the count is taken here and must not grow.
    const auto launchCopyLines = copyLogLines();
    clearOnOrder();
    EXPECT_FALSE(files::read("a.txt"));
    EXPECT_EQ(text(tag::version), "1.1.0");
    EXPECT_TRUE(files::readPath(dataFolder / "tmpdir" / databaseFile) ==
                files::readPath(files::findPackaged(databaseFile)));
    EXPECT_EQ(copyLogLines(), launchCopyLines) << "the clearing copies the database without a word";

    startOver();
    download();
    // After the first clearing 1.2.0 has been installed anew; the same order now has to leave it
    // in place.
    clearOnOrder();
    EXPECT_EQ(files::read("a.txt"), "first");
    EXPECT_EQ(text(tag::version), "1.2.0");
}

TEST_F(Update, ANewApplicationIsTheOnlyWayOn) {
    Res15010UpdateApp newer;
    newer.set_url("https://example.org/kestal");
    newer.set_context("游戏已有新版本，请下载安装后再来征战。");
    script(code::reqCheckUpdateInfo, code::resUpdateApp, newer);
    launch();
    EXPECT_EQ(text(tag::noticeText), newer.context());
    EXPECT_FALSE(shown(entryTag::login));
    snapshot("update", "application");

    tap(tag::openApplication);
    EXPECT_THAT(javaMethodsCalled(), ElementsAre("initSDK", "openUrl", "exitGame"));
    EXPECT_THAT(javaCalls[1].args, ElementsAre(newer.url()));
}

TEST_F(Update, ARefusedCheckLeavesTheScreenBareAndAnEmptyAnswerOffersTheLogIn) {
    refuseNext(code::reqCheckUpdateInfo);
    launch();
    EXPECT_THAT(toasts(), ElementsAre("请求被拒绝"));
    wait(5);
    EXPECT_THAT(all<Button>(), testing::IsEmpty());
    EXPECT_EQ(sentCount(code::reqCheckUpdateInfo), 1);

    script(code::reqCheckUpdateInfo, code::resCheckUpdateInfo, Res15008CheckUpdateInfo());
    launch();
    EXPECT_TRUE(shown(entryTag::login));
}

TEST_F(Update, TheServerListFollowsTheLogInAfterItsModesDelay) {
    for (const auto& [deviceLogin, delay] : {std::pair(false, 2.0), {true, 0.2}}) {
        buildSettings().deviceLogin = deviceLogin;
        launch();
        press(find(entryTag::login));
        release();
        // The platform's log-in view pauses the director until it is answered; a device log-in
        // shows no view and keeps running. The clock is read after the answer, so the 2 and 0.2
        // seconds cover the delay alone.
        EXPECT_EQ(Director::getInstance()->isPaused(), !deviceLogin);
        if (!deviceLogin) answerLoginView();
        EXPECT_FALSE(shown(entryTag::login));
        const double start = now();
        waitUntil([&] { return current<StartScene>(); });
        EXPECT_NEAR(now() - start, delay, 0.05);
        settle();
    }
}

}  // namespace
}  // namespace kestal::test
