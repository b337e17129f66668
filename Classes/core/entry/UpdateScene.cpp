/*
 * Each entry points the link at the login server and reports the version; the answer names either
 * a new application or a set of resource packages. After the player agrees, the packages are
 * fetched one at a time, each finished one starting the next through nextPackage. When none is
 * left, or none was offered, enterGameData prepares the database and shows the log-in button.
 * checkInfo, packageIndex and doneSize together describe the running download and must change in
 * step.
 */
#include "core/entry/UpdateScene.h"

#include "base/Log.h"
#include "core/app/DownloadFolder.h"
#include "core/app/Scenes.h"
#include "core/entry/StartScene.h"
#include "core/net/NetAlert.h"
#include "core/sdk/CommonSdk.h"
#include "core/state/GameDataManager.h"
#include "storage/Files.h"
#include "storage/Settings.h"

namespace kestal {
namespace {

namespace tag {
constexpr int version = 7454;
constexpr int offer = 7442;
constexpr int offerText = 7439;
constexpr int download = 7440;
constexpr int progress = 7443;
constexpr int progressBar = 7434;
constexpr int progressText = 7435;
constexpr int notice = 7480;
constexpr int noticeText = 7482;
constexpr int openApplication = 7483;
constexpr int loginPanel = 7475;
constexpr int login = 7477;
}  // namespace tag

constexpr std::chrono::seconds downloadConnectTimeout{8};

// Numbers are compared rather than text, so 1.10 ranks above 1.9. A version without a dot gives no
// value, which orders below every pair.
std::optional<std::pair<int, int>> firstTwoParts(const std::string& version) {
    const auto dot = version.find('.');
    if (dot == version.npos) return std::nullopt;
    return std::pair(leadingInteger(version), leadingInteger(version.substr(dot + 1)));
}

}  // namespace

std::string UpdateScene::versionToReport(const std::string& saved) {
    // Parts after the second are ignored. Against the built-in 1.1.0, a saved 1.1.7 is kept, while
    // 1.0.9 or an empty string gives 1.1.0.
    return firstTwoParts(saved) >= firstTwoParts(builtinVersion) ? saved : builtinVersion;
}

bool UpdateScene::init() {
    if (!initWithLayout("update.ExportJson")) return false;
    wire({tag::download, tag::openApplication, tag::login}, &UpdateScene::buttonHandler);
    show(View::nothing);
    listen(this, {code::resCheckUpdateInfo, code::resUpdateApp}, &UpdateScene::requestHandler);
    CommonSdk::getInstance()->initData();
    return true;
}

void UpdateScene::onEnter() {
    // No panel survives a re-login, so none of its tutorial steps may.
    gameData().currentPanelId = PanelId::none;
    BaseUIScene::onEnter();
    checkVersion();
}

// The updater's callbacks are bound to this scene, so it must not outlive the scene's time on
// screen.
void UpdateScene::onExit() { updater.reset(); }

void UpdateScene::show(View view) {
    widget(tag::offer)->setVisible(view == View::offer);
    widget(tag::progress)->setVisible(view == View::progress);
    widget(tag::notice)->setVisible(view == View::newApplication);
    widget(tag::loginPanel)->setVisible(view == View::login);
}

void UpdateScene::buttonHandler(Widget* sender) {
    switch (sender->tag()) {
        case tag::download:
            show(View::progress);
            update();
            break;
        case tag::openApplication:
            CommonSdk::getInstance()->openURL(appUrl);
            CommonSdk::getInstance()->exitGame(false);
            break;
        case tag::login: CommonSdk::getInstance()->loginPlatform(); break;
    }
}

void UpdateScene::checkVersion() {
    const auto saved = PackageUpdater::storedVersion();
    log::info("当前保存版本{}", saved);
    currentVersion = versionToReport(saved);
    widget<Label>(tag::version)->setText(currentVersion);

    // A re-login arrives here with the link still naming a game server, so the address is set on
    // every check.
    HttpConnect::getInstance()->url = gameData().serverBaseUrl + "/KesLogin/loginurl.php";
    log::info("链接＝{}", gameData().serverBaseUrl);
    Req15007CheckUpdateInfo request;
    request.set_version(currentVersion);
    sendRequest(code::reqCheckUpdateInfo, request);
}

void UpdateScene::requestHandler(const Answer& answer) {
    // The callbacks index into checkInfo, which is about to be replaced, so a transfer still bound
    // to the old answer is dropped first.
    updater.reset();
    if (answer.msgCode == code::resUpdateApp) {
        const auto application = answer.as<Res15010UpdateApp>();
        appUrl = application.url();
        widget<Label>(tag::noticeText)->setText(application.context());
        return show(View::newApplication);
    }
    checkInfo = answer.as<Res15008CheckUpdateInfo>();
    // Clearing comes before any offer, because it empties the folder into which the packages are
    // downloaded.
    if (checkInfo.isclear() != 0) reset();
    checkInfo.status() != 0 ? offerPackages() : enterGameData();
}

void UpdateScene::reset() {
    log::info("***************reset****************");
    // The version string itself is the settings key, so a demand to clear is obeyed once for each
    // reported version. The key is set last, so a clearing that was cut short is done again.
    if (settings::getBool(currentVersion)) return log::info("***************reset******false**********");
    log::info("***************reset******true**********");
    std::error_code ignored;
    std::filesystem::remove_all(downloadDir(), ignored);
    pictures::forgetAll();
    PackageUpdater::forgetVersion();
    createDownloadedDirQuietly();
    settings::setBool(currentVersion, true);
    settings::flush();
}

void UpdateScene::offerPackages() {
    // Counters start afresh because a new answer restarts the whole set. Sizes of 1.5 and 2.5 are
    // offered as 4.00 MB; nothing is fetched until the player taps download.
    totalSize = doneSize = 0;
    packageIndex = 0;
    for (const float size : checkInfo.sizes()) totalSize += size;
    widget<Label>(tag::progressText)->setText("");
    widget<LoadingBar>(tag::progressBar)->setPercent(0);
    widget<Label>(tag::offerText)->setText(fmt::format("有{:.2f}MB的更包可下载，点击确定自动下载。", totalSize));
    show(View::offer);
}

void UpdateScene::update() {
    // The three lists run in parallel and the shortest one sets the end: with 3 sizes, 3 urls and
    // 2 versions, two packages are taken. This also keeps packageIndex valid for the callbacks.
    if (packageIndex >= std::min({checkInfo.sizes_size(), checkInfo.urls_size(), checkInfo.versions_size()})) {
        return enterGameData();
    }
    // Built once and reused. This method also runs from within the updater's callbacks, where
    // rebuilding it would destroy the object that is calling.
    if (!updater) {
        updater.emplace(downloadDir(), downloadConnectTimeout,
                        PackageUpdater::Callbacks{std::bind_front(&UpdateScene::onProgress, this),
                                                  std::bind_front(&UpdateScene::onSuccess, this),
                                                  std::bind_front(&UpdateScene::onError, this)});
    }
    updater->start(gameData().serverBaseUrl + "/KesLogin/update_check.jsp?version=" + checkInfo.versions(packageIndex),
                   checkInfo.urls(packageIndex));
}

void UpdateScene::onProgress(int percent) {
    log::info("更新进度 {}%", percent);
    // The share of this package is added to the finished ones. With sizes 2 and 3, half of the
    // second gives 1.5 + 2 = 3.5 of 5, so the bar stands at 70. A total of zero shows 0 instead of
    // dividing by it.
    const float current = static_cast<float>(percent) / 100 * checkInfo.sizes(packageIndex) + doneSize;
    widget<Label>(tag::progressText)->setText(fmt::format("{:.2f}M/{:.2f}M", current, totalSize));
    widget<LoadingBar>(tag::progressBar)->setPercent(totalSize > 0 ? std::lround(current / totalSize * 100) : 0);
}

void UpdateScene::onSuccess() {
    log::info("更新完成！！{}", checkInfo.versions(packageIndex));
    updated = true;
    pictures::forgetAll();
    nextPackage();
}

void UpdateScene::onError(PackageUpdater::Error error) {
    // A package that brings nothing new counts as done. Other errors leave packageIndex as it is,
    // so another update() would take up the same package.
    if (error == PackageUpdater::Error::noNewVersion) {
        log::info("没有新版本！！{}", checkInfo.versions(packageIndex));
        return nextPackage();
    }
    if (error == PackageUpdater::Error::network) log::warning("网络错误！！{}", checkInfo.versions(packageIndex));
    NetAlert::showFailedTransfer();
}

void UpdateScene::nextPackage() {
    // The size is read at the old index before the increment, and update() then works with the new
    // one.
    doneSize += checkInfo.sizes(packageIndex++);
    update();
}

void UpdateScene::enterGameData() {
    if (!updated) {
        std::error_code ignored;
        log::info("tmpdir={}", std::filesystem::exists(downloadDir(), ignored));
        log::info("db={}", std::filesystem::exists(downloadDir() + "/" + databaseFile, ignored));
        searchDownloadsFirst();
    }
    const std::string found = files::find(databaseFile);
    // Must be set before initializeDBData. If the search finds nothing, the bare file name is
    // used.
    SqliteHelper::sqlPath = found.empty() ? databaseFile : found;
    gameData().initializeDBData();

    const auto stored = PackageUpdater::storedVersion();
    gameData().versionText = stored.empty() ? builtinVersion : stored;
    log::info("开始游戏！！{}", gameData().versionText);
    widget<Label>(tag::version)->setText(gameData().versionText);
    // While the player looks at the title.
    scenes::keepBattlePicturesReady();
    show(View::login);
}

void UpdateScene::loginComplete(float delay) {
    // Hides the log-in button, so it cannot be tapped again during the delay.
    show(View::nothing);
    after(delay, &UpdateScene::gotoStartGame);
}

void UpdateScene::gotoStartGame() { Director::getInstance()->replaceScene(StartScene::scene()); }

}  // namespace kestal
