#include "core/app/DownloadFolder.h"
#include "core/hub/MainScene.h"
#include "core/net/GlobalHttpMessage.h"
#include "storage/Files.h"
#include "support/GameTest.h"
#include "support/ThreadStacks.h"

namespace kestal::test {
namespace {

using Launch = GameTest;

TEST_F(Launch, TheDesignSizeIsTheOneNearestToTheWindowsShape) {
    const struct {
        Size frame, design, scene;
    } cases[] = {
        {{1920, 1080}, {1136, 640}, {1138, 640}}, {{2000, 1000}, {1136, 640}, {1280, 640}},
        {{1000, 614}, {1136, 640}, {1042, 640}},  {{1000, 615}, {960, 640}, {1041, 640}},
        {{960, 640}, {960, 640}, {960, 640}},     {{1000, 708}, {960, 640}, {960, 640}},
        {{1000, 709}, {1024, 768}, {1083, 768}},  {{2048, 1536}, {1024, 768}, {1024, 768}},
        {{1280, 1024}, {1024, 768}, {960, 768}},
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

    const auto changed = packaged + std::string(4096, '\0');
    files::replace(copy, changed);
    launch();
    EXPECT_TRUE(files::readPath(copy) == changed);
    EXPECT_EQ(files::searchPaths().size(), 1u);
}

TEST_F(Launch, AProcessThatCanMakeNoThreadReachesTheHub) {
    // The server's threads first.
    localServer();
    ASSERT_TRUE(setThreadStackSize(unmappableStack));
    logIn();
    EXPECT_TRUE(current<MainScene>());
    EXPECT_EQ(timesLogged("no worker thread could be made"), 1);
}

TEST_F(Launch, TimersAndMusicRestInTheBackground) {
    logIn();
    audio::playMusic(music::hub, true);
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
