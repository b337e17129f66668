/*
 * Launches the game, and halts or resumes its animation and music as it leaves or regains the
 * foreground. At launch the SDK comes first, then the download folder, the design resolution and
 * the search paths; the update screen is last, so that it starts with all of them set.
 */
#include "core/app/Application.h"

#include "audio/Audio.h"
#include "base/Log.h"
#include "core/app/DownloadFolder.h"
#include "core/app/Scenes.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "net/Updater.h"

namespace kestal {
namespace {

/// Of two that fit equally well, the earlier wins.
constexpr Size designSizes[] = {{1136, 640}, {1024, 768}, {960, 640}};
// Height over width of the size at the same index, so both arrays must keep the same order and
// length. The first, 9 / 16, is close to 640 / 1136, about 0.563.
constexpr float designRatios[] = {0.5625f, 0.75f, 2.f / 3};

}  // namespace

bool Application::didFinishLaunching() {
    initializeSDK();
    initializeGame();
    return true;
}

void Application::didEnterBackground() {
    Director::getInstance()->stopAnimation();
    audio::pauseMusic();
}

void Application::willEnterForeground() {
    Director::getInstance()->startAnimation();
    audio::resumeMusic();
}

// A frame of 2048 by 1536 gives 0.75, at distance 0 from the second ratio, so 1024 by 768 is
// chosen.
Size Application::designSizeFor(Size frame) {
    const auto distance = [ratio = frame.height / frame.width](float anchor) { return std::abs(anchor - ratio); };
    return designSizes[std::ranges::min_element(designRatios, {}, distance) - designRatios];
}

void Application::initializeSDK() { CommonSdk::getInstance()->initSDK(); }

void Application::initializeGame() {
    auto* director = Director::getInstance();
    // An update cut short by the end of the last run is put in place whole or dropped before any file is read.
    PackageUpdater::settle(downloadDir());
    createDownloadedDir();

    const Size frame = director->frameSize(), design = designSizeFor(frame);
    director->setDesignResolution(design);
    gameData().designSize = design;
    log::info("dwidth={:f} dheight={:f}", design.width, design.height);
    log::info("fwidth={:f} fheight={:f}", frame.width, frame.height);
    log::info("wwidth={:f} wheight={:f}", winSize().width, winSize().height);

    std::error_code ignored;
    // If the folder could not be created, the search paths stay as they were.
    if (std::filesystem::exists(downloadDir(), ignored)) searchDownloadsFirst();
    gameData().hiResFlag = false;
    director->setFrameInterval(1.0f / 60);
    scenes::showUpdate();
}

}  // namespace kestal
