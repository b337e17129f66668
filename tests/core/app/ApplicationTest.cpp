/*
 * Launches the game under varied conditions and checks what is in place afterwards: the design
 * size, the copied database, an update finished from its work folder, a login without worker
 * threads, and timers that rest in the background. `launch` may run several times within a test,
 * and files in the data folder carry over from one launch to the next.
 */
#include "core/app/DownloadFolder.h"
#include "core/hub/MainScene.h"
#include "core/net/GlobalHttpMessage.h"
#include "net/Package.h"
#include "storage/Files.h"
#include "support/GameTest.h"
#include "support/ThreadStacks.h"
#include "support/Zip.h"

namespace kestal::test {
namespace {

using Launch = GameTest;

TEST_F(Launch, TheDesignSizeIsTheOneNearestToTheWindowsShape) {
    // The scene keeps the design's height and takes its width from the window's shape: 1000 x 709
    // gives 768 * 1000 / 709 = 1083.2, so 1083. The heights 614 and 615, and 708 and 709, lie on
    // either side of the borders between two designs.
    const struct {
        Size frame, design, scene;
    } cases[] = {
        {{1920, 1080}, {1136, 640}, {1138, 640}}, {{2000, 1000}, {1136, 640}, {1280, 640}},
        {{1000, 614}, {1136, 640}, {1042, 640}},  {{1000, 615}, {960, 640}, {1041, 640}},
        {{960, 640}, {960, 640}, {960, 640}},     {{1000, 708}, {960, 640}, {904, 640}},
        {{1000, 709}, {1024, 768}, {1083, 768}},  {{2048, 1536}, {1024, 768}, {1024, 768}},
        {{1280, 1024}, {1024, 768}, {960, 768}},  {{1280, 1100}, {1024, 768}, {894, 768}},
    };
    for (const auto& [frame, design, sceneSize] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", frame.width, frame.height));
        Director::getInstance()->setFrameSize(frame);
        launch();
        EXPECT_EQ(gameData().designSize, design);
        EXPECT_EQ(winSize(), sceneSize);
    }
}

TEST_F(Launch, OnlyTheFirstLaunchCopiesTheDatabase) {
    const auto copy = dataFolder / "tmpdir" / databaseFile;
    const auto packaged = files::readPath(files::findPackaged(databaseFile)).value();
    launch();
    EXPECT_TRUE(files::readPath(copy) == packaged);
    EXPECT_TRUE(std::filesystem::equivalent(SqliteHelper::getInstance()->sqlPath, copy));

    // The extra bytes mark the copy as changed, so a second copying would be seen because it
    // removed them.
    const auto changed = packaged + std::string(4096, '\0');
    files::replace(copy, changed);
    launch();
    EXPECT_TRUE(files::readPath(copy) == changed);
    // The second launch must not add its search path to that of the first.
    EXPECT_EQ(files::searchPaths().size(), 1u);
}

TEST_F(Launch, AnUpdateCutShortOnceCommittedIsPutInPlaceBeforeAnyFileIsRead) {
    const auto folder = dataFolder / "tmpdir", workFolder = dataFolder / "tmpdir.update";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(workFolder);
    files::replace(folder / "a.txt", "old");
    files::replace(workFolder / "package.zip", zipOf({{"a.txt", "new"}, {"b.txt", "new"}}));
    // Where a kill right after the commit leaves it: nothing in place yet, and no version stored.
    const auto stopAfterCommit = [](std::int64_t done, std::int64_t total) {
        if (done == total / 2 + 1) throw std::runtime_error("stopped");
    };
    // The exception thrown by the callback comes back as a failed installation, with the old file
    // still in its place.
    ASSERT_FALSE(installPackage({.archive = workFolder / "package.zip",
                                 .workFolder = workFolder,
                                 .folder = folder,
                                 .version = "1.2.0",
                                 .onStep = stopAfterCommit}));
    ASSERT_EQ(files::readPath(folder / "a.txt"), "old");

    launch();
    EXPECT_EQ(files::read("a.txt"), "new");
    EXPECT_EQ(files::read("b.txt"), "new");
    EXPECT_EQ(gameData().versionText, "1.2.0");
    EXPECT_FALSE(std::filesystem::exists(workFolder));
}

TEST_F(Launch, AProcessThatCanMakeNoThreadReachesTheHub) {
    // The server's threads first.
    localServer();
    // From here on no thread can be given its stack, so starting one fails. The login must go on
    // without workers and log this once.
    ASSERT_TRUE(setThreadStackSize(unmappableStack));
    logIn();
    EXPECT_TRUE(current<MainScene>());
    EXPECT_EQ(timesLogged("no worker thread could be made"), 1);
}

TEST_F(Launch, TimersAndMusicRestInTheBackground) {
    logIn();
    audio::playMusic(music::hub, true);
    // One second of the two passes before the background and five within it, which must not count.
    // After the return 0.9 seconds make 1.9, too early for the request, and 0.2 more make 2.1.
    GlobalHttpMessage::getInstance()->startTimerForRecoverPro(2);
    wait(1);
    application.didEnterBackground();
    wait(5);
    EXPECT_FALSE(audio::isMusicPlaying());

    application.willEnterForeground();
    EXPECT_TRUE(audio::isMusicPlaying());
    wait(0.9f);
    EXPECT_EQ(sentCount(code::reqRecoverAtt), 0);
    wait(0.2f);
    EXPECT_EQ(sentCount(code::reqRecoverAtt), 1);
}

}  // namespace
}  // namespace kestal::test
